#include "millennium/test_screens.hpp"
#include "platform/platform.hpp"
#include "screen/colours.hpp"
#include "screen/packed_text.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"


void ShowTestDisclaimer() {
  DrawFramedWindow(10, 5, 70, 20, kBlack, kLightGreen);
  // texts: test_disclaimer_lines.hpp; the warning in red, below the disclaimer
  WritePackedPlacedLines(kPackedDisclaimerWarning, kRed, kLightGreen);
  WritePackedPlacedLines(kPackedDisclaimer, kBlack, kLightGreen);
}
