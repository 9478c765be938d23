/*
 * Walks packed tables, where UnpackText returns the start of the next line, until a zero in place
 * of a row or column ends the table. Colours lines change the current colours, which stay changed
 * after the return. A window is its frame's bytes followed by such a table.
 */
#include "screen/page_line.hpp"

#include "platform/platform.hpp"
#include "screen/packed_text.hpp"
#include "screen/primitives.hpp"

void WritePackedPageText(const uint8_t* lines) {
  Text text;
  for (;;) {
    const uint8_t row = ReadPackedByte(lines);
    if (row == 0) return;
    lines = UnpackText(lines + 1, text);
    WriteAt(4, row, text);
  }
}

void WritePackedPlacedLines(const uint8_t* lines, uint8_t fg, uint8_t bg) {
  SetForeground(fg);
  SetBackground(bg);
  WritePackedPlacedLines(lines);
}

void WritePackedPlacedLines(const uint8_t* lines) {
  Text text;
  for (;;) {
    const uint8_t column = ReadPackedByte(lines);
    if (column == 0) return;
    const uint8_t row = ReadPackedByte(lines + 1);
    lines = UnpackText(lines + 2, text);
    if (column == kColoursColumn) {
      SetForeground(row & 0x0F);
      SetBackground(row >> 4);
      continue;
    }
    // An 11-character text starts at 40 - 5 = column 35.
    WriteAt(column == kCentredColumn ? static_cast<uint8_t>(40 - text.Length() / 2) : column, row,
            text);
  }
}

void DrawPackedWindow(const uint8_t* window) {
  uint8_t frame[sizeof(WindowFrame)];
  for (uint8_t i = 0; i < sizeof frame; ++i) frame[i] = ReadPackedByte(window + i);
  DrawFramedWindow(frame[0], frame[1], frame[2], frame[3], frame[4], frame[5]);
  WritePackedPlacedLines(window + sizeof frame, frame[4], frame[5]);
}
