#pragma once
// The proposal of the recorded date at boot, green on black: the proposal line leaves
// twelve blanks for the date (columns 40-51) before the hint; the editor's date is written
// into them before the prompts. Drawn from their packed form (screen/packed_text.hpp).
#include "screen/colours.hpp"
#include "screen/page_line.hpp"

constexpr WindowFrame kDateProposalFrame = {10, 8, 70, 16, kGreen, kBlack};
constexpr PlacedLine kDateProposalLines[] = {
    {17, 10, "I think the date may be            (dd:mm:yyyy)"},
};
constexpr PlacedLine kDateProposalPromptLines[] = {
    {kCentredColumn, 12, "Use The Cursor Keys To Alter"},
    {kCentredColumn, 14, "Press <ENTER> When Done."},
};
