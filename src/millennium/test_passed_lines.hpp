#pragma once
// The passed test's two windows, black on light green: the end of the testing, then the
// verdict, the advice at column 17 from row 12 and the key to press. Drawn from their packed
// form (screen/packed_text.hpp).
#include "screen/page_line.hpp"

constexpr PlacedLine kTestFinishedLines[] = {
    {kCentredColumn, 8, "Finished Testing"},
    {kCentredColumn, 12, "Press <SPACE>"},
};
constexpr PlacedLine kPassedAdvice[] = {
    {kCentredColumn, 9, "Your BIOS should experience"},
    {kCentredColumn, 10, "no problems in the year 2000"},
    {17, 12, "Although your computer has passed the millennium"},
    {17, 13, "check, you should consider installing  the  date"},
    {17, 14, "checker, anyway,  particularly  if  an  accurate"},
    {17, 15, "system date is important to you."},
    {kCentredColumn, 17, "Press <ENTER> To Continue"},
};
