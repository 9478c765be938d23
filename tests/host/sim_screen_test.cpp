// The simulated screen: video memory as the screen, the mode byte, the cursor, the BIOS
// data the console starts from, retrace waits, glyphs, and the snapshot helpers.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/platform.hpp"
#include "sim_fixture.hpp"

namespace {

// Checks the simulated screen from both sides: what the program writes inside machine.Call must
// show in the cells, cursor and mode the tests read, and cells the tests put must be seen by the
// program. Later tests turn the screen into snapshot text and compare it with strings or with
// files in the temporary directory. Screen positions count from 1, while video memory offsets and
// the BIOS cursor count from 0.
class SimScreenTest : public SimTest {};

TEST_F(SimScreenTest, VideoMemoryAtB800IsTheColourScreen) {
  (void)machine.Call([] {
    // The low byte of the word is the character and the high byte its attribute, so 0x1F41 is
    // 0x41, "A", in 0x1F.
    StoreVideoWord(kColourTextSegment, 0, 0x1F41);              // "A" white on blue, (1, 1)
    // 24 full rows and 79 cells come before the last one, at two bytes each: (1920 + 79) * 2 =
    // 3998.
    StoreVideoWord(kColourTextSegment, (24 * 80 + 79) * 2, 0x4EDB);  // (80, 25)
  });
  EXPECT_EQ(Row(1)[0], 'A');
  EXPECT_EQ(AttributeAt(1, 1), 0x1F);
  // Without the cast, 0xDB would be negative where char is signed and would not equal the int
  // 0xDB.
  EXPECT_EQ(static_cast<uint8_t>(Row(25)[79]), 0xDB);
  EXPECT_EQ(AttributeAt(80, 25), 0x4E);
}

TEST_F(SimScreenTest, InMode7TheScreenIsAtB000AndB800IsNotShown) {
  machine.Screen().SetMode(7);
  uint8_t mode = 0;
  (void)machine.Call([&mode] {
    // Each segment gets a letter of its own, X here and M at the mono one, so the row shows which
    // of the two is displayed.
    StoreVideoWord(kColourTextSegment, 0, 0x0758);
    StoreVideoWord(kMonoTextSegment, 0, 0x0F4D);
    mode = ReadBiosByte(kBiosVideoMode);
  });
  EXPECT_EQ(mode, 7);
  EXPECT_EQ(Row(1)[0], 'M');
}

TEST_F(SimScreenTest, TheConsoleStartsAtTheBiosCursorAndWritesThroughVideoMemory) {
  machine.Screen().SetCursor(5, 3);
  machine.Screen().Put(5, 3, {' ', 0x1E});
  (void)machine.Call([] {
    InitConsole();
    WriteString("Hi");
  });
  EXPECT_EQ(Row(3).substr(4, 2), "Hi");
  EXPECT_EQ(AttributeAt(5, 3), 0x1E) << "the colours under the cursor become the console's";
  EXPECT_EQ(machine.Screen().CursorColumn(), 7);
  uint16_t position = 0;
  uint8_t under_cursor = 0;
  // Writing "Hi" from column 5 has left the cursor at column 7, so this cell is the one
  // ReadCharAtCursor must return.
  machine.Screen().Put(7, 3, {'!', 0x07});
  (void)machine.Call([&] {
    position = ReadBiosWord(0x50);
    under_cursor = ReadCharAtCursor();
  });
  // The row is in the high byte and the column in the low one, both from 0: row 3 and column 7
  // give 2 and 6.
  EXPECT_EQ(position, (2 << 8) | 6);
  EXPECT_EQ(under_cursor, '!');
}

TEST_F(SimScreenTest, RetraceWaitsAreCountedAndLeaveInterruptsOffUntilEnabled) {
  uint64_t before = machine.Screen().RetraceWaits();
  (void)machine.Call([] { WaitForHorizontalRetrace(); });
  EXPECT_EQ(machine.Screen().RetraceWaits(), before + 1);
  // The interrupt state lasts from one Call to the next, which lets the test look at it in
  // between.
  EXPECT_FALSE(machine.Screen().InterruptsEnabled());
  (void)machine.Call([] { EnableInterrupts(); });
  EXPECT_TRUE(machine.Screen().InterruptsEnabled());
}

TEST_F(SimScreenTest, CursorShapeCharacterHeightAndGlyphsAreKeptForTests) {
  const uint8_t rows[16] = {0, 0, 0x18, 0x18, 0, 0x18, 0x18, 0x30, 0x60, 0xC6, 0xC6, 0x7C, 0, 0, 0, 0};
  uint8_t height = 0;
  machine.Screen().SetCharacterHeight(14);
  (void)machine.Call([&] {
    SetCursorShape(0x2020);
    height = CharacterHeight();
    LoadGlyph(0xA8, rows, 14);
  });
  EXPECT_EQ(height, 14);
  EXPECT_TRUE(machine.Screen().CursorHidden());
  // The glyph keeps just the 14 rows passed to LoadGlyph, though the array holds 16.
  EXPECT_EQ(machine.Screen().Glyph(0xA8), std::vector<uint8_t>(rows, rows + 14));
  EXPECT_TRUE(machine.Screen().Glyph(0xA9).empty());
}

TEST_F(SimScreenTest, SettingAVideoModeClearsTheScreen) {
  machine.Screen().Put(1, 1, {'x', 0x4F});
  uint8_t mode = 0;
  (void)machine.Call([&mode] {
    SetVideoMode(3);
    mode = VideoMode();
  });
  EXPECT_EQ(mode, 3);
  EXPECT_EQ(Row(1), std::string(80, ' '));
  EXPECT_EQ(AttributeAt(1, 1), 0x07);
}

TEST_F(SimScreenTest, ASnapshotInTheFileFormatMatchesItsOwnScreen) {
  machine.Screen().Put(1, 1, {0xC9, 0x1F});
  machine.Screen().Put(2, 1, {0xCD, 0x1F});
  machine.Screen().Put(3, 2, {'K', 0x4E});
  machine.Screen().Put(4, 2, {0x10, 0x4E});
  std::string file = snapshot::ToFileFormat(machine.Screen());
  // The snapshot is UTF-8 text with trailing blanks kept: two box characters and 78 spaces fill
  // the 80 columns.
  EXPECT_EQ(file.substr(0, file.find('\n')), "╔═" + std::string(78, ' '));
  EXPECT_TRUE(snapshot::MatchesText(machine.Screen(), file));
}

TEST_F(SimScreenTest, TheAsciiArtDumpDrawsFramesWithPlainCharacters) {
  const uint8_t frame[] = {0xC9, 0xCD, 0xBB, 0xBA, 0xB1, 0xBA, 0xC8, 0xCD, 0xBC};
  // The nine bytes are laid out as a 3 by 3 box; i = 5, for example, lands in column 3 of row 2.
  for (int i = 0; i < 9; ++i) machine.Screen().Put(1 + i % 3, 1 + i / 3, {frame[i], 0x1F});
  std::string art = snapshot::AsciiArt(machine.Screen());
  // The dump's first line is not a screen row, so the check starts after the first newline. The
  // leading "|" is the dump's own border, and the box follows it.
  EXPECT_EQ(art.substr(art.find('\n') + 1, 6), "|+-+  ");
  EXPECT_NE(art.find("||#|  "), std::string::npos) << art;
}

TEST_F(SimScreenTest, ASnapshotMismatchNamesTheRowAndShowsTheWholeScreen) {
  std::string text;
  for (int y = 1; y <= 25; ++y) text += (y == 3 ? "Hello" : "") + std::string("\n");
  machine.Screen().Put(1, 3, {'J', 0x07});
  ::testing::AssertionResult result = snapshot::MatchesText(machine.Screen(), text);
  ASSERT_FALSE(result);
  std::string message = result.message();
  EXPECT_NE(message.find("row 3 text"), std::string::npos) << message;
  EXPECT_NE(message.find("|Hello"), std::string::npos) << message;
  EXPECT_NE(message.find("cursor at column"), std::string::npos) << message;
}

TEST_F(SimScreenTest, AFileComparisonLeavesTheClocksCellsOutUnlessToldOtherwise) {
  for (int x = 72; x <= 79; ++x) machine.Screen().Put(x, 1, {'9', 0x70});
  std::string path = ::testing::TempDir() + "sim_snapshot_clock.txt";
  {
    std::ofstream out(path, std::ios::binary);
    // 25 empty lines stand for 25 blank rows. With no attribute block in the file, the 0x70 of the
    // cells put above is not compared.
    out << std::string(25, '\n');
  }
  EXPECT_TRUE(snapshot::MatchesFile(machine.Screen(), path));
  // An empty ignore list brings the same cells back into the comparison, and their nines no longer
  // match the blank row.
  EXPECT_FALSE(snapshot::MatchesFile(machine.Screen(), path, {}));
  std::remove(path.c_str());
}

TEST_F(SimScreenTest, AMissingExpectedFileFailsAndIsWrittenAsTextOnly) {
  machine.Screen().Put(1, 1, {0xCD, 0x1F});
  std::string path = ::testing::TempDir() + "sim_snapshot_new.txt";
  // A file left by an earlier run would be found by the first comparison, which then would not
  // fail as the test expects.
  std::remove(path.c_str());
  EXPECT_FALSE(snapshot::MatchesFile(machine.Screen(), path));
  std::ifstream in(path, std::ios::binary);
  std::stringstream written;
  written << in.rdbuf();
  EXPECT_EQ(written.str(), snapshot::ToTextFormat(machine.Screen()));
  EXPECT_EQ(written.str().substr(0, 3), "═");
  // The same comparison now passes, because the failed one above has written the file it reads.
  EXPECT_TRUE(snapshot::MatchesFile(machine.Screen(), path));
  std::remove(path.c_str());
}

TEST_F(SimScreenTest, ASnapshotChecksAttributesThroughItsLegendAndSkipsQuestionMarks) {
  machine.Screen().Put(1, 1, {'A', 0x1F});
  machine.Screen().Put(2, 1, {'B', 0x2F});
  std::string text = "AB\n" + std::string(24, '\n');
  std::string attributes = "--attributes--\nbw\n";
  for (int y = 2; y <= 25; ++y) attributes += std::string(80, 'n') + "\n";
  std::string legend = "--legend--\nb 1F\nw 2F\nn 07\n";
  EXPECT_TRUE(snapshot::MatchesText(machine.Screen(), text + attributes + legend));
  std::string wrong = "--attributes--\nbb\n";
  // A "?" accepts whatever attribute the cell has, so a mismatch can come from row 1 alone, where
  // the second "b" asks for 1F and the cell holds 2F.
  for (int y = 2; y <= 25; ++y) wrong += "?\n";
  ::testing::AssertionResult result = snapshot::MatchesText(machine.Screen(), text + wrong + legend);
  ASSERT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("row 1 attributes: col 2: expected 1F actual 2F"),
            std::string::npos)
      << result.message();
}

}  // namespace
