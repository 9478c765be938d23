#include "screen/splash.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "platform/platform.hpp"
#include "sim_fixture.hpp"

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

class StartupScreens : public SimTest {
 protected:
  // Runs the interactive mode until it waits for a key the script does not have.
  void RunToKeyWait() {
    EXPECT_THROW(Run(""), sim::KeysExhausted) << Screen();
  }
  std::string Text(int x, int y, size_t n) { return Row(y).substr(x - 1, n); }
};

TEST_F(StartupScreens, InstructionsShowTheDateTitleNotesAndPrompt) {
  Clock(2000, 1, 1, 9, 30);
  RunToKeyWait();
  EXPECT_TRUE(ScreenMatches("operating_instructions.txt"));
  // The file leaves the clock's cells out; they stand on the title bar's grey all the same.
  for (int x = snapshot::kClockCells.From; x <= snapshot::kClockCells.To; ++x)
    EXPECT_EQ(AttributeAt(x, 1) & 0xF0, 0x70) << "title bar, column " << x << Screen();
  EXPECT_TRUE(machine.Screen().CursorHidden());
}

TEST_F(StartupScreens, EscAtTheInstructionsEndsTheProgramWithItsMessage) {
  Keys().Escape();
  sim::RunResult run = Run("");
  ASSERT_EQ(run.Ended, sim::RunEnd::Exited) << run.Describe() << Screen();
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_FALSE(run.TimerLeftHooked);
  EXPECT_NE(machine.Tick().Handler, nullptr) << "the clock ran during the instructions";
  // The whole screen, the clock's cells included: the clock is off by now.
  EXPECT_TRUE(snapshot::MatchesFile(machine.Screen(), "instructions_aborted.txt", {}));
  EXPECT_FALSE(machine.Screen().CursorHidden());
  EXPECT_EQ(machine.Screen().CursorColumn(), 1);
  EXPECT_EQ(machine.Screen().CursorRow(), 5);
}

TEST_F(StartupScreens, AnyKeyButEscContinuesToTheTermsOfUse) {
  struct Case {
    const char* What;
    std::function<void(sim::KeyScript&)> Key;
    const char* PageShown;
  };
  const Case cases[] = {
      {"Enter", [](sim::KeyScript& k) { k.Enter(); }, " Page 1 of 4 "},
      {"space", [](sim::KeyScript& k) { k.Type(" "); }, " Page 1 of 4 "},
      {"a letter", [](sim::KeyScript& k) { k.Type("x"); }, " Page 1 of 4 "},
      {"Down", [](sim::KeyScript& k) { k.Down(); }, " Page 1 of 4 "},
      // PgDn's scan code waits for the terms, which turn to their second page at once.
      {"PgDn", [](sim::KeyScript& k) { k.PageDown(); }, " Page 2 of 4 "},
  };
  for (const Case& c : cases) {
    Keys().Clear();
    c.Key(Keys());
    RunToKeyWait();
    EXPECT_EQ(Text(27, 3, 27), " CUSTOMER SOFTWARE LICENCE ") << c.What << Screen();
    EXPECT_EQ(Text(3, 22, 13), c.PageShown) << c.What << Screen();
  }
}

TEST_F(StartupScreens, SplashShadesTheDesktopBetweenTheTitleBarAndTheNotice) {
  Clock(1999, 9, 22);
  machine.Screen().Fill({'#', 0x4F});
  uint8_t colours = 0;
  int cursor_column = 0, cursor_row = 0;
  sim::RunResult run = machine.Call([&] {
    PlaceCursor(5, 5);
    DrawSplash();
    colours = CurrentAttribute();
    cursor_column = machine.Screen().CursorColumn();
    cursor_row = machine.Screen().CursorRow();
  });
  ASSERT_EQ(run.Ended, sim::RunEnd::Returned) << run.Describe() << Screen();
  // The whole screen, the clock's cells included: no clock runs here.
  EXPECT_TRUE(snapshot::MatchesFile(machine.Screen(), "splash.txt", {}));
  EXPECT_EQ(colours, 0x70);
  // The date goes straight into video memory: the cursor last stood after the notice.
  EXPECT_EQ(cursor_row, 25);
  (void)cursor_column;
}

TEST_F(StartupScreens, SplashLoadsTheNoticeSymbolForTheCellHeightInUse) {
  const uint8_t heights[] = {16, 14, 8};
  for (uint8_t h : heights) {
    machine.Screen().SetCharacterHeight(h);
    sim::RunResult run = machine.Call([] { DrawSplash(); });
    ASSERT_EQ(run.Ended, sim::RunEnd::Returned) << run.Describe();
    std::vector<uint8_t> expected(h);
    NoticeGlyphRows(h, expected.data());
    EXPECT_EQ(machine.Screen().Glyph(0xA8), expected) << "cell height " << int(h);
  }
}

}  // namespace

// With standard input redirected (KARDOLEN < NUL) the interactive modes end at once with
// one line, before any screen or file is touched; the prompt follows on a line of its own.
TEST(RedirectedInput, EndsTheInteractiveModesAtOnceWithOneLine) {
  const char* const tails[] = {"", " Recover", " recover"};
  for (const char* tail : tails) {
    sim::Machine m;
    m.Disk().Put("AUTOEXEC.Y2K", kUserAutoexec);
    m.SetInputRedirected(true);
    const std::string before = m.Disk().Listing();
    m.Keys().Escape();
    sim::RunResult run = m.Run(tail);
    ASSERT_EQ(run.Ended, sim::RunEnd::Exited) << tail << run.Describe() << m.Screen().Dump();
    EXPECT_EQ(run.ExitCode, 0) << tail;
    EXPECT_FALSE(run.TimerLeftHooked) << tail;
    EXPECT_EQ(m.Keys().Remaining(), 1u) << tail << ": no key read";
    EXPECT_EQ(m.Screen().Row(1).substr(0, 46), "Cannot Run This Program With Redirected Input.")
        << tail << m.Screen().Dump();
    for (int y = 2; y <= 25; ++y) EXPECT_EQ(m.Screen().Row(y), std::string(80, ' ')) << tail;
    EXPECT_EQ(m.Screen().CursorRow(), 2) << tail;
    EXPECT_EQ(m.Screen().CursorColumn(), 1) << tail;
    EXPECT_EQ(m.Disk().Listing(), before) << tail;
  }
}
