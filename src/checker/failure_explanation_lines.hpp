#pragma once
// The explanation after a failed test and the offer to install the checker. Drawn from
// their packed form (screen/packed_text.hpp).
#include "screen/page_line.hpp"

constexpr PlacedLine kFailureExplanation[] = {
    {5, 4, "Your computer has failed the millennium test, meaning that  the  smooth"},
    {5, 5, "transition  through  to  the  year 2000 cannot be made on your computer"},
    {8, 6, "without help!"},
    {5, 8, "This software will assist, and can be installed now  just  by  pressing"},
    {8, 9, "<ENTER>. Alternatively, you can press <ESC> to abort installation."},
    {5, 12, "Note - you are welcome to make copies of this software to give to  your"},
    {5, 13, "friends and colleagues."},
};
