#pragma once
// The refusal to run under Windows, on the screen as DOS has it. Drawn from its packed
// form (screen/packed_text.hpp).
#include "screen/page_line.hpp"

constexpr PlacedLine kWindowsRefusalLines[] = {
    {2, 2, "Cannot Run This Program In Windows!"},
    {2, 4, "Please Shut Down Windows Completely And Try Again."},
};
