#pragma once
// The confirmation of the DOS version and the prompt when it is not known, black on light
// green. Drawn from their packed form (screen/packed_text.hpp); the version itself is
// written between the frame and the lines.
#include "screen/colours.hpp"
#include "screen/page_line.hpp"

constexpr WindowFrame kOsConfirmationFrame = {13, 9, 67, 16, kBlack, kLightGreen};
constexpr PlacedLine kOsConfirmationLines[] = {
    {kCentredColumn, 10, "I Believe You Are Running Operating System"},
    {kCentredColumn, 14, "Press <Y> to confirm this or <N> to quit program"},
};
constexpr WindowFrame kUnidentifiedSystemFrame = {10, 5, 70, 20, kBlack, kLightGreen};
constexpr PlacedLine kUnidentifiedSystemLines[] = {
    {kCentredColumn, 10, "I cannot identify your operating system!"},
    {kCentredColumn, 12, "As long as you are using DOS or Windows 95, Press <C>"},
    {kCentredColumn, 14, "to continue otherwise press <E> to exit"},
};
