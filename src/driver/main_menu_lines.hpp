#pragma once
// The main menu's prompt in yellow at the foot, and its five items on the right, on rows 5 to 13, blanks included (item 1's label
// fills the bar exactly): item 1 drawn highlighted, the others black on light green. Drawn
// from their packed form (screen/packed_text.hpp).
#include "screen/page_line.hpp"

constexpr PlacedLine kMenuPromptLines[] = {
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
