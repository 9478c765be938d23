#include "checker/day_number.hpp"

namespace {
// 11 x 65,536: where the number meets the 16-bit one it once was (1 January 1980 gives
// 1,805 in both).
constexpr int32_t kDayNumberOffset = 720896;
// Days before each month with a 28-day February; February's extra day is added from March.
constexpr uint16_t kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
}  // namespace

uint8_t DayNumberFebruaryLength(uint16_t year) {
  const bool leap = year >= 1904 && year <= 2052 && year % 4 == 0 && year != 2000;
  return leap ? 29 : 28;
}

int32_t DayNumberOf(uint16_t year, uint16_t month, uint16_t day) {
  uint16_t before = 0;
  if (month >= 1 && month <= 12) {
    before = kDaysBeforeMonth[month - 1];
    if (month > 2) before = static_cast<uint16_t>(before + DayNumberFebruaryLength(year) - 28);
  }
  return 365 * static_cast<int32_t>(year) + before + day - kDayNumberOffset;
}
