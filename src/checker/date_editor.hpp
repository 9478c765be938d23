#pragma once
// The cursor-key date editor of the proposal screen: Left and Right choose the field
// under a red arrow, Up and Down step it, Enter ends. Every change is redrawn at once.
#include <stdint.h>

#include "checker/editor_calendar.hpp"
#include "platform/text.hpp"

struct DateEditor {
  EditedDate Date;
  EditField CurrentField;
  uint8_t DateColumn, DateRow;
  Text DateText;
};

// Where the proposal screen puts the date, and the base of the marker's columns.
constexpr uint8_t kEditorDateColumn = 41;
constexpr uint8_t kEditorDateRow = 10;
constexpr uint8_t kMarkerBaseColumn = 6;
constexpr uint8_t kMarkerRow = 11;
constexpr char kFieldMarker[] = "\x18";  // the up arrow of code page 437

// The editor on a date, at the Day field, with its date text built.
DateEditor StartDateEditor(uint16_t day, uint16_t month, uint16_t year);

// The marker's column for a field: a + 36 (Day), a + 39 (Month), a + 44 (Year), under the
// field's last digit when a is kMarkerBaseColumn.
uint8_t FieldMarkerColumn(uint8_t base_column, EditField field);

void DrawEditorDate(const Text& text, uint8_t x, uint8_t y);
void SelectNextField(DateEditor& editor, uint8_t base_column, uint8_t row);
void SelectPreviousField(DateEditor& editor, uint8_t base_column, uint8_t row);

// Each steps the date and redraws it; a refused step draws nothing.
void DayUp(DateEditor& editor);
void DayDown(DateEditor& editor);
void MonthUp(DateEditor& editor);
void MonthDown(DateEditor& editor);
void YearUp(DateEditor& editor);
void YearDown(DateEditor& editor);

// Reads keys until Enter; H, P, K and M (the scan codes of the cursor keys) act as Up,
// Down, Left and Right; every other key is ignored.
void RunDateEditor(DateEditor& editor);
