/*
 * Models the text screen as two blocks of video memory, colour and monochrome, with the cursor,
 * glyphs and speaker state beside them. Programs write by segment and offset through Store and
 * Load, which reach either block whatever the mode. The cell methods count from 1 and work on the
 * block the mode selects, so Row, RowAttributes and Dump show what was stored there directly.
 */
#include "platform/sim/screen.hpp"

#include <cstdio>

#include "platform/platform.hpp"
#include "platform/sim/cp437.hpp"

namespace sim {

namespace {
// What the BIOS leaves after power-on and a mode set: blanks in light grey on black, the
// cursor an underline on lines 6-7.
constexpr Cell kBlankCell = {' ', 0x07};
constexpr uint16_t kUnderlineCursor = 0x0607;
}  // namespace

// Both blocks are zeroed, then the mode is set before Fill, because Put picks its block by the
// mode. Colour memory ends up blank, monochrome memory stays zero.
void TextScreen::Reset() {
  colour_.fill(0);
  mono_.fill(0);
  mode_ = kVideoModeColour80;
  Fill(kBlankCell);
  cursor_column_ = cursor_row_ = 1;
  cursor_shape_ = kUnderlineCursor;
  interrupts_enabled_ = true;
  speaker_hz_ = 0;
}

// The new mode must be in place before Fill, so that its own block is the one blanked. Going from
// colour to monochrome leaves the colour block as it was.
void TextScreen::SetMode(uint8_t mode) {
  mode_ = mode;
  Fill(kBlankCell);
  cursor_column_ = cursor_row_ = 1;
  cursor_shape_ = kUnderlineCursor;
}

uint8_t* TextScreen::Memory(uint16_t segment) {
  if (segment == kColourTextSegment) return colour_.data();
  if (segment == kMonoTextSegment) return mono_.data();
  return nullptr;
}

const uint8_t* TextScreen::Memory(uint16_t segment) const {
  if (segment == kColourTextSegment) return colour_.data();
  if (segment == kMonoTextSegment) return mono_.data();
  return nullptr;
}

const uint8_t* TextScreen::Active() const {
  return mode_ == kVideoModeMonochrome ? mono_.data() : colour_.data();
}

Cell TextScreen::At(int column, int row) const {
  if (column < 1 || column > kColumns || row < 1 || row > kRows) return {0, 0};
  // Two bytes a cell, character then attribute. With 80 columns, column 3 of row 2 lies at (80 +
  // 2) * 2 = 164.
  size_t at = static_cast<size_t>(((row - 1) * kColumns + (column - 1)) * 2);
  return {Active()[at], Active()[at + 1]};
}

void TextScreen::Put(int column, int row, Cell cell) {
  if (column < 1 || column > kColumns || row < 1 || row > kRows) return;
  uint8_t* memory = mode_ == kVideoModeMonochrome ? mono_.data() : colour_.data();
  size_t at = static_cast<size_t>(((row - 1) * kColumns + (column - 1)) * 2);
  memory[at] = cell.Character;
  memory[at + 1] = cell.Attribute;
}

// Gives the raw character codes, one byte a column; Dump is the one that converts them for
// display. A row off the screen yields zero bytes, not an empty string.
std::string TextScreen::Row(int row) const {
  std::string text;
  for (int x = 1; x <= kColumns; ++x) text += static_cast<char>(At(x, row).Character);
  return text;
}

std::vector<uint8_t> TextScreen::RowAttributes(int row) const {
  std::vector<uint8_t> attributes;
  for (int x = 1; x <= kColumns; ++x) attributes.push_back(At(x, row).Attribute);
  return attributes;
}

void TextScreen::Fill(Cell cell) {
  for (int y = 1; y <= kRows; ++y)
    for (int x = 1; x <= kColumns; ++x) Put(x, y, cell);
}

void TextScreen::Store(uint16_t segment, uint16_t offset, uint16_t word) {
  uint8_t* memory = Memory(segment);
  // A word needs both bytes inside the block, so one starting at the last byte is dropped whole
  // and counted.
  if (!memory || offset + 1u >= kSegmentBytes) {
    ++stray_writes_;
    return;
  }
  // Low byte first, as on the PC: 0x0741 puts 'A' in the character and 7 in the attribute.
  memory[offset] = static_cast<uint8_t>(word & 0xFF);
  memory[offset + 1] = static_cast<uint8_t>(word >> 8);
}

uint16_t TextScreen::Load(uint16_t segment, uint16_t offset) const {
  const uint8_t* memory = Memory(segment);
  if (!memory || offset + 1u >= kSegmentBytes) return 0xFFFF;  // open bus
  return static_cast<uint16_t>(memory[offset] | memory[offset + 1] << 8);
}

void TextScreen::SetCursor(int column, int row) {
  cursor_column_ = column;
  cursor_row_ = row;
}

void TextScreen::LoadGlyph(uint8_t code, const uint8_t* rows, uint8_t height) {
  // The rows are copied, so the caller's buffer may go afterwards; loading a code again replaces
  // its glyph.
  glyphs_[code] = std::vector<uint8_t>(rows, rows + height);
}

std::vector<uint8_t> TextScreen::Glyph(uint8_t code) const {
  auto it = glyphs_.find(code);
  // An empty result means no glyph was loaded for this code.
  return it == glyphs_.end() ? std::vector<uint8_t>() : it->second;
}

std::string TextScreen::Dump() const {
  std::string out = "     +" + std::string(kColumns, '-') + "+\n";
  for (int y = 1; y <= kRows; ++y) {
    char number[8];
    std::snprintf(number, sizeof number, "  %2d |", y);
    out += number;
    for (int x = 1; x <= kColumns; ++x) {
      out += Cp437Glyph(At(x, y).Character);
    }
    out += "|\n";
  }
  out += "     +" + std::string(kColumns, '-') + "+\n";
  char cursor[80];
  std::snprintf(cursor, sizeof cursor, "  cursor at column %d row %d, shape %04X, mode %d\n",
                cursor_column_, cursor_row_, cursor_shape_, mode_);
  out += cursor;
  return out;
}

}  // namespace sim
