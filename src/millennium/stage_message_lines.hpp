#pragma once
// The second stage's messages when the test cannot go on, black on light green: a heading
// at row 8, what became of the boot files at row 11 (written by the screen, it varies), of
// the clock at row 13, the key at row 17. Drawn from their packed form
// (screen/packed_text.hpp).
#include "screen/page_line.hpp"

constexpr PlacedLine kBrokenOffHeadingLines[] = {
    {kCentredColumn, 8, "The Test Was Broken Off Before The Restart"},
};
constexpr PlacedLine kStoreHeadingLines[] = {
    {kCentredColumn, 8, "The Date Store DATETIME.Y2K Cannot Be Read"},
};
constexpr PlacedLine kNoRecordHeadingLines[] = {
    {kCentredColumn, 8, "DATETIME.Y2K Holds No Record Of The Test"},
};
constexpr PlacedLine kClockMovingHeadingLines[] = {
    {kCentredColumn, 8, "The Test Was Cut Off While Setting The Clock"},
};
constexpr PlacedLine kFilesBackLines[] = {
    {kCentredColumn, 11, "Your Boot Files Are Back In Place."},
};
constexpr PlacedLine kClockNotChangedLines[] = {
    {kCentredColumn, 13, "The Clock Was Not Changed."},
    {kCentredColumn, 17, "Press A Key To Restart"},
};
constexpr PlacedLine kClockLeftLines[] = {
    {kCentredColumn, 13, "The Clock Was Left As It Is."},
    {kCentredColumn, 17, "Press A Key To Restart"},
};
constexpr PlacedLine kClockSetBackLines[] = {
    {kCentredColumn, 13, "The Clock Was Set Back As It Was Before The Test."},
    {kCentredColumn, 17, "Press A Key To Restart"},
};
