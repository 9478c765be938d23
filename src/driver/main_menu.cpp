// The main menu: five actions on the right, the highlighted one described on the left.
#include "driver/main_menu.hpp"

#include "checker/checker.hpp"
#include "millennium/millennium.hpp"
#include "output/output.hpp"
#include "platform/platform.hpp"
#include "screen/colours.hpp"
#include "driver/main_menu_lines.hpp"
#include "screen/key_codes.hpp"
#include "screen/keys.hpp"
#include "screen/orderly_exit.hpp"
#include "screen/packed_text.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"
#include "screen/read_about_pager.hpp"

namespace {

constexpr uint8_t kItemCount = 5;  // main_menu_lines.hpp
constexpr uint8_t kFirstItemRow = 5;
constexpr uint8_t kLastItemRow = 13;
constexpr uint8_t kBarFirstColumn = 45;
constexpr uint8_t kBarLastColumn = 76;
constexpr char kMenuKeys[] = {kScanCodeUp, kScanCodeDown, kKeyCodeEnter, 0};

void RecolourBar(uint8_t row, uint8_t fg, uint8_t bg) {
  SetForeground(fg);
  SetBackground(bg);
  RecolourRun(kBarFirstColumn, kBarLastColumn, row);
}

void RunItem(uint8_t item) {
  switch (item) {
    case 1:
      ReadAboutPager();
      return;
    case 2:
      RunMillenniumTest();  // ends in a restart or an exit
    case 3:
      // The checker's line runs the program by its bare name from the boot drive's root.
      if (EnterBootRootOfProgram()) InstallChecker();
      return;
    case 4:
      PrintManual();
      return;
    default:
      OrderlyExit();
  }
}

}  // namespace

void DrawMenuScreen() {
  // texts: main_menu_lines.hpp
  DrawPackedWindow(kPackedMenuItemsFrame);
  DrawPackedWindow(kPackedMenuDescriptionFrame);
  DrawPackedWindow(kPackedMenuPrompt);
  SetForeground(kBlack);
  WritePackedPlacedLines(kPackedOtherMenuItems);  // texts: main_menu_lines.hpp
  WritePackedPlacedLines(kPackedFirstMenuItem, kLightGreen, kBlack);
}

void MainMenu() {
  for (;;) {
    uint8_t item = 1;
    uint8_t bar_row = kFirstItemRow;
    FillDesktop();
    DrawMenuScreen();
    DrawItemDescription(1);

    // Up and Down move the bar round the five items; Enter runs the one under it, and an
    // action that comes back gets the whole menu afresh.
    for (;;) {
      uint8_t key = WaitForKey(kMenuKeys);
      if (key == kKeyCodeEnter) break;
      RecolourBar(bar_row, kBlack, kLightGreen);
      if (key == kScanCodeUp) {
        bar_row = static_cast<uint8_t>(bar_row - 2);
        item = item == 1 ? kItemCount : static_cast<uint8_t>(item - 1);
        DrawItemDescription(item);
        if (bar_row < kFirstItemRow) bar_row = kLastItemRow;
      } else {
        bar_row = static_cast<uint8_t>(bar_row + 2);
        item = item == kItemCount ? 1 : static_cast<uint8_t>(item + 1);
        DrawItemDescription(item);
        if (bar_row > kLastItemRow) bar_row = kFirstItemRow;
      }
      RecolourBar(bar_row, kLightGreen, kBlack);
    }
    RunItem(item);
  }
}
