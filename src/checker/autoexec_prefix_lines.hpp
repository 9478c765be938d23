#pragma once
// The installation's questions and reports about AUTOEXEC.BAT, centred, yellow on red.
// Drawn from their packed form (screen/packed_text.hpp).
#include "screen/page_line.hpp"

constexpr PlacedLine kCreateAutoexecLines[] = {
    {kCentredColumn, 10, "Cannot Find Your AUTOEXEC.BAT!"},
    {kCentredColumn, 12, "Create A New One (Y/N)?"},
};
constexpr PlacedLine kInstallAbortedLines[] = {
    {kCentredColumn, 12, "Installation Aborted - Press A Key"},
};
constexpr PlacedLine kInstallFailedLines[] = {
    {kCentredColumn, 8, "Installation Failed - Press A Key"},
    {kCentredColumn, 10, "Your AUTOEXEC.BAT Could Not Be Replaced"},
    {kCentredColumn, 11, "(Is It Read-Only?)  It Is Left As It Was."},
};
