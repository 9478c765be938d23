#pragma once
// The explanation after a failed test and the offer to install the checker. Drawn from
// their packed form (screen/packed_text.hpp).
// The explanation's window is green, its lines black on light green.
#include "screen/colours.hpp"
#include "screen/page_line.hpp"

constexpr WindowFrame kFailureExplanationFrame = {3, 3, 77, 22, kBlack, kGreen};
constexpr PlacedLine kFailureExplanation[] = {
    ColoursLine(kBlack, kLightGreen),
    {5, 4, "Your computer has failed the millennium test, meaning that  the  smooth"},
    {5, 5, "transition  through  to  the  year 2000 cannot be made on your computer"},
    {8, 6, "without help!"},
    {5, 8, "This software will assist, and can be installed now  just  by  pressing"},
    {8, 9, "<ENTER>. Alternatively, you can press <ESC> to abort installation."},
    {5, 12, "Note - you are welcome to make copies of this software to give to  your"},
    {5, 13, "friends and colleagues."},
};

// The two windows before it: the end of the testing, then the verdict, yellow on light red.
constexpr WindowFrame kFailedTestFinishedFrame = {11, 6, 69, 20, kBlack, kLightGreen};
constexpr PlacedLine kFailedTestFinishedLines[] = {
    {kCentredColumn, 8, "Finished Testing"},
    {kCentredColumn, 12, "Press <SPACE>"},
};
constexpr WindowFrame kTestFailedFrame = {15, 8, 65, 18, kYellow, kLightRed};
constexpr PlacedLine kTestFailedLines[] = {
    {kCentredColumn, 10, "BIOS Test Failed"},
    {kCentredColumn, 11, "Your System will experience"},
    {kCentredColumn, 12, "problems in the year 2000"},
    {kCentredColumn, 18, "Press <ENTER> To Continue"},
};
