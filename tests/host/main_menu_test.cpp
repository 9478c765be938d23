/*
 * Plays key scripts into the interactive program and reads the menu back from the simulated
 * screen. Unless a test leaves through the Exit item, its script runs out on purpose: the
 * simulation throws KeysExhausted at the next key wait, and the screen stays as the program last
 * drew it. The fixture's constructor queues the keys that lead to the menu, so a test adds its own
 * behind them, and a loop over cases has to clear and queue them again. The last test compares
 * whole screens with stored files instead of single cells.
 */
#include "driver/main_menu.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "driver/modes.hpp"
#include "sim_fixture.hpp"

namespace {

constexpr const char* kLabels[5] = {
    "     Read About The Program     ", " Detect For Year 2000 Problems ",
    " Install The Date Checker ", " Print The Single Page Manual", " Exit From The Program",
};
// Items stand on every second row from row 5: item n is on row 5 + 2 * (n - 1), which puts item 5
// on row 13.
constexpr int kLabelColumns[5] = {45, 46, 49, 46, 50};
constexpr const char* kHeadings[5] = {"Read About The Program", "Detect For Year 2000 Problems",
                                      "Install The Date Checker", "Print The Single Page Manual",
                                      "Exit From The Program"};
constexpr int kHeadingColumns[5] = {10, 7, 9, 7, 10};

class MainMenuTest : public SimTest {
 protected:
  MainMenuTest() { KeysToMenu(); }

  // The interactive run until the menu waits for a key the script does not have.
  void RunToKeyWait() { EXPECT_THROW(Run(""), sim::KeysExhausted) << Screen(); }
  std::string Text(int x, int y, size_t n) { return Row(y).substr(x - 1, n); }

  // The item whose row carries the bar (columns 45-76 light green on black), 0 if none or
  // several do.
  int BarItem() {
    int found = 0;
    for (int item = 1; item <= 5; ++item) {
      const int y = 5 + 2 * (item - 1);
      bool lit = true;
      // All 32 cells must have the bar's colours, so a bar drawn or removed in part does not count
      // as lit.
      for (int x = 45; x <= 76; ++x) lit = lit && AttributeAt(x, y) == 0x0A;
      if (lit) {
        if (found != 0) return 0;
        found = item;
      }
    }
    return found;
  }
  // The item whose heading the description panel shows, 0 if none.
  int DescribedItem() {
    for (int item = 1; item <= 5; ++item) {
      const std::string heading = kHeadings[item - 1];
      // Heading and underline must both match, since row 4 alone could be right while row 5 still
      // showed the underline of another item.
      if (Text(kHeadingColumns[item - 1], 4, heading.size()) == heading &&
          Text(kHeadingColumns[item - 1], 5, heading.size()) == std::string(heading.size(), '~'))
        return item;
    }
    return 0;
  }
};

TEST_F(MainMenuTest, StartUpEndsInTheMenuWithItemOneHighlighted) {
  RunToKeyWait();
  // The labels, the three windows over the desktop, the title bar and the notice bar left
  // by the splash, as the emulated PC shows them.
  EXPECT_TRUE(ScreenMatches("interactive_menu.txt"));
  EXPECT_EQ(BarItem(), 1) << Screen();
  EXPECT_EQ(DescribedItem(), 1) << Screen();
  for (int item = 2; item <= 5; ++item) {
    const int y = 5 + 2 * (item - 1);
    EXPECT_EQ(AttributeAt(kLabelColumns[item - 1], y), 0x20) << "item " << item;
  }
  EXPECT_EQ(AttributeAt(17, 21), 0x2E);
  // The mask keeps the background, here light grey, and leaves the text colour open.
  EXPECT_EQ(AttributeAt(1, 25) & 0xF0, 0x70);
  EXPECT_TRUE(machine.Screen().CursorHidden());
}

TEST_F(MainMenuTest, ItemOneShowsTheWebSiteBoxWithItsShadow) {
  RunToKeyWait();
  EXPECT_TRUE(ScreenMatches("interactive_menu.txt"));  // the box's two lines among them
  EXPECT_EQ(AttributeAt(11, 13), 0x1E);
  EXPECT_EQ(AttributeAt(12, 14), 0x1E);
  // The box covers columns 8 to 34 and rows 12 to 15. Its shadow is shifted by one cell both ways:
  // it starts at column 9 on row 16 and at row 13 in column 35. The cells (8,16) and (35,12)
  // therefore keep the panel's green.
  EXPECT_EQ(AttributeAt(8, 12) & 0xF0, 0x10);
  EXPECT_EQ(AttributeAt(34, 15) & 0xF0, 0x10);
  EXPECT_EQ(AttributeAt(9, 16) & 0xF0, 0x00) << "shadow below";
  EXPECT_EQ(AttributeAt(35, 13) & 0xF0, 0x00) << "shadow right";
  EXPECT_EQ(AttributeAt(8, 16) & 0xF0, 0x20);
  EXPECT_EQ(AttributeAt(35, 12) & 0xF0, 0x20);
}

TEST_F(MainMenuTest, TheBarWrapsAroundAtBothEnds) {
  struct Case {
    const char* What;
    std::function<void(sim::KeyScript&)> Keys;
    int Item;
  };
  // Each case starts on item 1. Six Downs pass 2, 3, 4, 5 and 1 and end on 2. P and H are the
  // characters whose codes equal the scan codes of Down (80) and Up (72), so "PPH" goes 1, 2, 3,
  // 2.
  const Case cases[] = {
      {"Up on item 1", [](sim::KeyScript& k) { k.Up(); }, 5},
      {"Down", [](sim::KeyScript& k) { k.Down(); }, 2},
      {"Down four times", [](sim::KeyScript& k) { k.Down().Down().Down().Down(); }, 5},
      {"Down on item 5", [](sim::KeyScript& k) { k.Up().Down(); }, 1},
      {"Up twice", [](sim::KeyScript& k) { k.Up().Up(); }, 4},
      {"Down six times",
       [](sim::KeyScript& k) { k.Down().Down().Down().Down().Down().Down(); }, 2},
      {"P and H as Down and Up", [](sim::KeyScript& k) { k.Type("PPH"); }, 2},
      {"other keys", [](sim::KeyScript& k) { k.Escape().Left().Right().Type("x").PageDown(); },
       1},
  };
  for (const Case& c : cases) {
    // The constructor has queued the way to the menu once already, and each run goes through
    // start-up again, so the script is built anew for each case.
    Keys().Clear();
    KeysToMenu();
    c.Keys(Keys());
    RunToKeyWait();
    EXPECT_EQ(BarItem(), c.Item) << c.What << Screen();
    EXPECT_EQ(DescribedItem(), c.Item) << c.What << Screen();
    // The rows the bar left take black on green again.
    for (int item = 1; item <= 5; ++item) {
      if (item == c.Item) continue;
      const int y = 5 + 2 * (item - 1);
      EXPECT_NE(AttributeAt(45, y), 0x0A) << c.What << ", item " << item;
    }
  }
}

TEST_F(MainMenuTest, EachMoveRedrawsTheWholeDescriptionPanel) {
  // Item 2 fills rows 6-16; item 3 stops at row 13; item 1's box covers rows 12-16.
  Keys().Down().Down();
  RunToKeyWait();
  ASSERT_EQ(DescribedItem(), 3) << Screen();
  // 37 cells are the inside of the panel, columns 3 to 39. Text left here would come from item 2,
  // which the bar passed on its way.
  for (int y = 14; y <= 16; ++y)
    EXPECT_EQ(Text(3, y, 37), std::string(37, ' ')) << "row " << y << Screen();
  // A blue or black background would be a remnant of item 1's box or its shadow.
  for (int y = 4; y <= 16; ++y)
    for (int x = 3; x <= 39; ++x) ASSERT_EQ(AttributeAt(x, y) & 0xF0, 0x20) << x << "," << y;
}

TEST_F(MainMenuTest, DescriptionsStayInsideTheirPanel) {
  for (int item = 1; item <= 5; ++item) {
    Keys().Clear();
    KeysToMenu();
    for (int i = 1; i < item; ++i) Keys().Down();
    RunToKeyWait();
    ASSERT_EQ(DescribedItem(), item) << Screen();
    for (int y = 4; y <= 16; ++y) {
      // Index 1 is column 2 and index 39 is column 40, the double vertical lines of the frame. A
      // description that is too wide would overwrite the right one, or the blank kept before it.
      EXPECT_EQ(uint8_t(Row(y)[1]), 0xBA) << "item " << item << ", row " << y;
      EXPECT_EQ(uint8_t(Row(y)[39]), 0xBA) << "item " << item << ", row " << y;
      EXPECT_EQ(Row(y)[38], ' ') << "item " << item << ", row " << y << Screen();
    }
  }
}

TEST_F(MainMenuTest, AfterAnActionReturnsTheMenuIsRedrawnWithTheBarOnItemOne) {
  struct Case {
    const char* What;
    std::function<void(sim::KeyScript&)> Keys;
  };
  // Two Ups from item 1 wrap to item 4, the manual. The printer is ready by default, so printing
  // asks for no key.
  const Case cases[] = {
      {"read about, Esc", [](sim::KeyScript& k) { k.Enter().PageDown().Escape(); }},
      {"print the manual", [](sim::KeyScript& k) { k.Up().Up().Enter(); }},
  };
  for (const Case& c : cases) {
    Keys().Clear();
    KeysToMenu();
    c.Keys(Keys());
    RunToKeyWait();
    EXPECT_EQ(BarItem(), 1) << c.What << Screen();
    EXPECT_EQ(DescribedItem(), 1) << c.What << Screen();
    // Label 1 is padded to 32 characters, the full width of the bar.
    EXPECT_EQ(Text(45, 5, 32), kLabels[0]) << c.What;
    EXPECT_EQ(uint8_t(Row(4)[0]), 0xB1) << c.What << ": the desktop is shaded afresh" << Screen();
  }
}

TEST_F(MainMenuTest, ExitEndsTheProgramInOrder) {
  // Up on item 1 wraps to item 5, the Exit item.
  Keys().Up().Enter();
  sim::RunResult run = Run("");
  ASSERT_EQ(run.Ended, sim::RunEnd::Exited) << run.Describe() << Screen();
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_FALSE(run.TimerLeftHooked);
  EXPECT_FALSE(machine.Screen().CursorHidden());
  for (int y = 1; y <= 25; ++y) {
    EXPECT_EQ(Row(y), std::string(80, ' ')) << "row " << y << Screen();
    EXPECT_EQ(AttributeAt(1, y), 0x07);
  }
}

// The key script the emulated PC replays (tests/dos/interactive.test.mjs): each step's
// screen is kept in tests/screens/ and both machines must show it.
class InteractiveScript : public ::testing::Test {
 protected:
  struct Step {
    const char* Screen;
    std::function<void(sim::KeyScript&)> Keys;  // the keys since the step before
  };
};

TEST_F(InteractiveScript, EachStepFromStartUpToTheMenuAndBackShowsItsScreen) {
  // The steps also show the pages wrapping: PageUp on the first page of the text gives page 5, and
  // PageDown there gives page 1. Two Ups from item 3 bring the bar to item 1 before Enter.
  const Step steps[] = {
      {"interactive_instructions.txt", [](sim::KeyScript&) {}},
      {"interactive_terms_page1.txt", [](sim::KeyScript& k) { k.Enter(); }},
      {"interactive_terms_page4.txt", [](sim::KeyScript& k) { k.PageDown().PageDown().PageDown(); }},
      {"interactive_terms_do_not_accept.txt", [](sim::KeyScript& k) { k.Right(); }},
      {"interactive_menu.txt", [](sim::KeyScript& k) { k.Left().Enter(); }},
      {"interactive_menu_item5.txt", [](sim::KeyScript& k) { k.Up(); }},
      {"interactive_menu_item3.txt", [](sim::KeyScript& k) { k.Up().Up(); }},
      {"interactive_read_about_page5.txt",
       [](sim::KeyScript& k) { k.Up().Up().Enter().PageUp(); }},
      {"interactive_read_about_page1.txt", [](sim::KeyScript& k) { k.PageDown(); }},
      {"interactive_menu_again.txt", [](sim::KeyScript& k) { k.Escape(); }},
  };
  // Keys pile up here from step to step, because each step replays everything from power-on.
  sim::KeyScript script;
  for (const Step& step : steps) {
    step.Keys(script);
    // Each step is a run of its own on a machine fresh from power-on, the keys so far typed.
    sim::Machine pc;
    // The machine gets a copy, so the run uses up its own keys and the script stays whole for the
    // next step.
    pc.Keys() = script;
    EXPECT_THROW(pc.Run(""), sim::KeysExhausted) << step.Screen;
    EXPECT_TRUE(snapshot::MatchesFile(pc.Screen(), step.Screen)) << step.Screen;
  }
  // The script ends at the Exit item.
  sim::Machine pc;
  // Escape has just brought the menu back with the bar on item 1, so one Up reaches Exit.
  pc.Keys() = script.Up().Enter();
  sim::RunResult run = pc.Run("");
  EXPECT_EQ(run.Ended, sim::RunEnd::Exited) << run.Describe() << snapshot::Dump(pc.Screen());
  EXPECT_EQ(run.ExitCode, 0);
}

}  // namespace
