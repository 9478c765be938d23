/*
 * Lays out the first interactive screen's window, heading and notes by fixed column and row.
 * ShowOperatingInstructions draws the heading's window first and then writes the notes on top of
 * it.
 */
#pragma once
// The operating instructions' important notes: two paragraphs at column 12, rows 7-10 and
// 12-18, at most 57 characters a line. Drawn from their packed form (screen/packed_text.hpp).
#include "screen/colours.hpp"
#include "screen/page_line.hpp"

// Text from column 12, 57 characters wide, ends at column 68, which leaves one blank column inside
// the border on each side.
constexpr WindowFrame kInstructionsFrame = {10, 3, 70, 22, kBlack, kLightGreen};
constexpr PlacedLine kImportantNotesHeadingLines[] = {
    ColoursLine(kLightRed, kBlack),
    {kCentredColumn, 4, " ********** IMPORTANT NOTES ********** "},
};
// Doubled blanks stretch lines to the full 57 characters, so a reworded line needs its blanks
// spread afresh; row 11 stays empty between the paragraphs.
constexpr PlacedLine kImportantNotes[] = {
    {12, 7, "This program must be run from the hard disk. Copy it into"},
    {12, 8, "the  root directory of the drive your computer boots from"},
    {12, 9, "and run it from there: when the computer boots from drive"},
    {12, 10, "C: the program belongs in C:\\."},
    {12, 12, "Please  note  that this program does NOT detect year 2000"},
    {12, 13, "problems  while  it runs under Windows or under any other"},
    {12, 14, "protected  mode  environment,  because its checks have to"},
    {12, 15, "restart  the  computer.  Start  the computer in plain DOS"},
    {12, 16, "before  running  the  detection.  Once  the date checking"},
    {12, 17, "facility  is installed, it checks the date BEFORE Windows"},
    {12, 18, "loads, and so it runs perfectly well alongside Windows."},
};
