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

// Sets the clock to the date of `stamp` and its time one minute later; also into
// ProgramState.Stamp. A stamp of zeros leaves the clock as it is.
struct DateStamp;
void SetClockBackFrom(const DateStamp& stamp);
// A store torn by a power cut (a length that is no whole number of records) would stop
// every later load, the boot-time check's too: it is cut back to its whole records. True
// when it was torn.
bool CutBackTornStore();
