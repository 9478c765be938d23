// Setting the clock back after the test: one minute after the recorded moment.
#include <gtest/gtest.h>

#include "millennium/clock_restore.hpp"

namespace {

struct Case {
  ClockMoment recorded;
  ClockMoment expected;
};

::testing::AssertionResult Same(const ClockMoment& got, const ClockMoment& want) {
  auto text = [](const ClockMoment& m) {
    char s[64];
    snprintf(s, sizeof s, "%02u/%02u/%04u %02u:%02u:%02u", m.Day, m.Month, m.Year, m.Hour,
             m.Minute, m.Second);
    return std::string(s);
  };
  if (text(got) == text(want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << text(got) << ", want " << text(want);
}

TEST(OneMinuteLater, CarriesTheMinuteIntoTheHourAndPastMidnightIntoTheDate) {
  const Case cases[] = {
      {{1999, 3, 15, 14, 30, 5}, {1999, 3, 15, 14, 31, 5}},
      {{1999, 3, 15, 14, 59, 5}, {1999, 3, 15, 15, 0, 5}},
      {{1999, 3, 15, 23, 59, 59}, {1999, 3, 16, 0, 0, 59}},
      {{1999, 4, 30, 23, 59, 0}, {1999, 5, 1, 0, 0, 0}},
      {{1999, 2, 28, 23, 59, 0}, {1999, 3, 1, 0, 0, 0}},
      {{2000, 2, 28, 23, 59, 0}, {2000, 2, 29, 0, 0, 0}},
      {{2000, 2, 29, 23, 59, 0}, {2000, 3, 1, 0, 0, 0}},
      {{1900 + 100 * 2, 2, 28, 23, 59, 0}, {2100, 3, 1, 0, 0, 0}},  // 2100 is no leap year
      {{1998, 12, 31, 23, 59, 30}, {1999, 1, 1, 0, 0, 30}},
      {{1999, 12, 31, 0, 0, 0}, {1999, 12, 31, 0, 1, 0}},
  };
  for (const Case& c : cases) EXPECT_TRUE(Same(OneMinuteLater(c.recorded), c.expected));
}

TEST(OneMinuteLater, LeavesAnInvalidRecordForDosToRefuse) {
  // A minute already out of range is not carried: DOS refuses it as it would any other.
  EXPECT_TRUE(Same(OneMinuteLater({1999, 3, 15, 14, 70, 5}), {1999, 3, 15, 14, 71, 5}));
  EXPECT_TRUE(Same(OneMinuteLater({1999, 13, 40, 23, 59, 0}), {1999, 13, 41, 0, 0, 0}));
}

}  // namespace
