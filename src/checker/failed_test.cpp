// The verdict when the clock did not reach the year 2000, and the offer to install the
// date checker.
#include "checker/checker.hpp"

#include "base/program_state.hpp"
#include "checker/autoexec_prefix.hpp"
#include "platform/platform.hpp"
#include "screen/colours.hpp"
#include "screen/key_codes.hpp"
#include "screen/keys.hpp"
#include "screen/primitives.hpp"

namespace {
struct PlacedLine {
  uint8_t Column, Row;
  const char* Text;
};
constexpr PlacedLine kExplanation[] = {
    {5, 4, "Your computer has failed the millennium test, meaning that  the  smooth"},
    {5, 5, "transition  through  to  the  year 2000 cannot be made on your computer"},
    {8, 6, "without help!"},
    {5, 8, "This software will assist, and can be installed now  just  by  pressing"},
    {8, 9, "<ENTER>. Alternatively, you can press <ESC> to abort installation."},
    {5, 12, "Note - you are welcome to make copies of this software to give to  your"},
    {5, 13, "friends and colleagues."},
};

void ShowFailureExplanation() {
  SetCursorVisible(0);
  ClearRegion(1, 2, 80, 24, kRed);
  DrawFramedWindow(3, 3, 77, 22, kBlack, kGreen);
  SetForeground(kBlack);
  SetBackground(kLightGreen);
  for (const PlacedLine& line : kExplanation) WriteAt(line.Column, line.Row, line.Text);
}
}  // namespace

void InstallAfterFailedTest() {
  DrawFramedWindow(11, 6, 69, 20, kBlack, kLightGreen);
  WriteCentred(8, "Finished Testing", kBlack, kLightGreen);
  WriteCentred(12, "Press <SPACE>", kBlack, kLightGreen);
  ProgramState.LastKey = WaitForKey(kKeysSpace);

  DrawFramedWindow(15, 8, 65, 18, kYellow, kLightRed);
  WriteCentred(10, "BIOS Test Failed", kYellow, kLightRed);
  WriteCentred(11, "Your System will experience", kYellow, kLightRed);
  WriteCentred(12, "problems in the year 2000", kYellow, kLightRed);
  WriteCentred(18, "Press <ENTER> To Continue", kYellow, kLightRed);
  ProgramState.LastKey = WaitForKey(kKeysEnter);

  ShowFailureExplanation();
  ProgramState.LastKey = WaitForKey(kKeysEnterOrEscape);
  if (ProgramState.LastKey == kKeyCodeEscape) return;
  (void)PrefixAutoexec(MayCreate::No);
  SetCursorVisible(1);
}
