// The verdict when the clock did not reach the year 2000, and the offer to install the
// date checker.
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

void InstallAfterFailedTest() {
  DrawPackedWindow(kPackedFailedTestFinishedWindow);
  ProgramState.LastKey = WaitForKey(kKeysSpace);

  DrawPackedWindow(kPackedTestFailedWindow);
  ProgramState.LastKey = WaitForKey(kKeysEnter);

  ShowFailureExplanation();
  ProgramState.LastKey = WaitForKey(kKeysEnterOrEscape);
  if (ProgramState.LastKey == kKeyCodeEscape) return;
  (void)PrefixAutoexec(MayCreate::No);
  SetCursorVisible(1);
}
