#pragma once
// The codes WaitKey gives for the keys the program reads by character. A key without a
// character (a cursor or page key) gives kKeyCodeExtended first and then its scan code
// (kScanCode... in platform.hpp).
#include <stdint.h>

constexpr uint8_t kKeyCodeExtended = 0;
constexpr uint8_t kKeyCodeEnter = 13;
constexpr uint8_t kKeyCodeEscape = 27;
constexpr uint8_t kKeyCodeSpace = 32;
