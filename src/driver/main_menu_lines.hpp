#pragma once
// The main menu's prompt in yellow at the foot, and its five items on the right, on rows 5 to 13, blanks included (item 1's label
// fills the bar exactly): item 1 drawn highlighted, the others black on light green. Drawn
// from their packed form (screen/packed_text.hpp).
#include "screen/colours.hpp"
#include "screen/page_line.hpp"

// The items' frame on the right, the description's on the left, the prompt's at the foot.
constexpr WindowFrame kMenuItemsFrame = {43, 3, 78, 17, kBlack, kLightGreen};
constexpr WindowFrame kMenuDescriptionFrame = {2, 3, 40, 17, kBlack, kLightGreen};
constexpr WindowFrame kMenuPromptFrame = {10, 20, 70, 22, kBlack, kLightGreen};
constexpr PlacedLine kMenuPromptLines[] = {
    ColoursLine(kYellow, kLightGreen),
    {kCentredColumn, 21, "Use The Cursor Keys To Point - ENTER To Select"},
};
constexpr PlacedLine kFirstMenuItemLines[] = {
    {45, 5, "     Read About The Program     "},
};
constexpr PlacedLine kOtherMenuItemLines[] = {
    {46, 7, " Detect For Year 2000 Problems "},
    {49, 9, " Install The Date Checker "},
    {46, 11, " Print The Single Page Manual"},
    {50, 13, " Exit From The Program"},
};
