/*
 * Lets the user alter a date on screen with the cursor keys. RunDateEditor turns Up and Down into
 * a step of the current field, worked out by the calendar in editor_calendar.cpp, and Left and
 * Right into a move of the marker. The DateEditor passed along is the shared state: Step keeps its
 * text and the screen in line with the date, MoveMarker the arrow in line with the field.
 * StartDateEditor draws nothing, so the first date and marker must be drawn separately.
 */
#include "checker/date_editor.hpp"

#include "platform/platform.hpp"
#include "screen/colours.hpp"
#include "screen/key_codes.hpp"
#include "screen/keys.hpp"
#include "screen/primitives.hpp"

namespace {

// A key added here also needs a case in RunDateEditor, whose switch passes over a key it does not
// know.
constexpr char kEditorKeys[] = {static_cast<char>(kKeyCodeEnter), static_cast<char>(kScanCodeUp),
                                static_cast<char>(kScanCodeDown), static_cast<char>(kScanCodeLeft),
                                static_cast<char>(kScanCodeRight), 0};

void Step(DateEditor& editor, EditField field, StepDirection direction) {
  // A refused step leaves the date as it was, so the text and the screen still match it.
  if (StepDate(editor.Date, field, direction) == StepOutcome::Refused) return;
  editor.DateText = FormatEditorDate(editor.Date);
  DrawEditorDate(editor.DateText, editor.DateColumn, editor.DateRow);
}

void MoveMarker(DateEditor& editor, EditField field, uint8_t base_column, uint8_t row) {
  // With base 6 this blanks columns 38 to 58, which takes in each column FieldMarkerColumn can
  // give, so the old arrow goes whichever field it stood under.
  ClearRegion(static_cast<uint8_t>(base_column + 32), row, static_cast<uint8_t>(base_column + 52),
              row, kBlack);
  editor.CurrentField = field;
  SetForeground(kRed);
  SetBackground(kBlack);
  WriteAt(FieldMarkerColumn(base_column, field), row, kFieldMarker);
}

void StepCurrentFieldUp(DateEditor& editor) {
  switch (editor.CurrentField) {
    case EditField::Day:
      return DayUp(editor);
    case EditField::Month:
      return MonthUp(editor);
    case EditField::Year:
      return YearUp(editor);
  }
}

void StepCurrentFieldDown(DateEditor& editor) {
  switch (editor.CurrentField) {
    case EditField::Day:
      return DayDown(editor);
    case EditField::Month:
      return MonthDown(editor);
    case EditField::Year:
      return YearDown(editor);
  }
}

}  // namespace

DateEditor StartDateEditor(uint16_t day, uint16_t month, uint16_t year) {
  DateEditor editor;
  editor.Date.Day = static_cast<int16_t>(day);
  editor.Date.Month = static_cast<int16_t>(month);
  editor.Date.Year = static_cast<int16_t>(year);
  editor.CurrentField = EditField::Day;
  editor.DateColumn = kEditorDateColumn;
  editor.DateRow = kEditorDateRow;
  editor.DateText = FormatEditorDate(editor.Date);
  return editor;
}

// With the date at column 41, the day fills 41-42, the month 44-45 and the year 47-50; base 6 puts
// the marker at 42, 45 or 50.
uint8_t FieldMarkerColumn(uint8_t base_column, EditField field) {
  switch (field) {
    case EditField::Day:
      return static_cast<uint8_t>(base_column + 36);
    case EditField::Month:
      return static_cast<uint8_t>(base_column + 39);
    case EditField::Year:
      break;
  }
  return static_cast<uint8_t>(base_column + 44);
}

void DrawEditorDate(const Text& text, uint8_t x, uint8_t y) {
  // Eleven cells, 41 to 51 on the proposal screen, cover the ten characters of the date and stay
  // inside the blanks of the proposal line.
  ClearRegion(x, y, static_cast<uint8_t>(x + 10), y, kBlack);
  SetForeground(kLightGreen);
  SetBackground(kBlack);
  WriteAt(x, y, text);
}

void SelectNextField(DateEditor& editor, uint8_t base_column, uint8_t row) {
  MoveMarker(editor, NextField(editor.CurrentField), base_column, row);
}

void SelectPreviousField(DateEditor& editor, uint8_t base_column, uint8_t row) {
  MoveMarker(editor, PreviousField(editor.CurrentField), base_column, row);
}

void DayUp(DateEditor& editor) { Step(editor, EditField::Day, StepDirection::Up); }
void DayDown(DateEditor& editor) { Step(editor, EditField::Day, StepDirection::Down); }
void MonthUp(DateEditor& editor) { Step(editor, EditField::Month, StepDirection::Up); }
void MonthDown(DateEditor& editor) { Step(editor, EditField::Month, StepDirection::Down); }
void YearUp(DateEditor& editor) { Step(editor, EditField::Year, StepDirection::Up); }
void YearDown(DateEditor& editor) { Step(editor, EditField::Year, StepDirection::Down); }

void RunDateEditor(DateEditor& editor) {
  for (;;) {
    switch (WaitForKey(kEditorKeys)) {
      case kKeyCodeEnter:
        // There is no cancel: editor.Date, as last stepped, is the result.
        return;
      case kScanCodeUp:
        StepCurrentFieldUp(editor);
        break;
      case kScanCodeDown:
        StepCurrentFieldDown(editor);
        break;
      case kScanCodeLeft:
        SelectPreviousField(editor, kMarkerBaseColumn, kMarkerRow);
        break;
      case kScanCodeRight:
        SelectNextField(editor, kMarkerBaseColumn, kMarkerRow);
        break;
    }
  }
}
