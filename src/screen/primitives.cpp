/*
 * Draws text, frames and choice boxes by two routes. One goes through the cursor and uses the
 * current colours and text window; the other stores cells straight into video memory with the
 * colours it is given. Functions that narrow the text window widen it to the full screen before
 * they return, because the cursor route counts on full-screen coordinates. Colours are not put
 * back in general, so callers must know what a primitive leaves set.
 */
#include "screen/primitives.hpp"

#include "platform/platform.hpp"
#include "screen/colours.hpp"

namespace {

// Code page 437 characters of frames, boxes and the desktop.
constexpr char kDoubleTopLeft = '\xC9', kDoubleTopRight = '\xBB';
constexpr char kDoubleBottomLeft = '\xC8', kDoubleBottomRight = '\xBC';
constexpr char kDoubleHorizontal = '\xCD', kDoubleVertical = '\xBA';
// A double frame's rows: left, between (0: left as it is), right.
constexpr char kTopRow[] = {kDoubleTopLeft, kDoubleHorizontal, kDoubleTopRight};
constexpr char kSideRow[] = {kDoubleVertical, 0, kDoubleVertical};
constexpr char kBottomRow[] = {kDoubleBottomLeft, kDoubleHorizontal, kDoubleBottomRight};
constexpr char kSingleTopLeft = '\xDA', kSingleTopRight = '\xBF';
constexpr char kSingleBottomLeft = '\xC0', kSingleBottomRight = '\xD9';
constexpr char kSingleHorizontal = '\xC4', kSingleVertical = '\xB3';
constexpr char kSingleTeeTop = '\xC2', kSingleTeeBottom = '\xC1';
constexpr char kDesktopPattern = '\xB1';

// Cursor shapes (start line << 8 | end line): the usual underline, and none.
constexpr uint16_t kCursorUnderline = 0x0607;
// Bit 5 of the start line (20h) turns the cursor off.
constexpr uint16_t kCursorHidden = 0x2020;

void WriteDirectChars(uint8_t x, uint8_t y, const char* chars, uint16_t count, uint8_t fg,
                      uint8_t bg) {
  const bool monochrome = VideoMode() == kVideoModeMonochrome;
  const uint16_t segment = monochrome ? kMonoTextSegment : kColourTextSegment;
  // The attribute byte holds the background above the foreground: background 1 with foreground 14
  // gives 16 + 14 = 1Eh.
  const uint16_t attribute = static_cast<uint8_t>(16 * bg + fg);
  // A cell takes two bytes and a row 80 cells, both counted from 1 here: column 10 of row 2 lies
  // at (80 + 9) * 2 = 178.
  uint16_t offset = static_cast<uint16_t>(((y - 1) * 80 + (x - 1)) * 2);
  for (uint16_t i = 0; i < count; ++i, offset += 2) {
    // Waiting for the retrace keeps colour adapters of the CGA kind from showing snow while their
    // memory is written; the monochrome segment is written without it.
    if (!monochrome) WaitForHorizontalRetrace();
    StoreVideoWord(segment, offset,
                   static_cast<uint16_t>(attribute << 8 | static_cast<uint8_t>(chars[i])));
    EnableInterrupts();
  }
}

void WriteDirectChar(uint8_t x, uint8_t y, char c, uint8_t fg, uint8_t bg) {
  WriteDirectChars(x, y, &c, 1, fg, bg);
}

void WriteCharAt(uint8_t x, uint8_t y, char c) {
  PlaceCursor(x, y);
  WriteChar(c);
}

// The shadow lies one row below and one column right of the window and keeps the characters under
// it, changing just their colours. A window of 2,3 to 78,22 shades columns 3-79 of row 23 and rows
// 4-23 of column 79. The caller's colours are set again at the end.
void DrawShadow(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t fg, uint8_t bg) {
  SetTextWindow(1, 1, 80, 25);
  SetForeground(kDarkGrey);
  SetBackground(kBlack);
  RecolourRun(static_cast<uint8_t>(x1 + 1), static_cast<uint8_t>(x2 + 1),
              static_cast<uint8_t>(y2 + 1));
  for (uint8_t y = static_cast<uint8_t>(y1 + 1); y <= y2 + 1; ++y)
    RecolourRun(static_cast<uint8_t>(x2 + 1), static_cast<uint8_t>(x2 + 1), y);
  SetForeground(fg);
  SetBackground(bg);
}

}  // namespace

void WriteAt(uint8_t x, uint8_t y, const Text& text) {
  PlaceCursor(x, y);
  WriteString(text);
}

void WriteAt(uint8_t x, uint8_t y, const char* text) {
  PlaceCursor(x, y);
  WriteString(text);
}

void WriteCentred(uint8_t y, const Text& text, uint8_t fg, uint8_t bg) {
  SetForeground(fg);
  SetBackground(bg);
  // A 20-character text starts at column 30. Up to 79 characters the column stays at 1 or more.
  WriteAt(static_cast<uint8_t>(40 - text.Length() / 2), y, text);
}

void WriteCentred(uint8_t y, const char* text, uint8_t fg, uint8_t bg) {
  WriteCentred(y, Text(text), fg, bg);
}

// Leaves `bg` as the current background and the foreground untouched, so text written next stands
// on the cleared colour.
void ClearRegion(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t bg) {
  SetBackground(bg);
  SetTextWindow(x1, y1, x2, y2);
  ClearTextWindow();
  SetTextWindow(1, 1, 80, 25);
}

// Clears the inside through a text window of the frame's size, then stores the frame directly and
// shades the edge. On return the frame's colours are current, blink included, so callers with
// lines to write set their own.
void DrawFramedWindow(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t fg, uint8_t bg) {
  SetTextWindow(x1, y1, x2, y2);
  SetBackground(bg);
  // Backgrounds from light blue up take the cell's blink bit (see colours.hpp).
  const uint8_t frame_fg = bg > kDarkGrey ? static_cast<uint8_t>(fg + kBlink) : fg;
  SetForeground(frame_fg);
  ClearTextWindow();

  // Row by row: the corners with the line between them at the top and the bottom, the
  // two sides alone in between.
  for (uint8_t y = y1; y <= y2; ++y) {
    // The sides' middle entry is 0, so the cleared inside is not written a second time.
    const char* row = y == y1 ? kTopRow : y == y2 ? kBottomRow : kSideRow;
    WriteDirectChar(x1, y, row[0], frame_fg, bg);
    if (row[1] != 0)
      for (uint8_t x = static_cast<uint8_t>(x1 + 1); x < x2; ++x)
        WriteDirectChar(x, y, row[1], frame_fg, bg);
    WriteDirectChar(x2, y, row[2], frame_fg, bg);
  }

  DrawShadow(x1, y1, x2, y2, frame_fg, bg);
  SetTextWindow(1, 1, 80, 25);
}

void WriteDirect(uint8_t x, uint8_t y, const Text& text, uint8_t fg, uint8_t bg) {
  WriteDirectChars(x, y, text.Chars(), text.Length(), fg, bg);
}

void WriteDirect(uint8_t x, uint8_t y, const char* text, uint8_t fg, uint8_t bg) {
  WriteDirectChars(x, y, text, CStringLength(text), fg, bg);
}

// Writes each character back over itself in the current colours, so set those first. The cursor is
// placed anew for each cell because writing moves it. Nothing happens when x1 is beyond x2.
void RecolourRun(uint8_t x1, uint8_t x2, uint8_t y) {
  for (uint8_t x = x1; x <= x2; ++x) {
    PlaceCursor(x, y);
    char c = static_cast<char>(ReadCharAtCursor());
    WriteChar(c);
  }
}

// Any value but 1 hides the cursor.
void SetCursorVisible(uint8_t on) { SetCursorShape(on == 1 ? kCursorUnderline : kCursorHidden); }

void ClearScreenForDos() {
  SetForeground(kLightGrey);
  SetBackground(kBlack);
  SetTextWindow(1, 1, 80, 25);
  ClearTextWindow();
}

// Rows 1 and 25 are left out; the splash fills them with its bars.
void FillDesktop() {
  SetForeground(kBlack);
  SetBackground(kBlue);
  for (uint8_t x = 1; x <= 80; ++x)
    for (uint8_t y = 2; y <= 24; ++y) WriteCharAt(x, y, kDesktopPattern);
}

// Corners and tees overwrite the plain lines drawn first, so the order matters. Sides and divider
// are one row high, which fits a box with y2 = y1 + 2, and the divider is fixed at column 40.
void DrawChoiceBox(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2) {
  for (uint8_t x = x1; x <= x2; ++x) {
    WriteCharAt(x, y1, kSingleHorizontal);
    WriteCharAt(x, y2, kSingleHorizontal);
  }
  WriteCharAt(x1, y1, kSingleTopLeft);
  WriteCharAt(x1, y2, kSingleBottomLeft);
  WriteCharAt(x2, y1, kSingleTopRight);
  WriteCharAt(x2, y2, kSingleBottomRight);
  WriteCharAt(x1, static_cast<uint8_t>(y1 + 1), kSingleVertical);
  WriteCharAt(x2, static_cast<uint8_t>(y1 + 1), kSingleVertical);
  WriteCharAt(40, y1, kSingleTeeTop);
  WriteCharAt(40, y2, kSingleTeeBottom);
  WriteCharAt(40, static_cast<uint8_t>(y1 + 1), kSingleVertical);
}

namespace {
// The halves are the inside of a box from column 10 to 70, so its borders and the divider at 40
// keep their colours. Any value but 1 means the right half.
void RecolourChoice(uint8_t which, uint8_t y) {
  if (which == 1) {
    RecolourRun(11, 39, y);
  } else {
    RecolourRun(41, 69, y);
  }
}
}  // namespace

// Swaps the two colours UnmarkChoice uses; both leave their pair current.
void MarkChoice(uint8_t which, uint8_t y) {
  SetForeground(kLightGreen);
  SetBackground(kBlack);
  RecolourChoice(which, y);
}

void UnmarkChoice(uint8_t which, uint8_t y) {
  SetForeground(kBlack);
  SetBackground(kLightGreen);
  RecolourChoice(which, y);
}

Text IntToText(int16_t n) {
  Text text;
  AppendDecimal(text, n);
  return text;
}
