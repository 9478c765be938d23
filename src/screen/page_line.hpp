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
// A line whose column is kColoursColumn writes nothing: its row holds the colours the
// lines after it take, the foreground in the low four bits.
constexpr uint8_t kColoursColumn = 254;
struct PlacedLine {
  uint8_t Column, Row;
  const char* Text;
};
constexpr uint8_t Colours(uint8_t fg, uint8_t bg) { return static_cast<uint8_t>(fg | bg << 4); }
constexpr PlacedLine ColoursLine(uint8_t fg, uint8_t bg) {
  return PlacedLine{kColoursColumn, Colours(fg, bg), ""};
}

// A framed window (DrawFramedWindow) and its lines, in the window's colours unless a
// colours line says otherwise: one table draws it. Packed as the frame's six bytes, then
// the packed placed lines.
struct WindowFrame {
  uint8_t Left, Top, Right, Bottom, Fg, Bg;
};

// Writes a packed page's lines (see packed_text.hpp) from column 4 in the current colours.
void WritePackedPageText(const uint8_t* lines);
// Writes packed placed lines, [column][row][packed text] each, closed by a column of 0, in
// the current colours, or in the colours given.
void WritePackedPlacedLines(const uint8_t* lines);
void WritePackedPlacedLines(const uint8_t* lines, uint8_t fg, uint8_t bg);
// Draws a packed window: its frame, then its lines.
void DrawPackedWindow(const uint8_t* window);
