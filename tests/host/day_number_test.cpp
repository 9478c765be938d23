#include "checker/day_number.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct DayNumberCase {
  uint16_t Year, Month, Day;
  int16_t Expected;
};

std::ostream& operator<<(std::ostream& os, const DayNumberCase& c) {
  return os << c.Day << "." << c.Month << "." << c.Year << " -> " << c.Expected;
}

TEST(DayNumber, GivesTheSortKeyOfEachDate) {
  const DayNumberCase cases[] = {
      {1980, 1, 1, 1805},     {1999, 3, 15, 8813},    {1999, 12, 31, 9104},
      {2000, 1, 1, 9105},     {1992, 12, 31, 6550},   {1993, 1, 1, 6550},
      {2000, 2, 29, 9164},    {2000, 3, 1, 9164},     {1996, 2, 29, 7704},
      {1996, 3, 1, 7705},     {2052, 3, 1, 28145},    {2056, 2, 29, 29604},
      {2056, 3, 1, 29604},    {2064, 10, 30, 32767},  {2064, 10, 31, -32768},
      {2064, 12, 31, -32707}, {2099, 12, 31, -19932},  {1980, 12, 31, 2170},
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

TEST(DayNumber, NeverFallsFrom1980To30October2064AndStandsStillOnlyAtItsOwnLeapDays) {
  int year = 1980, month = 1, day = 1;
  int16_t previous = DayNumberOf(1980, 1, 1);
  while (!(year == 2064 && month == 10 && day == 30)) {
    const int from_year = year, from_month = month, from_day = day;
    if (++day > RealMonthLength(month, year)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
    const int16_t number = DayNumberOf(year, month, day);
    ASSERT_GE(number, previous) << from_day << "." << from_month << "." << from_year;
    const bool new_year_after_its_leap_year =
        month == 1 && day == 1 && DayNumberFebruaryLength(from_year) == 29;
    const bool march_after_a_leap_day_it_does_not_count =
        month == 3 && day == 1 && RealMonthLength(2, year) == 29 &&
        DayNumberFebruaryLength(year) == 28;
    const bool stands_still = new_year_after_its_leap_year || march_after_a_leap_day_it_does_not_count;
    EXPECT_EQ(number == previous, stands_still)
        << from_day << "." << from_month << "." << from_year << " -> " << day << "." << month
        << "." << year << ": " << previous << " -> " << number;
    previous = number;
  }
  EXPECT_EQ(previous, 32767);
}

}  // namespace
