// At every boot: compare today with the last recorded date by their day numbers; when the
// clock has gone back, propose the recorded date; record the date either way.
#include "checker/boot_date_check.hpp"

#include "base/program_state.hpp"
#include "checker/checker.hpp"
#include "checker/date_editor.hpp"
#include "checker/day_number.hpp"
#include "platform/platform.hpp"
#include "screen/colours.hpp"
#include "screen/cursor_at_end.hpp"
#include "screen/packed_text.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"

namespace {

constexpr uint16_t kToneHertz = 400;
constexpr uint16_t kToneMs = 1000;
// Day numbers below this were never a date's: the 16-bit number bottoms out there.
constexpr int32_t kLowestDayNumber = -32768;

}  // namespace

int32_t ComputeDayNumber() {
  const ClockDate today = ReadClockDateIntoStamp();
  return DayNumberOf(today.Year, today.Month, today.Day);
}

int32_t KnownGoodDayNumber(const DateStamp& record) {
  if (record.DayNumber != 0 && record.DayNumber >= kLowestDayNumber) return record.DayNumber;
  return DayNumberOf(record.Year, record.Month, record.Day);
}

void ProposeDate() {
  // Ctrl-Break at the proposal ends at the boot's DOS prompt: the cursor hidden for the
  // editor must come back there.
  ShowCursorWhenProgramEnds();
  SetCursorVisible(0);
  LoadDateStamp();
  DateEditor editor =
      StartDateEditor(ProgramState.Stamp.Day, ProgramState.Stamp.Month, ProgramState.Stamp.Year);

  DrawPackedWindow(kPackedDateProposalWindow);  // texts: date_proposal_lines.hpp
  DrawEditorDate(editor.DateText, editor.DateColumn, editor.DateRow);
  WritePackedPlacedLines(kPackedDateProposalPrompts, kGreen, kBlack);
  SetForeground(kRed);
  SetBackground(kBlack);
  WriteAt(FieldMarkerColumn(kMarkerBaseColumn, editor.CurrentField), kMarkerRow, kFieldMarker);

  ToneOn(kToneHertz);
  PauseMs(kToneMs);
  ToneOff();

  RunDateEditor(editor);
  WriteClockDate(static_cast<uint16_t>(editor.Date.Year), static_cast<uint16_t>(editor.Date.Month),
                 static_cast<uint16_t>(editor.Date.Day));
  // The clock shows the edited date, or its own if it refused that one.
  ProgramState.StoredDayNumber = ComputeDayNumber();
}

void BootDateCheck() {
  SetTextWindow(1, 1, 80, 25);
  ClearTextWindow();
  LoadDateStamp();
  // The first boot after an installation or a test is the one a clock that cannot carry
  // the date gets wrong: the record's date is compared, not a missing number. A record
  // whose date is not a date (a month 65535, a 31st of April) counts as no record: it is
  // never proposed.
  const StampFields& stored = ProgramState.Stamp;
  const DateStamp record{stored.Day, stored.Month, stored.Year, 0, 0, 0,
                         ProgramState.StoredDayNumber};
  ProgramState.StoredDayNumber = HoldsClockDate(record) ? KnownGoodDayNumber(record) : 0;
  // One reading of the clock gives both today's number and the date recorded with it.
  const int32_t today_number = ComputeDayNumber();

  if (today_number < ProgramState.StoredDayNumber) {
    ProposeDate();
  } else {
    // The stored time passes through; only the date (set by ComputeDayNumber) and its
    // number are renewed.
    ProgramState.StoredDayNumber = today_number;
  }

  // The record is written on the screen given back to DOS: a disk that cannot take it
  // ends the boot's check with the failure's line alone, below the clock's date kept.
  SetCursorVisible(1);
  ClearScreenForDos();
  SaveDateStamp();
}
