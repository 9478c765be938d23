// The verdict when the clock did not carry a rollover point of the test, and the offer to
// install the date checker.
#include "checker/checker.hpp"

#include "base/program_state.hpp"
#include "checker/autoexec_prefix.hpp"
#include "platform/platform.hpp"
#include "screen/colours.hpp"
#include "screen/key_codes.hpp"
#include "screen/keys.hpp"
#include "screen/packed_text.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"

namespace {

void ShowFailureExplanation() {
  SetCursorVisible(0);
  ClearRegion(1, 2, 80, 24, kRed);
  DrawFramedWindow(3, 3, 77, 22, kBlack, kGreen);
  SetForeground(kBlack);
  SetBackground(kLightGreen);
  WritePackedPlacedLines(kPackedFailureExplanation);  // texts: failure_explanation_lines.hpp
}
}  // namespace

void InstallAfterFailedTest(const char* point_line) {
  DrawFramedWindow(11, 6, 69, 20, kBlack, kLightGreen);
  WriteCentred(8, "Finished Testing", kBlack, kLightGreen);
  WriteCentred(12, "Press <SPACE>", kBlack, kLightGreen);
  ProgramState.LastKey = WaitForKey(kKeysSpace);

  DrawFramedWindow(15, 8, 65, 18, kYellow, kLightRed);
  WriteCentred(10, "BIOS Test Failed", kYellow, kLightRed);
  WriteCentred(11, "Your System will experience", kYellow, kLightRed);
  WriteCentred(12, "problems in the year 2000", kYellow, kLightRed);
  if (point_line != nullptr) WriteCentred(15, point_line, kYellow, kLightRed);
  WriteCentred(18, "Press <ENTER> To Continue", kYellow, kLightRed);
  ProgramState.LastKey = WaitForKey(kKeysEnter);

  ShowFailureExplanation();
  ProgramState.LastKey = WaitForKey(kKeysEnterOrEscape);
  if (ProgramState.LastKey == kKeyCodeEscape) return;
  (void)PrefixAutoexec(MayCreate::No);
  SetCursorVisible(1);
}
