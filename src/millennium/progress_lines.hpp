#pragma once
// The test's progress window and the warnings before the two restarts, centred, black on
// light green. Drawn from their packed form (screen/packed_text.hpp).
#include "screen/colours.hpp"
#include "screen/page_line.hpp"

constexpr uint8_t kPercentRow = 17;
constexpr uint8_t kBarCells = 31;

constexpr WindowFrame kTestProgressFrame = {10, 5, 70, 20, kBlack, kLightGreen};
constexpr PlacedLine kTestProgressLines[] = {
    {kCentredColumn, 8, "Testing Your System"},
    {kCentredColumn, kPercentRow, "Progress Indicator    %"},
};
constexpr WindowFrame kRebootWarningFrame = {10, 5, 70, 20, kBlack, kLightGreen};
constexpr PlacedLine kRebootWarningLines[] = {
    {kCentredColumn, 11, "I'm About To Reboot Your Computer!!"},
    {kCentredColumn, 14, "Please Remove All Floppy Disks And Press <ENTER>"},
};
constexpr WindowFrame kSecondRestartWarningFrame = {10, 5, 70, 20, kBlack, kLightGreen};
constexpr PlacedLine kSecondRestartWarningLines[] = {
    {kCentredColumn, 8, "The Year 2000 Has Come"},
    {kCentredColumn, 11, "I'm About To Reboot Your Computer Once More"},
    {kCentredColumn, 12, "To Check The 29th Of February 2000"},
    {kCentredColumn, 14, "Please Remove All Floppy Disks And Press <ENTER>"},
};
// The box around the bar, a cell wider than the bar on each side: its bottom line lies on
// the window's own bottom border.
constexpr char kBarBoxTop[] =
    "\xC9" "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
    "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD" "\xBB";
constexpr char kBarBoxMiddle[] = "\xBA                               \xBA";
constexpr char kBarBoxBottom[] =
    "\xCA" "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
    "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD" "\xCA";
static_assert(sizeof kBarBoxTop == kBarCells + 3 && sizeof kBarBoxMiddle == kBarCells + 3 &&
                  sizeof kBarBoxBottom == kBarCells + 3,
              "the box holds the bar");
constexpr PlacedLine kBarBoxLines[] = {
    {kCentredColumn, 18, kBarBoxTop},
    {kCentredColumn, 19, kBarBoxMiddle},
    {kCentredColumn, 20, kBarBoxBottom},
};
