#pragma once
#include <stdint.h>

#include "base/program_state.hpp"
#include "platform/text.hpp"

// Redraws the changing part of the read-about window: the page number and the page's text,
// with the contact block on page 5.
void DrawReadAboutPage(uint8_t page, const char* const (&contact_lines)[kContactLineCount]);

// The read-about pages, paged until the user leaves them.
void ReadAboutPager();
