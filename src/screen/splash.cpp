// The title screen: the shaded desktop between the title bar and the maker's notice. Later
// screens draw their windows over it.
#include "screen/splash.hpp"

#include "base/long_date.hpp"
#include "platform/platform.hpp"
#include "screen/colours.hpp"
#include "screen/packed_text.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"
#include "screen/splash_lines.hpp"

namespace {

// The code page has no copyright sign; the notice borrows code A8h and redefines it.
constexpr uint8_t kNoticeSymbolCode = 0xA8;
constexpr uint8_t kGlyphRows = 16;
constexpr uint8_t kSymbolFirstRow = 4;  // rows 4-11 from 0: the fifth to the twelfth
constexpr uint8_t kLongestCell = 32;
constexpr uint8_t kNoticeGlyph[kGlyphRows] = {
    0x00, 0x00, 0x00, 0x00,                          //
    0x3C, 0x42, 0x99, 0xA1, 0xA1, 0x99, 0x42, 0x3C,  // the copyright sign
    0x00, 0x00, 0x00, 0x00,                          //
};

constexpr char kProductName[] = "Kardolen";
constexpr char kVersion[] = "V1.02";

}  // namespace

void NoticeGlyphRows(uint8_t height, uint8_t* rows) {
  // The cell's first row lies (h - 8) / 2 rows, rounded down, above the symbol's first row.
  const int16_t lift = static_cast<int16_t>(height) - 8;
  const int16_t above = lift >= 0 ? lift / 2 : (lift - 1) / 2;
  const int16_t first = static_cast<int16_t>(kSymbolFirstRow - above);
  for (uint8_t i = 0; i < height && i < kLongestCell; ++i) {
    const int16_t source = static_cast<int16_t>(first + i);
    rows[i] = source >= 0 && source < kGlyphRows ? kNoticeGlyph[source] : 0;
  }
}

void LoadNoticeGlyph() {
  uint8_t height = CharacterHeight();
  if (height == 0) return;
  if (height > kLongestCell) height = kLongestCell;
  uint8_t rows[kLongestCell];
  NoticeGlyphRows(height, rows);
  LoadGlyph(kNoticeSymbolCode, rows, height);
}

void DrawSplash() {
  FillDesktop();
  ClearRegion(1, 1, 80, 1, kLightGrey);
  WriteDirect(2, 1, LongDate(), kBlack, kLightGrey);
  WriteAt(35, 1, kProductName);
  WriteAt(46, 1, kVersion);

  ClearRegion(1, 25, 80, 25, kLightGrey);
  SetForeground(kBlack);
  SetBackground(kLightGrey);
  LoadNoticeGlyph();
  WritePackedPlacedLines(kPackedNotice, kBlack, kLightGrey);  // texts: splash_lines.hpp
}
