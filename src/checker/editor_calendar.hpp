#pragma once
// The date editor's calendar: the date being edited, its steps by day, month and year,
// and the choice of field. No screen here, so every step can be tried on its own.
#include <stdint.h>

#include "platform/text.hpp"

struct EditedDate {
  int16_t Day, Month, Year;
};

enum class EditField : uint8_t { Day, Month, Year };
enum class StepDirection : uint8_t { Up, Down };
enum class StepOutcome : uint8_t { Stepped, Refused };

// The editor's month lengths: February has 29 days every fourth year from 1980 through
// 2036 (2000 included) and 28 otherwise; a month outside 1-12 counts 31.
uint8_t EditorMonthLength(int16_t month, int16_t year);

// Day steps move one day through that calendar; month and year steps leave the day as
// it is, even where the month lacks it. Steps below 1 January 1980 are refused and change
// nothing; upwards there is no limit.
[[nodiscard]] StepOutcome StepDate(EditedDate& date, EditField field, StepDirection direction);

EditField NextField(EditField field);      // Day -> Month -> Year -> Day
EditField PreviousField(EditField field);  // Day -> Year -> Month -> Day

// "dd:mm:yyyy": day and month with a leading zero below 10, the year as it stands.
Text FormatEditorDate(const EditedDate& date);
