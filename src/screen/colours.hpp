#pragma once
// The sixteen text-mode colours, as SetForeground, SetBackground and the screen primitives
// take them. SetBackground keeps a background's low three bits; the cell's top bit (kBlink)
// is what makes a background bright on an adapter set to bright backgrounds.
#include <stdint.h>

constexpr uint8_t kBlack = 0x0, kBlue = 0x1, kGreen = 0x2, kCyan = 0x3, kRed = 0x4,
                  kMagenta = 0x5, kBrown = 0x6, kLightGrey = 0x7, kDarkGrey = 0x8,
                  kLightBlue = 0x9, kLightGreen = 0xA, kLightCyan = 0xB, kLightRed = 0xC,
                  kLightMagenta = 0xD, kYellow = 0xE, kWhite = 0xF;

// Added to a foreground colour: the cell's blink bit.
constexpr uint8_t kBlink = 0x80;
