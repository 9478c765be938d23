#pragma once
// The terms pager's heading and page label, blue on light green. Drawn from their packed
// form (screen/packed_text.hpp).
#include "screen/colours.hpp"
#include "screen/page_line.hpp"

// The keys at the foot, in blue: page 1 has no previous page.
constexpr PlacedLine kFirstTermsPageKeyLines[] = {
    {59, 22, " Use PgDn For More "},
};
constexpr PlacedLine kLaterTermsPageKeyLines[] = {
    {49, 22, " Use PgDn/PgUp For Prev/More "},
};
constexpr WindowFrame kTermsFrame = {2, 3, 78, 22, kBlack, kLightGreen};
constexpr PlacedLine kTermsHeadingLines[] = {
    ColoursLine(kBlue, kLightGreen),
    {kCentredColumn, 3, " CUSTOMER SOFTWARE LICENCE "},
    {3, 22, " Page   of 4 "},
};
// The two choices under the last page, on their row.
constexpr uint8_t kChoiceRow = 20;
constexpr PlacedLine kAcceptChoiceLines[] = {
    {20, kChoiceRow, "Accept"},
    {50, kChoiceRow, "Do Not Accept"},
};
