#pragma once
// The installation's questions and reports about AUTOEXEC.BAT, centred, yellow on red.
// Drawn from their packed form (screen/packed_text.hpp).
#include "screen/colours.hpp"
#include "screen/page_line.hpp"

constexpr WindowFrame kCreateAutoexecFrame = {20, 8, 60, 16, kYellow, kRed};
constexpr PlacedLine kCreateAutoexecLines[] = {
    {kCentredColumn, 10, "Cannot Find Your AUTOEXEC.BAT!"},
    {kCentredColumn, 12, "Create A New One (Y/N)?"},
};
constexpr PlacedLine kInstallAbortedLines[] = {
    {kCentredColumn, 12, "Installation Aborted - Press A Key"},
};
constexpr WindowFrame kInstallFailedFrame = {10, 6, 70, 18, kYellow, kRed};
constexpr PlacedLine kInstallFailedLines[] = {
    {kCentredColumn, 8, "Installation Failed - Press A Key"},
    {kCentredColumn, 10, "Your AUTOEXEC.BAT Could Not Be Replaced"},
    {kCentredColumn, 11, "(Is It Read-Only?)  It Is Left As It Was."},
};
