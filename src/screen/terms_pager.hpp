#pragma once
#include <stdint.h>

// The whole terms window for page 1-4: frame, heading, page number, text and key hint.
void DrawTermsPage(uint8_t page);
// The Accept / Do Not Accept choice under page 4. Returns after Accept; Do Not Accept ends
// the program.
void AcceptChoice();

// The terms of use, paged until the user accepts (returns) or declines (ends the program).
void TermsOfUsePager();
