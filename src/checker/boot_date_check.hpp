#pragma once
// The boot-time date check (BootDateCheck is declared with the other modes in
// driver/modes.hpp).
#include <stdint.h>

// Reads the clock date into ProgramState.Stamp (Year, Month, Day, DayOfWeek) and returns
// its day number.
int32_t ComputeDayNumber();

// Proposes the stored date, lets the user alter it, sets the system date on Enter and
// records what the clock then shows.
void ProposeDate();
