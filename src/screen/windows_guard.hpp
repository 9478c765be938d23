#pragma once
#include <stdint.h>

// The Windows score over the program's environment block: 0 when the program is not running
// inside Windows. Lower-case entries "w??b..." count 1 and "w??d..." count 2; the result is
// the score less one.
uint16_t DetectWindows();

// Ends the program with a message when it runs inside Windows; returns otherwise.
void WindowsGuard();
