/*
 * The tests drive text-mode drawing routines on a simulated PC and read the screen back cell by
 * cell. A test hands a lambda to Draw, which runs it on the fixture's machine and checks that it
 * returned; Char and Attr then fetch what it left at a column and row counted from 1. Cells stay
 * between Draw calls of one test, so a later call paints over an earlier picture. Cursor and
 * colour state is read inside the lambda and carried out by reference.
 */
#include "screen/primitives.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/platform.hpp"
#include "platform/sim/machine.hpp"

namespace {

class Primitives : public ::testing::Test {
 protected:
  // Runs `draw` as the program would, on a screen of blanks in 7 on 0.
  void Draw(const std::function<void()>& draw) {
    // ASSERT_EQ leaves Draw alone, not the test that called it, so the checks after a failed Draw
    // still run and report too.
    sim::RunResult r = m.Call(draw);
    ASSERT_EQ(r.Ended, sim::RunEnd::Returned) << r.Describe() << "\n" << m.Screen().Dump();
  }
  uint8_t Char(int x, int y) { return m.Screen().At(x, y).Character; }
  // Background in the high four bits, foreground in the low four: 14 on 4 reads as 0x4E.
  uint8_t Attr(int x, int y) { return m.Screen().At(x, y).Attribute; }
  // The first column of row y that is not a blank, from 1; 0 for a blank row.
  int FirstInk(int y) {
    std::string row = m.Screen().Row(y);
    size_t at = row.find_first_not_of(' ');
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
  }

  // A new fixture is built for each test, so a changed video mode or filled screen does not reach
  // the next one.
  sim::Machine m;
};

TEST_F(Primitives, WriteCentredStartsAtColumnFortyLessHalfTheLength) {
  struct Case {
    const char* Text;
    int FirstColumn, LastColumn;
  };
  // The start is 40 less half the length, rounded down: 16 characters start at 40 - 8 = 32 and end
  // at 47, 27 start at 40 - 13 = 27, and a single one stays at 40.
  const Case cases[] = {
      {"Retry     Cancel", 32, 47},
      {" CUSTOMER SOFTWARE LICENCE ", 27, 53},
      {"X", 40, 40},
      {"AB", 39, 40},
      {"ABC", 39, 41},
  };
  for (const Case& c : cases) {
    // Blank again for each case, or the longer text before would still colour the cell after a
    // shorter one.
    m.Screen().Fill({' ', 0x07});
    Draw([&] { WriteCentred(14, c.Text, 14, 4); });
    const std::string row = m.Screen().Row(14);
    EXPECT_EQ(row.substr(c.FirstColumn - 1, c.LastColumn - c.FirstColumn + 1), c.Text)
        << '"' << c.Text << '"' << "\n" << m.Screen().Dump();
    EXPECT_EQ(Attr(c.FirstColumn, 14), 0x4E) << c.Text;
    // The cell after the text still has the fill's colours, so the write adds no padding on the
    // right.
    EXPECT_EQ(Attr(c.LastColumn + 1, 14), 0x07) << c.Text;
  }
}

TEST_F(Primitives, WriteCentredLeavesItsColoursSet) {
  uint8_t after = 0;
  Draw([&] {
    WriteCentred(3, "abc", 14, 1);
    after = CurrentAttribute();
  });
  EXPECT_EQ(after, 0x1E);
}

TEST_F(Primitives, FramedWindowClearsFramesAndShadowsItsRectangle) {
  Draw([] { DrawFramedWindow(10, 20, 70, 22, 0, 10); });
  EXPECT_EQ(Char(10, 20), 0xC9);
  EXPECT_EQ(Char(70, 20), 0xBB);
  EXPECT_EQ(Char(10, 22), 0xC8);
  EXPECT_EQ(Char(70, 22), 0xBC);
  for (int x = 11; x <= 69; ++x) {
    EXPECT_EQ(Char(x, 20), 0xCD) << "top, column " << x;
    EXPECT_EQ(Char(x, 22), 0xCD) << "bottom, column " << x;
    EXPECT_EQ(Char(x, 21), ' ') << "inside, column " << x;
    // Background 10 needs the fourth background bit. The interior keeps it (10 * 16 + 0 = 0xA0),
    // while the frame drops it (10 - 8 = 2, giving 0x20).
    EXPECT_EQ(Attr(x, 21), 0xA0) << "inside, column " << x;
  }
  EXPECT_EQ(Char(10, 21), 0xBA);
  EXPECT_EQ(Char(70, 21), 0xBA);
  for (int x = 10; x <= 70; ++x) {
    EXPECT_EQ(Attr(x, 20), 0x20) << "frame, column " << x;
    EXPECT_EQ(Attr(x, 22), 0x20) << "frame, column " << x;
  }
  EXPECT_EQ(Attr(10, 21), 0x20);
  EXPECT_EQ(Attr(70, 21), 0x20);
  // The shadow: row 23 from column 11 to 71 and column 71 from row 21 to 23.
  for (int x = 11; x <= 71; ++x) EXPECT_EQ(Attr(x, 23), 0x08) << "shadow row, column " << x;
  for (int y = 21; y <= 23; ++y) EXPECT_EQ(Attr(71, y), 0x08) << "shadow column, row " << y;
  // The shadow is the rectangle moved one right and one down, so its lower left and upper right
  // neighbours stay as they were.
  EXPECT_EQ(Attr(10, 23), 0x07);
  EXPECT_EQ(Attr(72, 22), 0x07);
  EXPECT_EQ(Attr(71, 20), 0x07);
  EXPECT_EQ(Attr(9, 21), 0x07);
  EXPECT_EQ(Attr(40, 19), 0x07);
}

TEST_F(Primitives, FramedWindowGivesTheInteriorBitSevenOnlyForBackgroundsNineToFifteen) {
  struct Case {
    uint8_t Fg, Bg, Interior, Frame;
  };
  // With 14 on 12 the interior is 12 * 16 + 14 = 0xCE and the frame 4 * 16 + 14 = 0x4E.
  // Backgrounds below 8 have no bit to lose, so both columns agree.
  const Case cases[] = {
      {0, 10, 0xA0, 0x20}, {14, 12, 0xCE, 0x4E}, {14, 4, 0x4E, 0x4E},
      {14, 1, 0x1E, 0x1E}, {0, 2, 0x20, 0x20},   {2, 0, 0x02, 0x02},
  };
  for (const Case& c : cases) {
    uint8_t left_set = 0;
    Draw([&] {
      DrawFramedWindow(20, 5, 40, 9, c.Fg, c.Bg);
      left_set = CurrentAttribute();
    });
    EXPECT_EQ(Attr(30, 7), c.Interior) << int(c.Fg) << " on " << int(c.Bg);
    EXPECT_EQ(Attr(20, 5), c.Frame) << int(c.Fg) << " on " << int(c.Bg);
    EXPECT_EQ(Attr(30, 9), c.Frame) << int(c.Fg) << " on " << int(c.Bg);
    EXPECT_EQ(Attr(40, 7), c.Frame) << int(c.Fg) << " on " << int(c.Bg);
    // The interior's colours stay current, not the frame's, so text written next matches the
    // window's inside.
    EXPECT_EQ(left_set, c.Interior) << "current colours after " << int(c.Fg) << " on "
                                    << int(c.Bg);
  }
}

TEST_F(Primitives, ShadowOverTheDesktopShowsItsPatternDarkGreyOnBlackAndStaysSoWhenDrawnAgain) {
  Draw([] {
    FillDesktop();
    DrawFramedWindow(10, 5, 30, 9, 14, 1);
  });
  for (int x = 11; x <= 31; ++x) {
    EXPECT_EQ(Char(x, 10), 0xB1) << "column " << x;
    EXPECT_EQ(Attr(x, 10), 0x08) << "column " << x;
  }
  for (int y = 6; y <= 10; ++y) {
    EXPECT_EQ(Char(31, y), 0xB1) << "row " << y;
    EXPECT_EQ(Attr(31, y), 0x08) << "row " << y;
  }
  EXPECT_EQ(Attr(32, 8), 0x10);
  EXPECT_EQ(Attr(10, 10), 0x10);

  // No FillDesktop here: the shadow falls on cells already shadowed and must change neither their
  // pattern nor their colours.
  Draw([] { DrawFramedWindow(10, 5, 30, 9, 14, 1); });
  for (int x = 11; x <= 31; ++x) {
    EXPECT_EQ(Char(x, 10), 0xB1) << "again, column " << x;
    EXPECT_EQ(Attr(x, 10), 0x08) << "again, column " << x;
  }
}

TEST_F(Primitives, FillDesktopShadesRowsTwoToTwentyFourAndLeavesTheFirstAndLastRows) {
  // A character and colours the desktop does not use, so that untouched rows can be told from
  // painted ones.
  m.Screen().Fill({'#', 0x4F});
  Draw([] { FillDesktop(); });
  for (int y = 2; y <= 24; ++y)
    for (int x = 1; x <= 80; ++x) {
      // ASSERT stops at the first wrong cell instead of reporting up to 1840 of them.
      ASSERT_EQ(Char(x, y), 0xB1) << x << "," << y;
      ASSERT_EQ(Attr(x, y), 0x10) << x << "," << y;
    }
  for (int x = 1; x <= 80; ++x) {
    EXPECT_EQ(m.Screen().At(x, 1).Character, '#');
    EXPECT_EQ(Attr(x, 1), 0x4F);
    EXPECT_EQ(m.Screen().At(x, 25).Character, '#');
    EXPECT_EQ(Attr(x, 25), 0x4F);
  }
}

TEST_F(Primitives, ClearRegionBlanksTheRectangleInTheNewBackgroundKeepingForegroundAndBlink) {
  uint8_t after = 0;
  m.Screen().Fill({'#', 0x07});
  Draw([&] {
    SetForeground(30);  // 14 with blink
    ClearRegion(5, 3, 8, 4, 1);
    after = CurrentAttribute();
    WriteAt(1, 1, "x");  // the window is the whole screen again
  });
  for (int y = 3; y <= 4; ++y)
    for (int x = 5; x <= 8; ++x) {
      EXPECT_EQ(Char(x, y), ' ') << x << "," << y;
      // 0x9E is blink 0x80, plus the new background 1 * 16, plus the kept foreground 14.
      EXPECT_EQ(Attr(x, y), 0x9E) << x << "," << y;
    }
  EXPECT_EQ(Char(4, 3), '#');
  EXPECT_EQ(Char(9, 4), '#');
  EXPECT_EQ(Char(5, 5), '#');
  EXPECT_EQ(Char(1, 1), 'x');
  EXPECT_EQ(after, 0x9E);
}

TEST_F(Primitives, RecolourRunKeepsTheCharactersAndGivesThemTheCurrentColours) {
  Draw([] {
    WriteAt(3, 7, "Hello");
    SetForeground(10);
    SetBackground(0);
    // First column, last column, then row. Both ends are included, so of the word in columns 3 to
    // 7 just the outer letters keep 0x07.
    RecolourRun(4, 6, 7);
  });
  EXPECT_EQ(m.Screen().Row(7).substr(2, 5), "Hello");
  EXPECT_EQ(Attr(3, 7), 0x07);
  for (int x = 4; x <= 6; ++x) EXPECT_EQ(Attr(x, 7), 0x0A) << "column " << x;
  EXPECT_EQ(Attr(7, 7), 0x07);
}

TEST_F(Primitives, ChoiceBoxIsThreeRowsSplitAtColumnForty) {
  Draw([] {
    SetForeground(0);
    SetBackground(10);
    DrawChoiceBox(10, 19, 70, 21);
  });
  const std::string top = m.Screen().Row(19), middle = m.Screen().Row(20),
                    bottom = m.Screen().Row(21);
  // Column 10 is index 9, and 61 columns make 1 + 29 + 1 + 29 + 1, which puts the divider at
  // column 40.
  EXPECT_EQ(top.substr(9, 61),
            "\xDA" + std::string(29, '\xC4') + "\xC2" + std::string(29, '\xC4') + "\xBF");
  EXPECT_EQ(bottom.substr(9, 61),
            "\xC0" + std::string(29, '\xC4') + "\xC1" + std::string(29, '\xC4') + "\xD9");
  EXPECT_EQ(middle.substr(9, 61),
            "\xB3" + std::string(29, ' ') + "\xB3" + std::string(29, ' ') + "\xB3");
  EXPECT_EQ(Attr(10, 19), 0x20);
  EXPECT_EQ(Attr(40, 21), 0x20);
}

TEST_F(Primitives, MarkChoiceLightsOneCellAndUnmarkChoicePutsItBack) {
  Draw([] {
    SetForeground(0);
    SetBackground(10);
    DrawChoiceBox(10, 19, 70, 21);
    MarkChoice(2, 20);
  });
  // The marked cell turns to 10 on 0, between the divider and the right edge; unmarking must bring
  // back 0x20, the box's own attribute, not 0xA0.
  for (int x = 41; x <= 69; ++x) EXPECT_EQ(Attr(x, 20), 0x0A) << "column " << x;
  EXPECT_EQ(Attr(40, 20), 0x20);
  EXPECT_EQ(Attr(70, 20), 0x20);

  Draw([] {
    UnmarkChoice(2, 20);
    MarkChoice(1, 20);
  });
  for (int x = 11; x <= 39; ++x) EXPECT_EQ(Attr(x, 20), 0x0A) << "column " << x;
  for (int x = 41; x <= 69; ++x) EXPECT_EQ(Attr(x, 20), 0x20) << "column " << x;
  EXPECT_EQ(Char(40, 20), 0xB3);
}

TEST_F(Primitives, WriteDirectStoresCellsWithoutTouchingCursorOrColours) {
  uint8_t attribute = 0, column = 0, row = 0;
  Draw([&] {
    // A place the text does not reach, so a moved cursor would show.
    PlaceCursor(5, 5);
    WriteDirect(79, 3, "abc", 0, 7);
    attribute = CurrentAttribute();
    column = CursorColumn();
    row = CursorRow();
  });
  EXPECT_EQ(Char(79, 3), 'a');
  EXPECT_EQ(Char(80, 3), 'b');
  EXPECT_EQ(Char(1, 4), 'c');  // past column 80 it goes on in the next row
  EXPECT_EQ(Attr(79, 3), 0x70);
  EXPECT_EQ(Attr(1, 4), 0x70);
  EXPECT_EQ(attribute, 0x07);
  EXPECT_EQ(column, 5);
  EXPECT_EQ(row, 5);
}

TEST_F(Primitives, WriteDirectWaitsForARetraceBeforeEachCellOnAColourAdapterOnly) {
  // The counter keeps running, so differences are compared: four characters, four waits.
  const uint64_t before = m.Screen().RetraceWaits();
  Draw([] { WriteDirect(1, 2, "abcd", 14, 1); });
  EXPECT_EQ(m.Screen().RetraceWaits() - before, 4u);
  EXPECT_TRUE(m.Screen().InterruptsEnabled());

  // Mode 7 is the monochrome text mode, where no wait may be counted.
  m.Screen().SetMode(7);
  const uint64_t mono_before = m.Screen().RetraceWaits();
  Draw([] { WriteDirect(1, 2, "abcd", 7, 0); });
  EXPECT_EQ(m.Screen().RetraceWaits(), mono_before);
  EXPECT_EQ(m.Screen().Row(2).substr(0, 4), "abcd");  // the screen shown is B000h now
  // Row 2 starts 80 cells of 2 bytes into the segment, at 160. The word holds the attribute in its
  // high byte and the character in its low byte.
  EXPECT_EQ(m.Screen().Load(kMonoTextSegment, 160), 0x0700 | 'a');
  EXPECT_TRUE(m.Screen().InterruptsEnabled());
}

TEST_F(Primitives, EmptyTextsStoreNothingAndWriteAtOnlyMovesTheCursor) {
  m.Screen().Fill({'#', 0x1F});
  const uint64_t before = m.Screen().RetraceWaits();
  uint8_t column = 0, row = 0;
  Draw([&] {
    WriteDirect(1, 1, "", 0, 7);
    WriteAt(30, 12, "");
    column = CursorColumn();
    row = CursorRow();
  });
  // A cell stored by WriteDirect would have cost a wait in this colour mode.
  EXPECT_EQ(m.Screen().RetraceWaits(), before);
  EXPECT_EQ(Char(1, 1), '#');
  EXPECT_EQ(Attr(1, 1), 0x1F);
  EXPECT_EQ(Char(30, 12), '#');
  EXPECT_EQ(column, 30);
  EXPECT_EQ(row, 12);
}

TEST_F(Primitives, SetCursorVisibleShowsTheCursorOnlyForOne) {
  struct Case {
    uint8_t On;
    uint16_t Shape;
  };
  // The high byte is the cursor's first scan line and the low byte its last; bit 5 of the first,
  // as in 0x20, hides it. Values 2 and 255 show that nonzero is not enough.
  const Case cases[] = {{1, 0x0607}, {0, 0x2020}, {2, 0x2020}, {255, 0x2020}};
  for (const Case& c : cases) {
    Draw([&] { SetCursorVisible(c.On); });
    EXPECT_EQ(m.Screen().CursorShape(), c.Shape) << "SetCursorVisible(" << int(c.On) << ")";
  }
}

TEST_F(Primitives, IntToTextGivesPlainDecimalDigits) {
  struct Case {
    int16_t N;
    const char* Expected;
  };
  // -32768 has no positive counterpart in 16 bits, so a conversion that merely negates first would
  // fail on it; 0 must still give one digit.
  const Case cases[] = {{5, "5"}, {0, "0"}, {-12, "-12"}, {32767, "32767"}, {-32768, "-32768"}};
  for (const Case& c : cases) EXPECT_STREQ(IntToText(c.N).Chars(), c.Expected) << c.N;
}

}  // namespace
