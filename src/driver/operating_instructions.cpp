// The first screen of the interactive mode: a title bar, the important notes and a prompt.
#include "driver/modes.hpp"
#include "driver/program_state.hpp"
#include "output/long_date.hpp"
#include "platform/platform.hpp"
#include "screen/clock.hpp"
#include "screen/colours.hpp"
#include "screen/key_codes.hpp"
#include "screen/primitives.hpp"

namespace {

struct NoteLine {
  uint8_t Row;
  const char* Text;
};

// Two paragraphs at column 12, rows 7-10 and 12-18, at most 57 characters a line.
constexpr NoteLine kImportantNotes[] = {
    {7, "This program must be run from the hard disk. Copy it into"},
    {8, "the  root directory of the drive your computer boots from"},
    {9, "and run it from there: when the computer boots from drive"},
    {10, "C: the program belongs in C:\\."},
    {12, "Please  note  that this program does NOT detect year 2000"},
    {13, "problems  while  it runs under Windows or under any other"},
    {14, "protected  mode  environment,  because its checks have to"},
    {15, "restart  the  computer.  Start  the computer in plain DOS"},
    {16, "before  running  the  detection.  Once  the date checking"},
    {17, "facility  is installed, it checks the date BEFORE Windows"},
    {18, "loads, and so it runs perfectly well alongside Windows."},
};

[[noreturn]] void AbortAtInstructions() {
  SwitchClock("OFF");
  ClearScreenForDos();
  WriteAt(2, 2, "Kardolen program aborted - Type KARDOLEN <Return> To Re-Run");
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
  WriteCentred(1, "Kardolen Operating Instructions", kBlack, kLightGrey);

  DrawFramedWindow(10, 3, 70, 22, kBlack, kLightGreen);
  WriteCentred(4, " ********** IMPORTANT NOTES ********** ", kLightRed, kBlack);
  SetForeground(kBlack);
  SetBackground(kLightGreen);
  for (const NoteLine& line : kImportantNotes) WriteAt(12, line.Row, line.Text);

  WriteCentred(25, "Press any key to continue or <ESC> to abort", kBlack, kLightGrey);

  // An extended key continues too; its scan code is left for the next screen to read.
  ProgramState.LastKey = WaitKey();
  if (ProgramState.LastKey == kKeyCodeEscape) AbortAtInstructions();
}
