#pragma once
// The test's progress window and the warning before the restart, centred, black on light
// green. Drawn from their packed form (screen/packed_text.hpp).
#include "screen/colours.hpp"
#include "screen/page_line.hpp"

constexpr uint8_t kPercentRow = 17;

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
