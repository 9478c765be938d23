// The first screen of the interactive mode: a title bar, the important notes and a prompt.
#include "driver/operating_instructions.hpp"

#include "base/long_date.hpp"
#include "base/program_state.hpp"
#include "platform/platform.hpp"
#include "screen/clock.hpp"
#include "screen/colours.hpp"
#include "driver/operating_instructions_lines.hpp"
#include "screen/key_codes.hpp"
#include "screen/packed_text.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"

namespace {

[[noreturn]] void AbortAtInstructions() {
  SwitchClock("OFF");
  ClearScreenForDos();
  WritePackedPlacedLines(kPackedInstructionsAborted);  // operating_instructions_lines.hpp
  PlaceCursor(1, 5);
  SetCursorVisible(1);
  EndProgram(0);
}

}  // namespace

void ShowOperatingInstructions() {
  ClearTextWindow();
  ClearRegion(1, 1, 80, 1, kLightGrey);
  ClearRegion(1, 25, 80, 25, kLightGrey);
  ClearRegion(1, 2, 80, 24, kBlue);

  Text today = LongDate();
  SetForeground(kBlack);
  SetBackground(kLightGrey);
  WriteAt(2, 1, today);

  // texts: important_notes_lines.hpp
  DrawPackedWindow(kPackedImportantNotesHeading);
  WritePackedPlacedLines(kPackedImportantNotes, kBlack, kLightGreen);

  // The bars' texts last: the window leaves rows 1 and 25 alone (operating_instructions_lines.hpp).
  WritePackedPlacedLines(kPackedInstructionsBars, kBlack, kLightGrey);

  // An extended key continues too; its scan code is left for the next screen to read.
  ProgramState.LastKey = WaitKey();
  if (ProgramState.LastKey == kKeyCodeEscape) AbortAtInstructions();
}
