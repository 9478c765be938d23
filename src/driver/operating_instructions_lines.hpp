#pragma once
// The operating instructions' two bars, black on light grey: the title at the top and the
// prompt at the foot. Drawn from their packed form (screen/packed_text.hpp).
#include "screen/page_line.hpp"

constexpr PlacedLine kInstructionsBarLines[] = {
    {kCentredColumn, 1, "Kardolen Operating Instructions"},
    {kCentredColumn, 25, "Press any key to continue or <ESC> to abort"},
};
