#pragma once
// One line of a paged document: the row it stands on and its text, from column 4.
#include <stddef.h>
#include <stdint.h>

struct PageLine {
  uint8_t Row;
  const char* Text;
};

struct PageText {
  const PageLine* Lines;
  uint8_t Count;
};

template <size_t N>
constexpr PageText Page(const PageLine (&lines)[N]) {
  return PageText{lines, static_cast<uint8_t>(N)};
}

// A line of fixed text at its own column and row (the longer texts of single screens), or
// centred on its row when its column is kCentredColumn.
constexpr uint8_t kCentredColumn = 255;
struct PlacedLine {
  uint8_t Column, Row;
  const char* Text;
};

// Writes a packed page's lines (see packed_text.hpp) from column 4 in the current colours.
void WritePackedPageText(const uint8_t* lines);
// Writes packed placed lines, [column][row][packed text] each, closed by a column of 0, in
// the current colours, or in the colours given.
void WritePackedPlacedLines(const uint8_t* lines);
void WritePackedPlacedLines(const uint8_t* lines, uint8_t fg, uint8_t bg);
