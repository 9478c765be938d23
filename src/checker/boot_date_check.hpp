#pragma once
// The boot-time date check (BootDateCheck is declared in checker/checker.hpp).
#include <stdint.h>

// Reads the clock date into ProgramState.Stamp (Year, Month, Day, DayOfWeek) and returns
// its day number.
int32_t ComputeDayNumber();

// Proposes the stored date, lets the user alter it, sets the system date on Enter and
// takes what the clock then shows for the record (BootDateCheck writes it).
void ProposeDate();
