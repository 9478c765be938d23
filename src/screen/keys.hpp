#pragma once
// Key loops: read one code at a time and ignore every code outside the few accepted.
#include <stdint.h>

// Codes as WaitKey gives them. A cursor or page key arrives as 0 and then its scan code,
// so the capital letter with the same code acts like the key.
constexpr uint8_t kKeyEnter = 13;
constexpr uint8_t kKeyEscape = 27;
constexpr uint8_t kKeySpace = 32;
constexpr uint8_t kScanUp = 72;        // "H"
constexpr uint8_t kScanDown = 80;      // "P"
constexpr uint8_t kScanLeft = 75;      // "K"
constexpr uint8_t kScanRight = 77;     // "M"
constexpr uint8_t kScanPageUp = 73;    // "I"
constexpr uint8_t kScanPageDown = 81;  // "Q"

// Reads keys until one is among `accepted` (a zero-terminated list of codes) and returns it.
uint8_t WaitForKey(const char* accepted);
// The same, each key turned to upper case first (single-letter answers).
uint8_t WaitForKeyUpper(const char* accepted);
