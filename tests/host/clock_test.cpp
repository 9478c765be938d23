#include "screen/clock.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

std::string TickTime(uint8_t high, uint16_t low) {
  char time[9] = "00:00:00";
  FormatTickTime(high, low, time);
  return time;
}

struct TickCase {
  uint8_t High;
  uint16_t Low;
  const char* Expected;
};

std::ostream& operator<<(std::ostream& os, const TickCase& c) {
  return os << "H=" << int(c.High) << " L=" << c.Low << " -> " << c.Expected;
}

TEST(ClockDigits, CountAnHourAs65536TicksAMinuteAs1092AndASecondAs18Point21) {
  const TickCase cases[] = {
      {0, 0, "00:00:00"},        {5, 2000, "05:01:49"},     {0, 18, "00:00:00"},
      {0, 19, "00:00:01"},       {0, 1091, "00:00:59"},     {0, 1092, "00:01:00"},
      {12, 32768, "12:30:00"},   {23, 65519, "23:59:59"},   {9, 10920, "09:10:00"},
      {0x18, 0, "24:00:00"},     {0x18, 0xAF, "24:00:09"},  {0, 65520, "00:60:00"},
      {23, 65535, "23:60:00"},   {10, 1000, "10:00:54"},
  };
  for (const TickCase& c : cases) EXPECT_EQ(TickTime(c.High, c.Low), c.Expected) << c;
}

TEST(ClockDigits, GiveTheWholeSecondsOfTheRemainderDividedBy18Point21ForEveryTickCount) {
  for (uint32_t low = 0; low <= 0xFFFF; ++low) {
    const int seconds = static_cast<int>(std::floor((low % 1092) / 18.21));
    char expected[3] = {static_cast<char>('0' + seconds / 10),
                        static_cast<char>('0' + seconds % 10), 0};
    ASSERT_EQ(TickTime(0, static_cast<uint16_t>(low)).substr(6), expected) << "L=" << low;
  }
}

TEST(ClockDigits, LeaveTheColonsAsTheyStand) {
  char time[9] = "ab?cd?ef";
  FormatTickTime(1, 1092, time);
  EXPECT_STREQ(time, "01?01?00");
}

}  // namespace
