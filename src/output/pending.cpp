// Placeholder until manual printing lands.
#include "driver/modes.hpp"

void PrintManual() {}

#include "output/long_date.hpp"

Text LongDate() { return Text(); }
