#pragma once
// The advice after a passed test, at column 17 from row 12. Drawn from its packed form
// (screen/packed_text.hpp).
#include "screen/page_line.hpp"

constexpr PlacedLine kPassedAdvice[] = {
    {17, 12, "Although your computer has passed the millennium"},
    {17, 13, "check, you should consider installing  the  date"},
    {17, 14, "checker, anyway,  particularly  if  an  accurate"},
    {17, 15, "system date is important to you."},
};
