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
  DrawPackedWindow(kPackedFailureExplanation);  // texts: failure_explanation_lines.hpp
}
}  // namespace

void InstallAfterFailedTest(const char* point_line) {
  DrawPackedWindow(kPackedFailedTestFinishedWindow);
  ProgramState.LastKey = WaitForKey(kKeysSpace);

  DrawPackedWindow(kPackedTestFailedWindow);
  // The line that tells the second point's failure from the first's.
  if (point_line != nullptr) WriteCentred(15, point_line, kYellow, kLightRed);
  ProgramState.LastKey = WaitForKey(kKeysEnter);

  ShowFailureExplanation();
  ProgramState.LastKey = WaitForKey(kKeysEnterOrEscape);
  if (ProgramState.LastKey == kKeyCodeEscape) return;
  (void)PrefixAutoexec(MayCreate::No);
  SetCursorVisible(1);
}
