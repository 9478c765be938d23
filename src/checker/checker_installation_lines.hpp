#pragma once
// The installation's two windows, yellow on red: the notice while it works, then the offer
// to restart. Drawn from their packed form (screen/packed_text.hpp).
#include "screen/colours.hpp"
#include "screen/page_line.hpp"

constexpr WindowFrame kInstallingFrame = {20, 8, 60, 16, kYellow, kRed};
constexpr PlacedLine kInstallingLines[] = {
    {kCentredColumn, 12, "Installing Date Checker - Please Wait"},
};
constexpr WindowFrame kInstallCompleteFrame = {10, 6, 70, 18, kYellow, kRed};
constexpr PlacedLine kInstallCompleteLines[] = {
    {kCentredColumn, 8, "Installation Complete - Press A Key"},
    {kCentredColumn, 10, "Note - Your Computer Needs To"},
    {kCentredColumn, 11, "Re-Boot For Changes To Take Place"},
    {kCentredColumn, 13, "Do You Want Me To Do That For You (Y/N)?"},
};
