#pragma once
// The millennium test's records in the date store: the step read back from one (see
// DayNumberOfStep), and the two written around each move of the clock.
#include <stdint.h>

#include "millennium/millennium.hpp"

// The step whose mark `day_number` is; NotTheTests for any other number.
[[nodiscard]] TestStep StepOfDayNumber(int32_t day_number);

// Writes the record of `moving` and runs `move_clock` right after it, then writes the record
// of `moved`: only the second says the clock holds the moment set, so a cut between them
// never brings a verdict. A second write that fails sets the clock back from `stamp`
// before the program stops; the next boot's second stage then finishes without a verdict.
void RecordClockMove(const DateStamp& stamp, TestStep moving, TestStep moved,
                     void (*move_clock)(const DateStamp&));
