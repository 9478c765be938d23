#pragma once
// The read-about pager's frame texts: the title and the page count in black, the keys in
// blue. Drawn from their packed form (screen/packed_text.hpp).
#include "screen/colours.hpp"
#include "screen/page_line.hpp"

constexpr WindowFrame kReadAboutFrame = {2, 3, 78, 22, kBlack, kLightGreen};
constexpr PlacedLine kReadAboutTitleLines[] = {
    {4, 4, "Read About The Program"},
    {4, 5, "~~~~~~~~~~~~~~~~~~~~~~"},
    {65, 4, "Page   Of 5"},
};
constexpr PlacedLine kReadAboutKeyLines[] = {
    {4, 22, " Use PgUp / PgDn To View Pages "},
    {50, 22, " Use ESC To Return To Menu "},
};
// The blue box of the maker's address on the last page.
constexpr WindowFrame kContactFrame = {15, 10, 65, 17, kYellow, kBlue};
