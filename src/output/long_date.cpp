/*
 * Puts a date into words as the day with its ordinal ending, the short month name and the year,
 * for given numbers or for the clock's date.
 */
#include "output/long_date.hpp"

#include "base/count_of.hpp"
#include "platform/platform.hpp"

namespace {

constexpr const char* kMonthAbbreviations[] = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sept", "Oct", "Nov", "Dec",
};
// DOS never reports such a month; a visible mark beats a wrong name.
constexpr const char kUnknownMonth[] = "???";

const char* OrdinalSuffix(uint16_t day) {
  switch (day) {
    case 1:
    case 21:
    case 31:
      return "st";
    case 2:
    case 22:
      return "nd";
    case 3:
    case 23:
      return "rd";
    // 11, 12 and 13 end here because the cases name whole days, not last digits: 11th, but 21st.
    default:
      return "th";
  }
}

const char* MonthAbbreviation(uint16_t month) {
  // Month 0 would otherwise index before the table; 9 picks entry 8, "Sept".
  if (month < 1 || month > CountOf(kMonthAbbreviations)) return kUnknownMonth;
  return kMonthAbbreviations[month - 1];
}

}  // namespace

Text FormatLongDate(uint16_t year, uint16_t month, uint16_t day) {
  Text words;
  AppendDecimal(words, day);
  words.Append(OrdinalSuffix(day));
  words.Append(' ');
  words.Append(MonthAbbreviation(month));
  words.Append(' ');
  AppendDecimal(words, year);
  return words;
}

Text LongDate() {
  ClockDate today = ReadClockDate();
  return FormatLongDate(today.Year, today.Month, today.Day);
}
