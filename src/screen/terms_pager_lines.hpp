#pragma once
// The terms pager's heading and page label, blue on light green. Drawn from their packed
// form (screen/packed_text.hpp).
#include "screen/page_line.hpp"

constexpr PlacedLine kTermsHeadingLines[] = {
    {kCentredColumn, 3, " CUSTOMER SOFTWARE LICENCE "},
    {3, 22, " Page   of 4 "},
};
