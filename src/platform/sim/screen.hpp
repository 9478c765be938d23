#pragma once
// The simulated video adapter: text memory at B800h (colour) and B000h (monochrome), the
// mode byte, the hardware cursor and its shape, the character height and loaded glyphs,
// the retrace waits, and the speaker. The visible 80 x 25 screen IS the first 4000 bytes of
// the active segment's memory (B000h when the mode is 7), one cell = character, attribute.
#include <stdint.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace sim {

struct Cell {
  uint8_t Character, Attribute;
};

struct ToneEvent {
  uint16_t Hertz;   // 0 = speaker off
  uint64_t AtMs;    // simulated ms since power-on
};

class TextScreen {
 public:
  static constexpr int kColumns = 80, kRows = 25;
  static constexpr size_t kSegmentBytes = 0x8000;

  TextScreen() { Reset(); }
  // Power-on state: mode 3, blank screen in 7 on 0, cursor at (1, 1), shape 6-7.
  void Reset();
  // int 10h 00h: sets the mode byte and clears the active memory.
  void SetMode(uint8_t mode);
  uint8_t Mode() const { return mode_; }
  void SetModeByte(uint8_t mode) { mode_ = mode; }  // test control: only the byte

  // Cells, 1-based column and row.
  Cell At(int column, int row) const;
  void Put(int column, int row, Cell cell);
  // Row `row` (1-25) as 80 code page 437 bytes.
  std::string Row(int row) const;
  std::vector<uint8_t> RowAttributes(int row) const;
  // All 25 rows framed, with row numbers and the cursor position, for failure messages.
  std::string Dump() const;
  void Fill(Cell cell);

  // Video memory as the platform stores and loads it. Other segments are counted, not kept.
  void Store(uint16_t segment, uint16_t offset, uint16_t word);
  uint16_t Load(uint16_t segment, uint16_t offset) const;
  uint32_t StrayWrites() const { return stray_writes_; }

  // Hardware cursor, 1-based.
  void SetCursor(int column, int row);
  int CursorColumn() const { return cursor_column_; }
  int CursorRow() const { return cursor_row_; }
  void SetCursorShape(uint16_t shape) { cursor_shape_ = shape; }
  uint16_t CursorShape() const { return cursor_shape_; }
  // Hidden when the start line has bit 5 set (20h, 20h).
  bool CursorHidden() const { return (cursor_shape_ & 0x2000) != 0; }

  void SetCharacterHeight(uint8_t h) { character_height_ = h; }
  uint8_t CharacterHeight() const { return character_height_; }
  void LoadGlyph(uint8_t code, const uint8_t* rows, uint8_t height);
  // Rows of a loaded glyph; empty when none was loaded for the code.
  std::vector<uint8_t> Glyph(uint8_t code) const;

  // Retrace waits (port 3DAh) and the interrupt flag they leave cleared.
  void CountRetraceWait() {
    ++retrace_waits_;
    interrupts_enabled_ = false;
  }
  void EnableInterrupts() { interrupts_enabled_ = true; }
  uint64_t RetraceWaits() const { return retrace_waits_; }
  bool InterruptsEnabled() const { return interrupts_enabled_; }

  // The speaker.
  void Tone(uint16_t hertz, uint64_t at_ms) { tones_.push_back({hertz, at_ms}); speaker_hz_ = hertz; }
  uint16_t SpeakerHertz() const { return speaker_hz_; }  // 0 = silent
  const std::vector<ToneEvent>& Tones() const { return tones_; }

 private:
  uint8_t* Memory(uint16_t segment);
  const uint8_t* Memory(uint16_t segment) const;
  const uint8_t* Active() const;

  std::array<uint8_t, kSegmentBytes> colour_{};
  std::array<uint8_t, kSegmentBytes> mono_{};
  uint8_t mode_ = 3;
  int cursor_column_ = 1, cursor_row_ = 1;
  uint16_t cursor_shape_ = 0x0607;
  uint8_t character_height_ = 16;
  std::map<uint8_t, std::vector<uint8_t>> glyphs_;
  uint64_t retrace_waits_ = 0;
  bool interrupts_enabled_ = true;
  uint32_t stray_writes_ = 0;
  uint16_t speaker_hz_ = 0;
  std::vector<ToneEvent> tones_;
};

}  // namespace sim
