#include "millennium/test_passed.hpp"

#include "base/program_state.hpp"
#include "platform/platform.hpp"
#include "screen/colours.hpp"
#include "screen/key_codes.hpp"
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
  DrawFramedWindow(10, 5, 70, 20, kBlack, kLightGreen);
  WriteCentred(8, "Finished Testing", kBlack, kLightGreen);
  WriteCentred(12, "Press <SPACE>", kBlack, kLightGreen);
  ProgramState.LastKey = WaitForKey(kKeysSpace);

  DrawFramedWindow(15, 6, 65, 18, kBlack, kLightGreen);
  WriteCentred(7, " All Tests Passed ", kLightGreen, kBlack);
  WriteCentred(9, "Your BIOS should experience", kBlack, kLightGreen);
  WriteCentred(10, "no problems in the year 2000", kBlack, kLightGreen);
  uint8_t row = 12;
  for (const char* line : kAdviceLines) WriteAt(17, row++, line);
  WriteCentred(17, "Press <ENTER> To Continue", kBlack, kLightGreen);
  ProgramState.LastKey = WaitForKey(kKeysEnter);
}
