#pragma once
// The test's progress window and the warnings before the two restarts, centred, black on light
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
constexpr PlacedLine kSecondRestartWarningLines[] = {
    {kCentredColumn, 8, "The Year 2000 Has Come"},
    {kCentredColumn, 11, "I'm About To Reboot Your Computer Once More"},
    {kCentredColumn, 12, "To Check The 29th Of February 2000"},
    {kCentredColumn, 14, "Please Remove All Floppy Disks And Press <ENTER>"},
};
