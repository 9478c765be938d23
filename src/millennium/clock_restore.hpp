#pragma once
// Setting the clock back after the test from the date and time in the date store.
#include <stdint.h>

#include "millennium/millennium.hpp"

struct ClockMoment {
  uint16_t Year, Month, Day, Hour, Minute, Second;
};

// One minute after `moment`, carried into the hour, the day, the month and the year.
// Values that are not a valid moment are passed on unchanged but for the minute, for DOS
// to refuse.
[[nodiscard]] ClockMoment OneMinuteLater(const ClockMoment& moment);
