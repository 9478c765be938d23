// The text console: a window, a cursor and the current colours, written straight into
// text-mode video memory (B800h, or B000h on a monochrome adapter). The hardware cursor
// follows the console's cursor, so the video BIOS reads the cell under it.
#include "platform/common/internal.hpp"

namespace {

// The characters the console acts on instead of showing them.
constexpr char kBell = 7, kBackspace = 8, kLineFeed = 10, kCarriageReturn = 13;
// A cell's attribute: foreground, background and blink.
constexpr uint8_t kForegroundBits = 0x0F, kBackgroundBits = 0x70, kBlinkBit = 0x80;
// DOS's own light grey on black, the colours before the program sets any.
constexpr uint8_t kDosAttribute = 0x07;

struct Console {
  uint8_t x1 = 1, y1 = 1, x2 = 80, y2 = 25;  // window, full-screen coordinates
  uint8_t column = 1, row = 1;               // cursor, full-screen coordinates
  uint8_t attribute = kDosAttribute;
};
Console g_console;

uint16_t TextSegment() {
  return VideoMode() == kVideoModeMonochrome ? kMonoTextSegment : kColourTextSegment;
}

uint16_t CellOffset(uint8_t column, uint8_t row) {
  return static_cast<uint16_t>(((row - 1) * 80 + (column - 1)) * 2);
}

void PutCell(uint8_t column, uint8_t row, char c) {
  StoreVideoWord(TextSegment(), CellOffset(column, row),
                 static_cast<uint16_t>(g_console.attribute << 8 | static_cast<uint8_t>(c)));
}

uint16_t BlankCell() { return static_cast<uint16_t>(g_console.attribute << 8 | ' '); }

// Rows first to last of the window, blank in the current colours. A window as wide as the
// screen is one run of cells.
void BlankRows(uint8_t first, uint8_t last) {
  const uint16_t segment = TextSegment();
  const uint16_t width = static_cast<uint16_t>(g_console.x2 - g_console.x1 + 1);
  if (width == 80) {
    if (BlankRowsThroughBios(first, last, g_console.attribute)) return;
    FillVideoWords(segment, CellOffset(1, first), BlankCell(),
                   static_cast<uint16_t>((last - first + 1) * 80));
    return;
  }
  for (uint8_t y = first; y <= last; ++y)
    FillVideoWords(segment, CellOffset(g_console.x1, y), BlankCell(), width);
}

void ScrollWindowUp() {
  uint16_t segment = TextSegment();
  for (uint8_t y = g_console.y1; y < g_console.y2; ++y)
    for (uint8_t x = g_console.x1; x <= g_console.x2; ++x)
      StoreVideoWord(segment, CellOffset(x, y), LoadVideoWord(segment, CellOffset(x, y + 1)));
  BlankRows(g_console.y2, g_console.y2);
}

void LineFeed() {
  if (g_console.row < g_console.y2) {
    ++g_console.row;
  } else {
    ScrollWindowUp();
  }
}

void PutCharacter(char c) {
  switch (c) {
    case kBell:
      return;  // the program sounds its tones itself
    case kBackspace:
      if (g_console.column > g_console.x1) --g_console.column;
      return;
    case kLineFeed:
      LineFeed();
      return;
    case kCarriageReturn:
      g_console.column = g_console.x1;
      return;
    default:
      PutCell(g_console.column, g_console.row, c);
      if (g_console.column < g_console.x2) {
        ++g_console.column;
      } else {
        g_console.column = g_console.x1;
        LineFeed();
      }
  }
}

void SyncHardwareCursor() { SetHardwareCursor(g_console.column, g_console.row); }

}  // namespace

void ResetSharedPlatformState() {
  g_console = Console();
  SetExitAction(nullptr);
}

void InitConsole() {
  uint8_t mode = VideoMode();
  if (mode != kVideoModeGrey80 && mode != kVideoModeColour80 && mode != kVideoModeMonochrome) {
    SetVideoMode(kVideoModeColour80);
    mode = kVideoModeColour80;
  }
  g_console = Console();
  // BIOS cursor position of page 0: low byte column, high byte row, from 0.
  uint16_t position = ReadBiosWord(kBiosCursorPosition);
  g_console.column = static_cast<uint8_t>((position & 0xFF) + 1);
  g_console.row = static_cast<uint8_t>((position >> 8) + 1);
  if (g_console.column > 80) g_console.column = 80;
  if (g_console.row > 25) g_console.row = 25;
  uint16_t cell = LoadVideoWord(TextSegment(), CellOffset(g_console.column, g_console.row));
  g_console.attribute = static_cast<uint8_t>((cell >> 8) & (kBackgroundBits | kForegroundBits));
}

void SetTextWindow(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2) {
  g_console.x1 = x1;
  g_console.y1 = y1;
  g_console.x2 = x2;
  g_console.y2 = y2;
  g_console.column = x1;
  g_console.row = y1;
  SyncHardwareCursor();
}

void ClearTextWindow() {
  BlankRows(g_console.y1, g_console.y2);
  g_console.column = g_console.x1;
  g_console.row = g_console.y1;
  SyncHardwareCursor();
}

void PlaceCursor(uint8_t x, uint8_t y) {
  uint16_t column = g_console.x1 + x - 1;
  uint16_t row = g_console.y1 + y - 1;
  if (x < 1 || y < 1 || column > g_console.x2 || row > g_console.y2) return;
  g_console.column = static_cast<uint8_t>(column);
  g_console.row = static_cast<uint8_t>(row);
  SyncHardwareCursor();
}

uint8_t CursorColumn() { return static_cast<uint8_t>(g_console.column - g_console.x1 + 1); }
uint8_t CursorRow() { return static_cast<uint8_t>(g_console.row - g_console.y1 + 1); }

void WriteString(const Text& text) {
  for (uint8_t i = 0; i < text.Length(); ++i) PutCharacter(text[i]);
  SyncHardwareCursor();
}

void WriteString(const char* text) {
  while (*text) PutCharacter(*text++);
  SyncHardwareCursor();
}

void WriteChar(char c) {
  PutCharacter(c);
  SyncHardwareCursor();
}

void WriteLineEnd() {
  PutCharacter(kCarriageReturn);
  PutCharacter(kLineFeed);
  SyncHardwareCursor();
}

void SetForeground(uint8_t colour) {
  uint8_t a = g_console.attribute & kBackgroundBits;
  if (colour <= kForegroundBits) {
    a |= colour;
  } else {
    a |= static_cast<uint8_t>((colour & kForegroundBits) | kBlinkBit);
  }
  g_console.attribute = a;
}

void SetBackground(uint8_t colour) {
  g_console.attribute =
      static_cast<uint8_t>((g_console.attribute & (kBlinkBit | kForegroundBits)) |
                           ((colour & 0x07) << 4));
}

uint8_t CurrentAttribute() { return g_console.attribute; }
void SetCurrentAttribute(uint8_t attribute) { g_console.attribute = attribute; }
