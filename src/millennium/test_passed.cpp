/*
 * Shows the passed test's two windows in turn, the first until Space, the second until Enter; the
 * second key replaces the first in ProgramState.LastKey.
 */
#include "millennium/test_passed.hpp"

#include "base/program_state.hpp"
#include "platform/platform.hpp"
#include "screen/colours.hpp"
#include "screen/key_codes.hpp"
#include "screen/keys.hpp"
#include "screen/packed_text.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"

void ShowTestPassed() {
  DrawFramedWindow(10, 5, 70, 20, kBlack, kLightGreen);
  WritePackedPlacedLines(kPackedTestFinished, kBlack, kLightGreen);  // test_passed_lines.hpp
  ProgramState.LastKey = WaitForKey(kKeysSpace);

  DrawFramedWindow(15, 6, 65, 18, kBlack, kLightGreen);
  // Written apart, as the call below gives one colour pair to its whole text.
  WriteCentred(7, " All Tests Passed ", kLightGreen, kBlack);
  WritePackedPlacedLines(kPackedPassedAdvice, kBlack, kLightGreen);
  ProgramState.LastKey = WaitForKey(kKeysEnter);
}
