/*
 * Shows two windows in turn, the first left with Space and the second with Enter, whose key
 * replaces the first in ProgramState.LastKey.
 */
#include "millennium/passed_screen.hpp"

#include "base/program_state.hpp"
#include "platform/platform.hpp"
#include "screen/colours.hpp"
#include "screen/key_codes.hpp"
#include "screen/keys.hpp"
#include "screen/packed_text.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"

void ShowTestPassed() {
  DrawPackedWindow(kPackedTestFinishedWindow);  // texts: passed_screen_lines.hpp
  ProgramState.LastKey = WaitForKey(kKeysSpace);

  DrawPackedWindow(kPackedTestPassedWindow);
  ProgramState.LastKey = WaitForKey(kKeysEnter);
}
