#pragma once
// The refusals about boot files and the date store share one window, black on light green:
// a heading, what it means, what to do and the key to press (the file itself, in red, at
// row 10). Drawn from their packed form (screen/packed_text.hpp); the refusal of a boot
// file the test could not save varies: its heading, its result and its advice (with the
// key) are picked one each.
#include "screen/colours.hpp"
#include "screen/page_line.hpp"

// The window these refusals share with the second stage's messages.
constexpr WindowFrame kMessageFrame = {10, 5, 70, 20, kBlack, kLightGreen};
constexpr uint8_t kRefusalFileRow = 10;

constexpr PlacedLine kLeftoverCopyLines[] = {
    {kCentredColumn, 8, "A Copy Left By An Earlier Test Is Still Here:"},
    {kCentredColumn, 12, "It May Be The Only Copy Of Your Own Boot File."},
    {kCentredColumn, 14, "Run  KARDOLEN Recover  To Put It Back First."},
    {kCentredColumn, 17, "Press A Key"},
};
constexpr PlacedLine kNotInBootRootLines[] = {
    {kCentredColumn, 8, "Please Start This Program As"},
    {kCentredColumn, 12, "The Test And The Date Checker Run It From There."},
    {kCentredColumn, 14, "Nothing Was Changed."},
    {kCentredColumn, 17, "Press A Key"},
};
constexpr PlacedLine kStoreNotKeptLines[] = {
    {kCentredColumn, 8, "The Date Store Is Too Long To Keep Safe:"},
    {kCentredColumn, 12, "Nothing Was Changed."},
    {kCentredColumn, 14, "Please Delete It, Then Start Again."},
    {kCentredColumn, 17, "Press A Key"},
};
constexpr PlacedLine kNotSavedHeadingLines[] = {
    {kCentredColumn, 8, "Your Boot File Could Not Be Saved:"},
};
constexpr PlacedLine kNoMemoryHeadingLines[] = {
    {kCentredColumn, 8, "Not Enough Memory To Keep A Copy Of:"},
};
constexpr PlacedLine kNotSavedResultLines[] = {
    {kCentredColumn, 12, "The Test Has Stopped - Nothing Was Replaced."},
};
constexpr PlacedLine kWrittenBackResultLines[] = {
    {kCentredColumn, 12, "It Was Written Back - Nothing Was Replaced."},
};
constexpr PlacedLine kNotAllBackResultLines[] = {
    {kCentredColumn, 12, "The Test Has Stopped - Not All Could Be Put Back."},
};
constexpr PlacedLine kNotSavedAdviceLines[] = {
    {kCentredColumn, 14, "Please Check COMSPEC And The Boot Disk."},
    {kCentredColumn, 17, "Press A Key"},
};
constexpr PlacedLine kRecoverAdviceLines[] = {
    {kCentredColumn, 14, "Please Run  KARDOLEN Recover  Now."},
    {kCentredColumn, 17, "Press A Key"},
};
