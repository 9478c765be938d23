#pragma once
// The operating instructions' two bars, black on light grey: the title at the top and the
// prompt at the foot. Drawn from their packed form (screen/packed_text.hpp).
#include "screen/page_line.hpp"

constexpr PlacedLine kInstructionsBarLines[] = {
    {kCentredColumn, 1, "Kardolen Operating Instructions"},
    {kCentredColumn, 25, "Press any key to continue or <ESC> to abort"},
};
// The line left on DOS's screen when Esc ends the program at the instructions.
constexpr PlacedLine kInstructionsAbortedLines[] = {
    {2, 2, "Kardolen program aborted - Type KARDOLEN <Return> To Re-Run"},
};
