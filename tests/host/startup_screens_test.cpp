#include "driver/splash.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <vector>

namespace {

// The symbol's eight rows, as the notice shows them in a cell of eight scan lines.
std::vector<uint8_t> GlyphRows(uint8_t height) {
  std::vector<uint8_t> rows(32, 0xEE);
  NoticeGlyphRows(height, rows.data());
  rows.resize(height);
  return rows;
}

TEST(NoticeGlyph, FillsAnEightLineCellWithTheSymbolAlone) {
  std::vector<uint8_t> symbol = GlyphRows(8);
  for (uint8_t row : symbol) EXPECT_NE(row, 0xEE);
  EXPECT_NE(symbol.front(), 0);
  EXPECT_NE(symbol.back(), 0);
}

TEST(NoticeGlyph, CentresTheSymbolInCellsOfEightToSixteenLines) {
  const std::vector<uint8_t> symbol = GlyphRows(8);
  struct Case {
    uint8_t Height, BlankAbove;
  };
  // (h - 8) / 2 blank rows above, rounded down; the rest below.
  const Case cases[] = {{8, 0}, {9, 0}, {10, 1}, {14, 3}, {15, 3}, {16, 4}};
  for (const Case& c : cases) {
    std::vector<uint8_t> expected(c.Height, 0);
    std::memcpy(&expected[c.BlankAbove], symbol.data(), 8);
    EXPECT_EQ(GlyphRows(c.Height), expected) << "cell height " << int(c.Height);
  }
}

TEST(NoticeGlyph, TakesTheSixteenRowBitmapWholeForAVgaCell) {
  std::vector<uint8_t> rows = GlyphRows(16);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rows[i], 0) << "row " << i;
  for (int i = 12; i < 16; ++i) EXPECT_EQ(rows[i], 0) << "row " << i;
}

TEST(NoticeGlyph, PadsCellsTallerThanTheBitmapWithBlankRows) {
  std::vector<uint8_t> rows = GlyphRows(20);
  const std::vector<uint8_t> symbol = GlyphRows(8);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(rows[i], 0) << "row " << i;
  EXPECT_EQ(std::vector<uint8_t>(rows.begin() + 6, rows.begin() + 14), symbol);
  for (int i = 14; i < 20; ++i) EXPECT_EQ(rows[i], 0) << "row " << i;
}

}  // namespace
