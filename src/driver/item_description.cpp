// The left panel of the main menu: a heading, its underline and a few lines on the
// highlighted action.
#include "driver/main_menu.hpp"
#include "platform/platform.hpp"
#include "screen/primitives.hpp"

namespace {

struct BodyLine {
  uint8_t Row;
  const char* Text;  // at most 35 characters
};

struct ItemDescription {
  const char* Heading;
  uint8_t Column;
  const BodyLine* Body;
  uint8_t BodyLines;
};

constexpr BodyLine kReadAboutBody[] = {
    {6, "This utility does two things. It"},
    {7, "tests for problems that may occur"},
    {8, "when the year 2000 arrives, and it"},
    {9, "provides a constant date checking"},
    {10, "facility that watches the date of"},
    {11, "your computer each time it starts."},
};

constexpr BodyLine kDetectBody[] = {
    {6, "Many year 2000 problems come from"},
    {7, "years that are stored as two digits"},
    {8, "only, such as 99 for 1999, so that"},
    {9, "software cannot tell 1900 from"},
    {10, "2000. The hardware of a computer"},
    {11, "may have the same trouble, for its"},
    {12, "clock may not carry the date into"},
    {13, "the new century. This facility"},
    {14, "tells you whether your machine is"},
    {15, "affected, by taking it through"},
    {16, "midnight on 31st December 1999."},
};

constexpr BodyLine kInstallBody[] = {
    {6, "Even a machine that passes the"},
    {7, "millennium check is still exposed"},
    {8, "to a wrong date. The date checker"},
    {9, "makes sure at every switch-on that"},
    {10, "the date is correct, and when it"},
    {11, "finds a discrepancy it suggests a"},
    {12, "correct date for you to accept or"},
    {13, "alter."},
};

constexpr BodyLine kManualBody[] = {
    {6, "This program is simple enough to"},
    {7, "need no manual, for all of its"},
    {8, "instructions are on the screen. The"},
    {9, "single page manual is there for"},
    {10, "your convenience."},
};

constexpr BodyLine kExitBody[] = {
    {6, "This option returns you to the"},
    {7, "operating system. You can reach"},
    {8, "this menu again at any time by"},
    {9, "typing KARDOLEN at the DOS prompt."},
    {11, "Never use this program while the"},
    {12, "computer runs in protected mode,"},
    {13, "that is in Windows, but always from"},
    {14, "plain DOS."},
};

template <size_t N>
constexpr ItemDescription Describe(const char* heading, uint8_t column, const BodyLine (&body)[N]) {
  return ItemDescription{heading, column, body, static_cast<uint8_t>(N)};
}

constexpr ItemDescription kDescriptions[5] = {
    Describe("Read About The Program", 10, kReadAboutBody),
    Describe("Detect For Year 2000 Problems", 7, kDetectBody),
    Describe("Install The Date Checker", 9, kInstallBody),
    Describe("Print The Single Page Manual", 7, kManualBody),
    Describe("Exit From The Program", 10, kExitBody),
};

// The blue box with the web address under item 1's description, shadowed in black.
void DrawWebSiteBox() {
  ClearRegion(8, 12, 34, 15, 1);
  ClearRegion(9, 16, 35, 16, 0);
  ClearRegion(35, 13, 35, 16, 0);
  SetForeground(14);
  SetBackground(1);
  WriteAt(11, 13, "See Our Web Site At:");
  WriteAt(12, 14, kWebAddress);
  SetForeground(0);
  SetBackground(10);
}

}  // namespace

void DrawItemDescription(uint8_t item) {
  const ItemDescription& description = kDescriptions[item - 1];
  ClearRegion(3, 4, 39, 16, 10);
  SetForeground(0);
  SetBackground(10);

  Text underline;
  for (const char* p = description.Heading; *p; ++p) underline.Append('~');
  WriteAt(description.Column, 4, description.Heading);
  WriteAt(description.Column, 5, underline);

  for (uint8_t i = 0; i < description.BodyLines; ++i)
    WriteAt(4, description.Body[i].Row, description.Body[i].Text);

  if (item == 1) DrawWebSiteBox();
}
