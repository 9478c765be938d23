#include "millennium/test_screens.hpp"
#include "platform/platform.hpp"
#include "screen/colours.hpp"
#include "screen/packed_text.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"


void ShowTestDisclaimer() {
  DrawFramedWindow(10, 5, 70, 20, kBlack, kLightGreen);
  SetForeground(kBlack);
  WritePackedPlacedLines(kPackedDisclaimer);  // texts: test_disclaimer_lines.hpp
  WriteCentred(16, "Only continue if you agree with the above.", kRed, kLightGreen);
  WriteCentred(18, "Use <C> To Continue    <E> To Exit", kBlack, kLightGreen);
}
