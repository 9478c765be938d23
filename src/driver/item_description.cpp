// The left panel of the main menu: a heading, its underline and a few lines on the
// highlighted action.
#include "driver/main_menu.hpp"
#include "platform/platform.hpp"
#include "screen/packed_text.hpp"
#include "screen/colours.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"

namespace {

// The headings with their underlines: item_description_lines.hpp.
const uint8_t* const kHeadings[] = {kPackedReadAboutHeading, kPackedDetectHeading,
                                    kPackedInstallHeading, kPackedPrintHeading,
                                    kPackedExitHeading};
// The blue box with the web address under item 1's description, shadowed in black.
void DrawWebSiteBox() {
  ClearRegion(8, 12, 34, 15, kBlue);
  ClearRegion(9, 16, 35, 16, kBlack);
  ClearRegion(35, 13, 35, 16, kBlack);
  WritePackedPlacedLines(kPackedWebSite);
}

}  // namespace

void DrawItemDescription(uint8_t item) {
  ClearRegion(3, 4, 39, 16, kLightGreen);
  WritePackedPlacedLines(kHeadings[item - 1], kBlack, kLightGreen);

  // The body lines: item_description_lines.hpp.
  WritePackedPageText(PackedPage(kPackedItemDescriptions, item));

  if (item == 1) DrawWebSiteBox();
}
