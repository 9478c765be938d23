// The left panel of the main menu: a heading, its underline and a few lines on the
// highlighted action.
#include "driver/main_menu.hpp"
#include "platform/platform.hpp"
#include "screen/packed_text.hpp"
#include "screen/colours.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"

namespace {

struct ItemDescription {
  const char* Heading;
  uint8_t Column;
};

constexpr ItemDescription kDescriptions[] = {
    {"Read About The Program", 10},       {"Detect For Year 2000 Problems", 7},
    {"Install The Date Checker", 9},      {"Print The Single Page Manual", 7},
    {"Exit From The Program", 10},
};
// The blue box with the web address under item 1's description, shadowed in black.
void DrawWebSiteBox() {
  ClearRegion(8, 12, 34, 15, kBlue);
  ClearRegion(9, 16, 35, 16, kBlack);
  ClearRegion(35, 13, 35, 16, kBlack);
  SetForeground(kYellow);
  SetBackground(kBlue);
  WriteAt(11, 13, "See Our Web Site At:");
  WriteAt(12, 14, kWebAddress);
  SetForeground(kBlack);
  SetBackground(kLightGreen);
}

}  // namespace

void DrawItemDescription(uint8_t item) {
  const ItemDescription& description = kDescriptions[item - 1];
  ClearRegion(3, 4, 39, 16, kLightGreen);
  SetForeground(kBlack);
  SetBackground(kLightGreen);

  Text underline;
  for (const char* p = description.Heading; *p; ++p) underline.Append('~');
  WriteAt(description.Column, 4, description.Heading);
  WriteAt(description.Column, 5, underline);

  // The body lines: item_description_lines.hpp.
  WritePackedPageText(PackedPage(kPackedItemDescriptions, item));

  if (item == 1) DrawWebSiteBox();
}
