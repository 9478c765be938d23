#pragma once
// The red dialog shown when the printer does not accept a character.
#include <stdint.h>

enum class PrinterChoice : uint8_t { Retry = 1, Cancel = 2 };

// Draws the dialog over whatever is on the screen and waits for Enter on Retry or Cancel.
// The window stays on the screen afterwards; the caller's next screen covers it.
[[nodiscard]] PrinterChoice PrinterErrorDialog();
