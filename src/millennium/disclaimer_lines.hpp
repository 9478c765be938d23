#pragma once
// The disclaimer before the millennium test, at column 12 from row 6, and the choice below it,
// black on light green; the warning between them in red. Drawn from their packed form
// (screen/packed_text.hpp).
#include "screen/colours.hpp"
#include "screen/page_line.hpp"

constexpr WindowFrame kDisclaimerWarningFrame = {10, 5, 70, 20, kBlack, kLightGreen};
constexpr PlacedLine kDisclaimerWarningLines[] = {
    ColoursLine(kRed, kLightGreen),
    {kCentredColumn, 16, "Only continue if you agree with the above."},
};
constexpr PlacedLine kDisclaimer[] = {
    {12, 6, "This utility will test for the suitability of  your  BIOS"},
    {12, 7, "to  cope  with  the smooth transition through to the year"},
    {12, 8, "2000."},
    {12, 9, "The  program cannot, and will not test your software, and"},
    {12, 10, "you should not rely on the results shown. These  are  for"},
    {12, 11, "guidance only."},
    {12, 12, "Whilst the software is  thoroughly  tested,  and, in  the"},
    {12, 13, "view of the author, may be used safely, the author is not"},
    {12, 14, "liable for any loss or damage howsoever caused."},
    {kCentredColumn, 18, "Use <C> To Continue    <E> To Exit"},
};
