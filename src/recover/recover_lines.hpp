#pragma once
// Recover's messages in its window, black on light green; the names of the user's newer
// boot files go in red between the heading and the key. Drawn from their packed form
// (screen/packed_text.hpp).
#include "screen/colours.hpp"
#include "screen/page_line.hpp"

constexpr WindowFrame kRecoverFrame = {20, 5, 60, 19, kBlack, kLightGreen};

constexpr PlacedLine kRecoveryImpossibleLines[] = {
    {kCentredColumn, 12, "Recovery Impossible - Press A Key"},
};
constexpr PlacedLine kRecoveringLines[] = {
    {kCentredColumn, 12, "Recovering System Files - Please Wait"},
};
constexpr PlacedLine kCopyNotPutBackLines[] = {
    {kCentredColumn, 12, "A Copy Could Not Be Put Back"},
    {kCentredColumn, 14, "It Is Kept - Press A Key"},
};
constexpr PlacedLine kNewerFilesKeptLines[] = {
    {kCentredColumn, 10, "Your Newer Boot Files Are Kept As:"},
};
constexpr PlacedLine kNewerFilesKeptKeyLines[] = {
    {kCentredColumn, 17, "Press A Key"},
};
