#pragma once
// Reading the step back from a record of the millennium test's (see DayNumberOfStep).
#include <stdint.h>

#include "millennium/millennium.hpp"

// The step whose mark `day_number` is; NotTheTests for any other number.
[[nodiscard]] TestStep StepOfDayNumber(int32_t day_number);
