/*
 * Checks the date wording used on the screens: day with its English suffix, month abbreviation and
 * year. A table covers the suffix rules, and two further tests cover the longest result and months
 * outside 1 to 12.
 */
#include "base/long_date.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct LongDateCase {
  uint16_t Year, Month, Day;
  const char* Expected;
};

std::ostream& operator<<(std::ostream& os, const LongDateCase& c) {
  return os << c.Day << "." << c.Month << "." << c.Year << " -> " << c.Expected;
}

TEST(LongDate, GivesTheDayWithItsSuffixTheMonthAbbreviationAndTheYear) {
  // 11, 12 and 13 take "th" although they end in 1, 2 and 3; 21, 22, 23 and 31 follow their last
  // digit.
  const LongDateCase cases[] = {
      {2000, 1, 1, "1st Jan 2000"},    {2000, 1, 2, "2nd Jan 2000"},
      {2000, 1, 3, "3rd Jan 2000"},    {2000, 1, 4, "4th Jan 2000"},
      {1999, 11, 11, "11th Nov 1999"}, {2000, 2, 12, "12th Feb 2000"},
      {2000, 3, 13, "13th Mar 2000"},  {1999, 4, 20, "20th Apr 1999"},
      {1999, 5, 21, "21st May 1999"},  {1999, 6, 22, "22nd Jun 1999"},
      {1999, 7, 23, "23rd Jul 1999"},  {1999, 8, 24, "24th Aug 1999"},
      {1999, 10, 30, "30th Oct 1999"}, {1999, 12, 31, "31st Dec 1999"},
      {1999, 12, 21, "21st Dec 1999"}, {1980, 1, 1, "1st Jan 1980"},
      {2099, 12, 31, "31st Dec 2099"},
  };
  for (const LongDateCase& c : cases) {
    EXPECT_EQ(std::string(FormatLongDate(c.Year, c.Month, c.Day).Chars()), c.Expected) << c;
  }
}

TEST(LongDate, SpellsSeptemberWithFourLettersTheLongestDateBeingFourteenCharacters) {
  // 4 + 1 + 4 + 1 + 4 characters make the 14.
  Text words = FormatLongDate(1999, 9, 22);
  EXPECT_STREQ(words.Chars(), "22nd Sept 1999");
  EXPECT_EQ(words.Length(), 14);
}

TEST(LongDate, MarksAMonthThatDosNeverReports) {
  // 13 and 0 are the nearest values outside the table of months; day and year are still written.
  EXPECT_STREQ(FormatLongDate(1999, 13, 5).Chars(), "5th ??? 1999");
  EXPECT_STREQ(FormatLongDate(1999, 0, 5).Chars(), "5th ??? 1999");
}

}  // namespace
