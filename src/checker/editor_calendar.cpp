/*
 * Steps a date by day, month or year, picks the neighbouring field and formats the date as text.
 * StepDate tests the lower limit first and then changes the caller's date in place; a day step
 * carries into the month and a month step into the year. No state is kept between calls.
 */
#include "checker/editor_calendar.hpp"

namespace {

constexpr int16_t kLowestYear = 1980;

// From 2040 on February counts 28 days here, so a day up from 28:02:2040 gives 01:03:2040.
bool IsEditorLeapYear(int16_t year) { return year >= 1980 && year <= 2036 && year % 4 == 0; }

// Whether the date lies at or before 1 January 1980, the lowest the editor reaches.
bool AtOrBeforeLowestDay(const EditedDate& d) {
  if (d.Year != kLowestYear) return d.Year < kLowestYear;
  if (d.Month != 1) return d.Month < 1;
  return d.Day <= 1;
}

// The day plays no part: 15:01:1980 is refused too, because a month down would land in December
// 1979.
bool AtOrBeforeLowestMonth(const EditedDate& d) {
  return d.Year < kLowestYear || (d.Year == kLowestYear && d.Month <= 1);
}

int16_t Plus(int16_t n, int16_t step) { return static_cast<int16_t>(n + step); }

void ToNextMonth(EditedDate& d) {
  d.Month = Plus(d.Month, 1);
  if (d.Month > 12) {
    d.Month = 1;
    d.Year = Plus(d.Year, 1);
  }
}

void ToPreviousMonth(EditedDate& d) {
  d.Month = Plus(d.Month, -1);
  if (d.Month < 1) {
    d.Month = 12;
    d.Year = Plus(d.Year, -1);
  }
}

void ToNextDay(EditedDate& d) {
  d.Day = Plus(d.Day, 1);
  // Greater-than also catches a day the month lacks, left by a month or year step: 31:02:1999 goes
  // to 32 and then to 01:03:1999.
  if (d.Day > EditorMonthLength(d.Month, d.Year)) {
    d.Day = 1;
    ToNextMonth(d);
  }
}

void ToPreviousDay(EditedDate& d) {
  d.Day = Plus(d.Day, -1);
  if (d.Day < 1) {
    // The month goes back first, since the new day is the length of the month arrived at:
    // 01:03:2000 becomes 29:02:2000.
    ToPreviousMonth(d);
    d.Day = EditorMonthLength(d.Month, d.Year);
  }
}

void AppendTwoDigits(Text& text, int16_t n) {
  if (n < 10) text.Append('0');
  AppendDecimal(text, n);
}

}  // namespace

uint8_t EditorMonthLength(int16_t month, int16_t year) {
  switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      return IsEditorLeapYear(year) ? 29 : 28;
    default:
      return 31;
  }
}

StepOutcome StepDate(EditedDate& date, EditField field, StepDirection direction) {
  const bool up = direction == StepDirection::Up;
  switch (field) {
    case EditField::Day:
      if (up) {
        ToNextDay(date);
      } else {
        // Tested before anything changes, so a refusal leaves the date whole.
        if (AtOrBeforeLowestDay(date)) return StepOutcome::Refused;
        ToPreviousDay(date);
      }
      break;
    case EditField::Month:
      if (up) {
        ToNextMonth(date);
      } else {
        if (AtOrBeforeLowestMonth(date)) return StepOutcome::Refused;
        ToPreviousMonth(date);
      }
      break;
    case EditField::Year:
      if (!up && date.Year <= kLowestYear) return StepOutcome::Refused;
      // The day is kept: 29:02:2000 up a year reads 29:02:2001, and the next day step brings it
      // back into the calendar, up to 01:03:2001 or down to 28:02:2001.
      date.Year = Plus(date.Year, up ? 1 : -1);
      break;
  }
  return StepOutcome::Stepped;
}

EditField NextField(EditField field) {
  switch (field) {
    case EditField::Day:
      return EditField::Month;
    case EditField::Month:
      return EditField::Year;
    case EditField::Year:
      break;
  }
  return EditField::Day;
}

EditField PreviousField(EditField field) {
  switch (field) {
    case EditField::Day:
      return EditField::Year;
    case EditField::Year:
      return EditField::Month;
    case EditField::Month:
      break;
  }
  return EditField::Day;
}

// The screen columns rely on this fixed width: 5 March 1999 gives 05:03:1999, ten characters, as
// long as the year has four digits.
Text FormatEditorDate(const EditedDate& date) {
  Text text;
  AppendTwoDigits(text, date.Day);
  text.Append(':');
  AppendTwoDigits(text, date.Month);
  text.Append(':');
  AppendDecimal(text, date.Year);
  return text;
}
