// Placeholder until the boot-time date check lands.
#include "driver/modes.hpp"

void BootDateCheck() {}
