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
  WriteCentred(8, "Finished Testing", kBlack, kLightGreen);
  WriteCentred(12, "Press <SPACE>", kBlack, kLightGreen);
  ProgramState.LastKey = WaitForKey(kKeysSpace);

  DrawFramedWindow(15, 6, 65, 18, kBlack, kLightGreen);
  WriteCentred(7, " All Tests Passed ", kLightGreen, kBlack);
  WriteCentred(9, "Your BIOS should experience", kBlack, kLightGreen);
  WriteCentred(10, "no problems in the year 2000", kBlack, kLightGreen);
  WritePackedPlacedLines(kPackedPassedAdvice);  // texts: test_passed_lines.hpp
  WriteCentred(17, "Press <ENTER> To Continue", kBlack, kLightGreen);
  ProgramState.LastKey = WaitForKey(kKeysEnter);
}
