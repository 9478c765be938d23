// Placeholder until manual printing lands.
#include "driver/modes.hpp"

void PrintManual() {}
