#include "millennium/screens_before_restart.hpp"
#include "platform/platform.hpp"
#include "screen/colours.hpp"
#include "screen/packed_text.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"


void ShowTestDisclaimer() {
  // texts: disclaimer_lines.hpp; the window with the warning in red, below the disclaimer
  DrawPackedWindow(kPackedDisclaimerWarning);
  WritePackedPlacedLines(kPackedDisclaimer, kBlack, kLightGreen);
}
