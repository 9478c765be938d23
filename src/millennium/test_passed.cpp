#include "millennium/test_passed.hpp"

#include "base/program_state.hpp"
#include "platform/platform.hpp"
#include "screen/keys.hpp"
#include "screen/primitives.hpp"

namespace {
constexpr const char* kAdviceLines[] = {
    "Although your computer has passed the millennium",
    "check, you should consider installing  the  date",
    "checker, anyway,  particularly  if  an  accurate",
    "system date is important to you.",
};
}  // namespace

void ShowTestPassed() {
  DrawFramedWindow(10, 5, 70, 20, 0, 10);
  WriteCentred(8, "Finished Testing", 0, 10);
  WriteCentred(12, "Press <SPACE>", 0, 10);
  ProgramState.LastKey = WaitForKey(" ");

  DrawFramedWindow(15, 6, 65, 18, 0, 10);
  WriteCentred(7, " All Tests Passed ", 10, 0);
  WriteCentred(9, "Your BIOS should experience", 0, 10);
  WriteCentred(10, "no problems in the year 2000", 0, 10);
  uint8_t row = 12;
  for (const char* line : kAdviceLines) WriteAt(17, row++, line);
  WriteCentred(17, "Press <ENTER> To Continue", 0, 10);
  ProgramState.LastKey = WaitForKey("\r");
}
