#pragma once
// Key loops: read one code at a time and ignore every code outside the few accepted.
#include <stdint.h>

// Reads keys until one is among `accepted` (a zero-terminated list of codes) and returns it.
uint8_t WaitForKey(const char* accepted);
// The same, each key turned to upper case first (single-letter answers).
uint8_t WaitForKeyUpper(const char* accepted);
