/*
 * Checks the day number the date store keeps, against fixed examples and then against each day
 * from 1980 to 2099. NextDay walks those days by the true calendar, while Defined works the number
 * out separately from its formula, and the two disagree about some leap years on purpose. One walk
 * compares the values with the formula and the older 16-bit numbers; the other checks that the
 * number does not fall, and where it repeats.
 */
#include "checker/day_number.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct DayNumberCase {
  uint16_t Year, Month, Day;
  int32_t Expected;
};

std::ostream& operator<<(std::ostream& os, const DayNumberCase& c) {
  return os << c.Day << "." << c.Month << "." << c.Year << " -> " << c.Expected;
}

TEST(DayNumber, GivesTheSortKeyOfEachDate) {
  // For 15.3.1999 the sum is 365 * 1999 + 59 + 15 - 720896 = 8813. Neighbours with equal numbers
  // are deliberate: 31.12.1992 and 1.1.1993 both give 6550, since a year adds 365 even after a
  // leap year.
  const DayNumberCase cases[] = {
      {1980, 1, 1, 1805},     {1999, 3, 15, 8813},    {1999, 12, 31, 9104},
      {2000, 1, 1, 9105},     {1992, 12, 31, 6550},   {1993, 1, 1, 6550},
      {2000, 2, 29, 9164},    {2000, 3, 1, 9164},     {1996, 2, 29, 7704},
      {1996, 3, 1, 7705},     {2052, 3, 1, 28145},    {2056, 2, 29, 29604},
      {2056, 3, 1, 29604},    {2064, 10, 30, 32767},  {2064, 10, 31, 32768},
      {2064, 12, 31, 32829},  {2065, 1, 1, 32830},    {2099, 12, 31, 45604},
      {1980, 12, 31, 2170},
  };
  for (const DayNumberCase& c : cases) {
    EXPECT_EQ(DayNumberOf(c.Year, c.Month, c.Day), c.Expected) << c;
  }
}

TEST(DayNumber, CountsFebruaryAsTwentyNineDaysFrom1904To2052Except2000) {
  struct Case {
    uint16_t Year;
    uint8_t Expected;
  };
  // Takes both sides of each limit: 1903 and 1904, 2052 and 2056, with 2000 as the gap between
  // 1996 and 2004.
  const Case cases[] = {{1900, 28}, {1903, 28}, {1904, 29}, {1980, 29}, {1996, 29},
                        {1999, 28}, {2000, 28}, {2004, 29}, {2052, 29}, {2056, 28},
                        {2060, 28}, {2100, 28}};
  for (const Case& c : cases) {
    EXPECT_EQ(DayNumberFebruaryLength(c.Year), c.Expected) << "year " << c.Year;
  }
}

// A true calendar to walk the days with; the day number follows a rule of its own.
int RealMonthLength(int month, int year) {
  static const int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) return 29;
  return kLengths[month - 1];
}

struct Date {
  int Year, Month, Day;
};
std::ostream& operator<<(std::ostream& os, const Date& d) {
  return os << d.Day << "." << d.Month << "." << d.Year;
}
Date NextDay(Date d) {
  if (++d.Day > RealMonthLength(d.Month, d.Year)) {
    d.Day = 1;
    if (++d.Month > 12) {
      d.Month = 1;
      ++d.Year;
    }
  }
  return d;
}
int32_t NumberOf(const Date& d) {
  return DayNumberOf(static_cast<uint16_t>(d.Year), static_cast<uint16_t>(d.Month),
                     static_cast<uint16_t>(d.Day));
}

// The number as defined, in 64-bit arithmetic, and the 16-bit number stores were written
// with before it grew to 32 bits.
int64_t DaysBeforeMonth(const Date& d) {
  static const int64_t kBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  // The table assumes a 28-day February, so from March on the extra day is added, 1 or 0, by the
  // day number's own rule and not the true calendar's.
  return kBefore[d.Month - 1] + (d.Month > 2 ? DayNumberFebruaryLength(d.Year) - 28 : 0);
}
int64_t Defined(const Date& d) {
  // 720896 is 11 * 65536, so taking it away leaves the low 16 bits as they were. That is why the
  // result equals SixteenBit while it fits in a signed 16-bit number.
  return int64_t{365} * d.Year + DaysBeforeMonth(d) + d.Day - int64_t{720896};
}
int16_t SixteenBit(const Date& d) {
  return static_cast<int16_t>(static_cast<uint16_t>((int64_t{365} * d.Year + DaysBeforeMonth(d) + d.Day) % 65536));
}

TEST(DayNumber, FollowsItsDefinitionOnEveryDayTheClockCanHoldAndKeepsTheOldNumbersUpTo2064) {
  int checked = 0;
  bool past_old_range = false;
  for (Date d{1980, 1, 1}; d.Year <= 2099; d = NextDay(d), ++checked) {
    ASSERT_EQ(NumberOf(d), Defined(d)) << d;
    if (!past_old_range) ASSERT_EQ(NumberOf(d), SixteenBit(d)) << d << ": a store written before";
    // Updated after the comparison, so 30.10.2064, number 32767, is still held to the old value.
    // The next day is 32768, which 16 bits turn into -32768.
    past_old_range = past_old_range || (d.Year == 2064 && d.Month == 10 && d.Day == 30);
  }
  EXPECT_TRUE(past_old_range);
  EXPECT_EQ(checked, 43830);  // 120 years of 365 days and 30 leap days
}

TEST(DayNumber, NeverFallsFrom1980To2099AndStandsStillOnlyAtItsOwnLeapDays) {
  Date from{1980, 1, 1};
  int32_t previous = NumberOf(from);
  int standing_still = 0;
  // from must take the old d before d moves on. When the loop ends, from is the last day checked,
  // 31.12.2099.
  for (Date d = NextDay(from); d.Year <= 2099; from = d, d = NextDay(d)) {
    const int32_t number = NumberOf(d);
    ASSERT_GE(number, previous) << from << " -> " << d;
    // The leap year used 366 numbers but the next year starts only 365 higher, so New Year repeats
    // 31 December's number.
    const bool new_year_after_its_leap_year =
        d.Month == 1 && d.Day == 1 && DayNumberFebruaryLength(from.Year) == 29;
    // 29 February is numbered as 28 + 1 and 1 March starts from a 28-day February, so in 2000 both
    // give 9164.
    const bool march_after_a_leap_day_it_does_not_count =
        d.Month == 3 && d.Day == 1 && RealMonthLength(2, d.Year) == 29 &&
        DayNumberFebruaryLength(d.Year) == 28;
    const bool stands_still = new_year_after_its_leap_year || march_after_a_leap_day_it_does_not_count;
    // Compares both ways: a repeat anywhere else fails, and so does a missing repeat.
    EXPECT_EQ(number == previous, stands_still)
        << from << " -> " << d << ": " << previous << " -> " << number;
    standing_still += number == previous;
    previous = number;
  }
  EXPECT_EQ(from.Year, 2099);
  EXPECT_EQ(previous, 45604);
  // Into New Year after 1980-2052 but 2000 (18 of them); at March in 2000 and 2056-2096.
  EXPECT_EQ(standing_still, 18 + 1 + 11);
}

}  // namespace
