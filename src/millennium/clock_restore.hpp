#pragma once
// Setting the clock back after the test from the date and time in the date store.
#include <stdint.h>

struct ClockMoment {
  uint16_t Year, Month, Day, Hour, Minute, Second;
};

// One minute after `moment`, carried into the hour, the day, the month and the year.
// Values that are not a valid moment are passed on unchanged but for the minute, for DOS
// to refuse.
[[nodiscard]] ClockMoment OneMinuteLater(const ClockMoment& moment);

// Loads the date store into Stamp and sets the clock to the stored date and the stored
// time one minute later. A store without a record leaves the clock as it is; so does one
// torn by a power cut, which is cut back to its whole records for the later loads.
void RestoreClock();
