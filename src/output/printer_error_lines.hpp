#pragma once
// The printer error dialog's texts, all yellow on red: the heading, the three checks and
// the two choices. Drawn from their packed form (screen/packed_text.hpp).
#include "screen/colours.hpp"
#include "screen/page_line.hpp"

constexpr WindowFrame kPrinterErrorFrame = {25, 5, 55, 15, kYellow, kRed};
constexpr PlacedLine kPrinterErrorLines[] = {
    {kCentredColumn, 6, "PRINTER ERROR!"},
    {kCentredColumn, 7, "~~~~~~~~~~~~~~"},
    {kCentredColumn, 8, "Please Check The Following"},
    {29, 10, "1. Printer Switched On"},
    {29, 11, "2. Printer On Line"},
    {29, 12, "3. Printer Has Paper"},
    {kCentredColumn, 14, "Retry     Cancel"},
};
