#pragma once
// The passed test's two windows, black on light green: the end of the testing, then the
// verdict in light green on black, the advice at column 17 from row 12 and the key to
// press. Drawn from their packed form (screen/packed_text.hpp).
#include "screen/colours.hpp"
#include "screen/page_line.hpp"

constexpr WindowFrame kTestFinishedFrame = {10, 5, 70, 20, kBlack, kLightGreen};
constexpr PlacedLine kTestFinishedLines[] = {
    {kCentredColumn, 8, "Finished Testing"},
    {kCentredColumn, 12, "Press <SPACE>"},
};
constexpr WindowFrame kTestPassedFrame = {15, 6, 65, 18, kBlack, kLightGreen};
constexpr PlacedLine kTestPassedLines[] = {
    ColoursLine(kLightGreen, kBlack),
    {kCentredColumn, 7, " All Tests Passed "},
    ColoursLine(kBlack, kLightGreen),
    {kCentredColumn, 9, "Your BIOS should experience"},
    {kCentredColumn, 10, "no problems in the year 2000"},
    {17, 12, "Although your computer has passed the millennium"},
    {17, 13, "check, you should consider installing  the  date"},
    {17, 14, "checker, anyway,  particularly  if  an  accurate"},
    {17, 15, "system date is important to you."},
    {kCentredColumn, 17, "Press <ENTER> To Continue"},
};
