#pragma once
// The test's progress window and the warning before the restart, centred, black on light
// green. Drawn from their packed form (screen/packed_text.hpp).
#include "screen/page_line.hpp"

constexpr uint8_t kPercentRow = 17;

constexpr PlacedLine kTestProgressLines[] = {
    {kCentredColumn, 8, "Testing Your System"},
    {kCentredColumn, kPercentRow, "Progress Indicator    %"},
};
constexpr PlacedLine kRebootWarningLines[] = {
    {kCentredColumn, 11, "I'm About To Reboot Your Computer!!"},
    {kCentredColumn, 14, "Please Remove All Floppy Disks And Press <ENTER>"},
};
