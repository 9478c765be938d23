// Placeholder until the on-screen clock lands.
#include "screen/clock.hpp"

void SwitchClock(const char*) {}
void ResetClockState() {}
