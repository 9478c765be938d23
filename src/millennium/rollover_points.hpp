#pragma once
// What the millennium test checks: the clock set to a moment just before a date it might
// not carry, a restart, and the date the clock shows after it.
#include <stdint.h>

#include "millennium/clock_restore.hpp"
#include "platform/platform.hpp"

struct RolloverPoint {
  ClockMoment Before;      // the clock is set to this second before the restart
  uint16_t Year, Month, Day;  // passed when the clock shows this date after it; 0: any
};

// In the order the test makes them.
inline constexpr RolloverPoint kRolloverPoints[] = {
    {{1999, 12, 31, 23, 59, 59}, 2000, 0, 0},  // the year 2000 has come
    {{2000, 2, 28, 23, 59, 59}, 2000, 2, 29},  // a leap year, though a century's
};
constexpr uint8_t kFirstPoint = 0, kSecondPoint = 1;

// Whether the clock's date after the restart passes `point`.
[[nodiscard]] constexpr bool PassedAt(const RolloverPoint& point, const ClockDate& reached) {
  return reached.Year == point.Year && (point.Month == 0 || reached.Month == point.Month) &&
         (point.Day == 0 || reached.Day == point.Day);
}
// Sets the clock to the second before `point`, the date first.
inline void MoveClockBefore(const RolloverPoint& point) {
  const ClockMoment& before = point.Before;
  WriteClockDate(before.Year, before.Month, before.Day);
  WriteClockTime(before.Hour, before.Minute, before.Second, 0);
}
