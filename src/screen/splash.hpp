#pragma once
#include <stdint.h>

// The rows of the notice's symbol (character A8h) for a character cell `height` scan lines
// high: the 8-row symbol in the vertical middle of the cell. Fills height bytes of `rows`
// (at most 32).
void NoticeGlyphRows(uint8_t height, uint8_t* rows);
// Loads the symbol into the adapter's character set for the cell height in use.
void LoadNoticeGlyph();

// The desktop behind the menu and the modes: title bar with the date, the notice bar.
void DrawSplash();
