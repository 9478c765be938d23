#include "millennium/test_screens.hpp"
#include "platform/platform.hpp"
#include "screen/colours.hpp"
#include "screen/primitives.hpp"

namespace {
constexpr const char* kDisclaimerLines[] = {
    "This utility will test for the suitability of  your  BIOS",
    "to  cope  with  the smooth transition through to the year",
    "2000.",
    "The  program cannot, and will not test your software, and",
    "you should not rely on the results shown. These  are  for",
    "guidance only.",
    "Whilst the software is  thoroughly  tested,  and, in  the",
    "view of the author, may be used safely, the author is not",
    "liable for any loss or damage howsoever caused.",
};
}  // namespace

void ShowTestDisclaimer() {
  DrawFramedWindow(10, 5, 70, 20, kBlack, kLightGreen);
  SetForeground(kBlack);
  uint8_t row = 6;
  for (const char* line : kDisclaimerLines) WriteAt(12, row++, line);
  WriteCentred(16, "Only continue if you agree with the above.", kRed, kLightGreen);
  WriteCentred(18, "Use <C> To Continue    <E> To Exit", kBlack, kLightGreen);
}
