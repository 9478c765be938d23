#pragma once
#include <stdint.h>

#include "platform/text.hpp"

// Redraws the changing part of the read-about window: the page number and the page's text,
// with the contact block on page 5.
void DrawReadAboutPage(uint8_t page, const Text (&contact_lines)[9]);

// The read-about pages, paged until the user leaves them.
void ReadAboutPager();
