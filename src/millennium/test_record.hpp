#pragma once
// The millennium test's own records in the date store. A record keeps the 16-byte layout;
// its day number, which the test has no use for, says which step of the test wrote it.
// Such day numbers lie below any the store holds otherwise (the checker's are 0 or above,
// and a 16-bit one never fell below -32,768), so a record left by the checker or the
// installation is never taken for the test's.
#include <stdint.h>

#include "millennium/millennium.hpp"

// The day number that marks a record of `step`.
[[nodiscard]] int32_t DayNumberOfStep(TestStep step);
// Saves the date and time in ProgramState.Stamp as the record of `step`, as SaveDateStamp
// does: a failure takes the I/O failure path.
void SaveTestRecord(TestStep step);
