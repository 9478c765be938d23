/*
 * Drives the read-about pager and the terms-of-use pager on the simulated PC with scripted keys,
 * then compares characters and colour attributes on the 80 by 25 screen with what a user should
 * see. A test fills the key script first, then runs a pager through one of the fixture's two
 * helpers: one for runs that return or exit, the other for runs that stop when the script is
 * empty. The screen outlives the run, so the checks read it afterwards. Tests that loop over
 * several key sequences clear or restore the script between runs, because a run uses up its keys.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/program_state.hpp"
#include "driver/contact_lines.hpp"
#include "platform/platform.hpp"
#include "screen/clock.hpp"
#include "screen/read_about_pager.hpp"
#include "screen/terms_pager.hpp"
#include "sim_fixture.hpp"

namespace {

class PagedDocuments : public SimTest {
 protected:
  // Runs a pager as the program does: the state of a fresh run, the clock on, the cursor
  // hidden.
  sim::RunResult Page(const std::function<void()>& pager) {
    // The order matters: the state record is replaced before SetContactLines, since replacing it
    // afterwards would discard the contact lines that the page five test reads back from
    // ProgramState. The last SwitchClock is reached only when the pager returns, not when it runs
    // out of keys or ends the program.
    return machine.Call([&] {
      ProgramState = ProgramStateRecord();
      ResetClockState();
      SetContactLines();
      SwitchClock("ON");
      pager();
      SwitchClock("OFF");
    });
  }
  // The same, until the pager waits for a key the script does not have.
  void PageToKeyWait(const std::function<void()>& pager) {
    // A pager that returns or exits early fails here, because no exception reaches the
    // expectation. The failure is not fatal, so the caller's own screen checks still run and show
    // where the pager was.
    EXPECT_THROW(Page(pager), sim::KeysExhausted) << Screen();
  }
  // Columns count from 1 as on the PC, while the row string counts from 0: Text(65, 4, 11) takes
  // indexes 64 to 74. x must be at least 1. Direct uses of Row(y)[i] elsewhere therefore look at
  // column i + 1.
  std::string Text(int x, int y, size_t n) { return Row(y).substr(x - 1, n); }
  std::string PageNumberOfReadAbout() { return Text(65, 4, 11); }
  std::string PageNumberOfTerms() { return Text(3, 22, 13); }
  bool ShowsChoice() {
    // Index 9 is column 10, where 0xDA is the top left corner of a single-line box in code page
    // 437. The cast is needed because a signed char would hold a negative number and never equal
    // 0xDA.
    return Text(20, 20, 6) == "Accept" && Text(50, 20, 13) == "Do Not Accept" &&
           uint8_t(Row(19)[9]) == 0xDA;
  }
  // Which choice cell is lit: 1, 2, or 0 when neither or both.
  int MarkedChoice() {
    // Both ends of a cell must be bright green on black, so a cell lit over part of its width does
    // not count as lit.
    const bool first = AttributeAt(11, 20) == 0x0A && AttributeAt(39, 20) == 0x0A;
    const bool second = AttributeAt(41, 20) == 0x0A && AttributeAt(69, 20) == 0x0A;
    if (first == second) return 0;
    return first ? 1 : 2;
  }
};

// ---------------------------------------------------------------- read-about pages

TEST_F(PagedDocuments, ReadAboutOpensOnPageOneWithItsHeadingAndKeyHints) {
  PageToKeyWait(ReadAboutPager);
  EXPECT_EQ(Text(4, 4, 22), "Read About The Program") << Screen();
  // The trailing blank proves that the underline stops after 22 characters, the length of the
  // heading.
  EXPECT_EQ(Text(4, 5, 23), std::string(22, '~') + " ");
  EXPECT_EQ(PageNumberOfReadAbout(), "Page 1 Of 5") << Screen();
  EXPECT_EQ(Text(4, 22, 31), " Use PgUp / PgDn To View Pages ");
  EXPECT_EQ(Text(50, 22, 27), " Use ESC To Return To Menu ");
  EXPECT_EQ(AttributeAt(5, 22), 0x21) << "blue on green over the frame";
  EXPECT_EQ(AttributeAt(51, 22), 0x21);
  EXPECT_EQ(AttributeAt(4, 4), 0x20);
  EXPECT_EQ(AttributeAt(70, 4), 0x20);
  EXPECT_NE(Row(6)[3], ' ') << "page 1's text starts on row 6" << Screen();
  EXPECT_NE(Row(19)[3], ' ') << "and ends on row 19" << Screen();
  EXPECT_EQ(Text(3, 20, 75), std::string(75, ' '));
}

TEST_F(PagedDocuments, ReadAboutWrapsAtBothEndsAndNumbersEachPage) {
  struct Step {
    const char* Key;
    const char* Shown;
  };
  const Step steps[] = {{"PgUp", "Page 5 Of 5"}, {"PgDn", "Page 1 Of 5"}, {"PgDn", "Page 2 Of 5"},
                        {"PgDn", "Page 3 Of 5"}, {"PgDn", "Page 4 Of 5"}, {"PgDn", "Page 5 Of 5"},
                        {"PgDn", "Page 1 Of 5"}, {"I", "Page 5 Of 5"},    {"I", "Page 4 Of 5"},
                        {"Q", "Page 5 Of 5"}};
  std::string keys_so_far;
  for (const Step& step : steps) {
    // The keys are compared as std::string because == on two const char pointers would compare
    // addresses, not text.
    if (std::string(step.Key) == "PgUp") Keys().PageUp();
    if (std::string(step.Key) == "PgDn") Keys().PageDown();
    if (std::string(step.Key) == "I" || std::string(step.Key) == "Q") Keys().Type(step.Key);
    keys_so_far += std::string(step.Key) + " ";
    // Each step replays the keys so far on a fresh run and looks at where they lead.
    sim::KeyScript script = Keys();
    PageToKeyWait(ReadAboutPager);
    EXPECT_EQ(PageNumberOfReadAbout(), step.Shown) << "after " << keys_so_far << Screen();
    // The run has consumed the script, so the copy taken before it is put back for the next step
    // to extend. Without this the fourth step would play a lone PgDn and show page 2 instead of
    // page 3.
    Keys() = script;
  }
}

TEST_F(PagedDocuments, ReadAboutPageFiveShowsTheContactBlock) {
  // One PgUp from page 1 wraps to page 5.
  Keys().PageUp();
  PageToKeyWait(ReadAboutPager);
  EXPECT_EQ(Text(4, 9, 73),
            "Any comments  or suggestions can be made to us at the address shown below")
      << Screen();
  // The box's double-line corners stand at column 15, row 10 and column 65, row 17, which leaves
  // rows 11 to 16 for the six contact lines. The shadow falls one cell to the right and one row
  // below.
  EXPECT_EQ(uint8_t(Row(10)[14]), 0xC9) << Screen();
  EXPECT_EQ(uint8_t(Row(17)[64]), 0xBC);
  EXPECT_EQ(AttributeAt(15, 10), 0x1E);
  EXPECT_EQ(AttributeAt(40, 11), 0x1E);
  EXPECT_EQ(AttributeAt(16, 18), 0x08) << "the box's shadow";
  EXPECT_EQ(AttributeAt(66, 11), 0x08) << "the box's shadow";
  for (int i = 0; i < 6; ++i) {
    const std::string line = ProgramState.ContactLines[i];
    // Centres on column 40: a line of 20 characters starts at column 30 and ends at 49. An empty
    // line gives column 40, where the text check passes trivially and the colour is still checked.
    const int column = 40 - static_cast<int>(line.size()) / 2;
    EXPECT_EQ(Text(column, 11 + i, line.size()), line) << "contact line " << i + 1 << Screen();
    EXPECT_EQ(AttributeAt(column, 11 + i), 0x1E) << "contact line " << i + 1;
  }
  // Entries 6 to 8 stand below the box in the page's own black on green, not in the box's yellow
  // on blue.
  const std::string phone = ProgramState.ContactLines[6];
  const std::string fax = ProgramState.ContactLines[7];
  const std::string mail = ProgramState.ContactLines[8];
  EXPECT_EQ(Text(10, 19, phone.size()), phone);
  EXPECT_EQ(Text(45, 19, fax.size()), fax);
  EXPECT_EQ(Text(40 - int(mail.size()) / 2, 20, mail.size()), mail);
  EXPECT_EQ(AttributeAt(10, 19), 0x20);
  EXPECT_EQ(AttributeAt(40, 20), 0x20);
}

TEST_F(PagedDocuments, LeavingPageFiveClearsTheContactBoxAndItsShadow) {
  Keys().PageUp().PageDown();
  PageToKeyWait(ReadAboutPager);
  ASSERT_EQ(PageNumberOfReadAbout(), "Page 1 Of 5");
  for (int y = 10; y <= 18; ++y)
    for (int x = 3; x <= 77; ++x) {
      const uint8_t a = AttributeAt(x, y);
      // 0xA0 is black on green with the blink bit set. It is accepted only under a space, where
      // there is no character to blink.
      ASSERT_TRUE(a == 0x20 || (a == 0xA0 && Row(y)[x - 1] == ' '))
          << x << "," << y << " has attribute " << int(a) << Screen();
      // 0xCD is the double horizontal line of the box's top and bottom edges.
      ASSERT_NE(uint8_t(Row(y)[x - 1]), 0xCD) << x << "," << y << Screen();
    }
  // Clearing the box must stop short of the window's right frame at column 78.
  for (int y = 4; y <= 21; ++y) EXPECT_EQ(uint8_t(Row(y)[77]), 0xBA) << "right frame, row " << y;
}

TEST_F(PagedDocuments, ReadAboutIgnoresOtherKeysAndReturnsAtEscape) {
  Keys().Enter().Left().Type("x").Down().Escape();
  sim::RunResult run = Page(ReadAboutPager);
  EXPECT_EQ(run.Ended, sim::RunEnd::Returned) << run.Describe() << Screen();
  EXPECT_EQ(PageNumberOfReadAbout(), "Page 1 Of 5");
  // An empty script shows that the pager read past the four ignored keys and that Escape, the last
  // one, ended it.
  EXPECT_EQ(Keys().Remaining(), 0u);
}

TEST_F(PagedDocuments, EveryReadAboutPageKeepsItsTextWithinColumns4To76) {
  for (int page = 1; page <= 5; ++page) {
    Keys().Clear();
    for (int i = 1; i < page; ++i) Keys().PageDown();
    PageToKeyWait(ReadAboutPager);
    ASSERT_EQ(PageNumberOfReadAbout(), "Page " + std::to_string(page) + " Of 5") << Screen();
    for (int y = 6; y <= 20; ++y) {
      // Columns 3 and 77 are the margins inside the frame; text that ran too wide would show up in
      // one of them or overwrite the frame at column 78.
      EXPECT_EQ(Row(y)[2], ' ') << "page " << page << ", row " << y << Screen();
      EXPECT_EQ(Row(y)[76], ' ') << "page " << page << ", row " << y << Screen();
      EXPECT_EQ(uint8_t(Row(y)[77]), 0xBA) << "page " << page << ", row " << y;
    }
  }
}

// ---------------------------------------------------------------- terms of use

TEST_F(PagedDocuments, TermsOpenOnPageOneOverTheSplash) {
  PageToKeyWait(TermsOfUsePager);
  // The heading, the page number, the key hint and the splash around the window, as the
  // emulated PC shows them.
  EXPECT_TRUE(ScreenMatches("interactive_terms_page1.txt"));
  for (int x = 27; x <= 53; ++x) EXPECT_EQ(AttributeAt(x, 3), 0x21) << "heading, column " << x;
  EXPECT_EQ(AttributeAt(3, 22), 0x21);
  EXPECT_EQ(AttributeAt(9, 22), 0x21);
  EXPECT_EQ(AttributeAt(60, 22), 0x21);
  EXPECT_EQ(AttributeAt(4, 5), 0x20);
  EXPECT_FALSE(ShowsChoice());
}

TEST_F(PagedDocuments, TermsReachTheChoiceFromPageOneBackwardsAndFromPageThreeForwards) {
  struct Case {
    const char* What;
    std::function<void(sim::KeyScript&)> Keys;
  };
  // Four routes to page 4: one step back from page 1 wraps there, and three steps forward reach
  // it, with the keys or with their letters.
  const Case cases[] = {
      {"PgUp on page 1", [](sim::KeyScript& k) { k.PageUp(); }},
      {"PgDn on page 3", [](sim::KeyScript& k) { k.PageDown().PageDown().PageDown(); }},
      {"Q, Q, Q", [](sim::KeyScript& k) { k.Type("QQQ"); }},
      {"I", [](sim::KeyScript& k) { k.Type("I"); }},
  };
  for (const Case& c : cases) {
    Keys().Clear();
    c.Keys(Keys());
    PageToKeyWait(TermsOfUsePager);
    // Page 4 with its key hint and the choice box.
    EXPECT_TRUE(ScreenMatches("interactive_terms_page4.txt")) << c.What;
    EXPECT_EQ(MarkedChoice(), 1) << c.What;
  }
}

TEST_F(PagedDocuments, EveryTermsPageKeepsItsTextWithinColumns4To77) {
  for (int page = 1; page <= 3; ++page) {
    Keys().Clear();
    for (int i = 1; i < page; ++i) Keys().PageDown();
    PageToKeyWait(TermsOfUsePager);
    ASSERT_EQ(PageNumberOfTerms(), " Page " + std::to_string(page) + " of 4 ") << Screen();
    EXPECT_EQ(Text(3, 4, 75), std::string(75, ' ')) << "page " << page;
    for (int y = 4; y <= 21; ++y) {
      // Only the left margin has to be blank here: terms text may fill column 77, right up to the
      // frame.
      EXPECT_EQ(Row(y)[2], ' ') << "page " << page << ", row " << y << Screen();
      EXPECT_EQ(uint8_t(Row(y)[77]), 0xBA) << "page " << page << ", row " << y << Screen();
    }
  }
  // Page 4's text ends above the choice box.
  Keys().Clear();
  Keys().PageUp();
  PageToKeyWait(TermsOfUsePager);
  for (int y = 4; y <= 18; ++y) EXPECT_EQ(uint8_t(Row(y)[77]), 0xBA) << "page 4, row " << y;
  // Row 18 still holds text, directly above the choice box, whose top edge is on row 19.
  EXPECT_NE(Row(18)[3], ' ') << Screen();
}

TEST_F(PagedDocuments, TermsPageTwoAndThreeOfferBothKeys) {
  Keys().PageDown();
  PageToKeyWait(TermsOfUsePager);
  EXPECT_EQ(PageNumberOfTerms(), " Page 2 of 4 ") << Screen();
  EXPECT_EQ(Text(49, 22, 29), " Use PgDn/PgUp For Prev/More ");
  EXPECT_FALSE(ShowsChoice());
}

TEST_F(PagedDocuments, LeftOnPagesOneToThreeLeavesTheTermsWithoutAccepting) {
  for (int pages_on = 0; pages_on < 3; ++pages_on) {
    Keys().Clear();
    for (int i = 0; i < pages_on; ++i) Keys().PageDown();
    Keys().Left();
    // Starts as true so that a false afterwards can only come from the state read once the pager
    // has returned.
    bool accepted = true;
    sim::RunResult run = Page([&] {
      TermsOfUsePager();
      accepted = ProgramState.TermsAccepted;
    });
    EXPECT_EQ(run.Ended, sim::RunEnd::Returned) << "page " << pages_on + 1 << Screen();
    EXPECT_FALSE(accepted) << "page " << pages_on + 1;
  }
  Keys().Clear();
  Keys().PageDown().Type("K");
  EXPECT_EQ(Page(TermsOfUsePager).Ended, sim::RunEnd::Returned) << "K acts as Left";
}

TEST_F(PagedDocuments, TermsIgnoreRightEscapeAndOtherKeysOnTheFirstPages) {
  // Escape is among the ignored keys here, although it leaves the read-about pager.
  Keys().Right().Escape().Enter().Type("x").Down();
  PageToKeyWait(TermsOfUsePager);
  EXPECT_EQ(PageNumberOfTerms(), " Page 1 of 4 ") << Screen();
}

TEST_F(PagedDocuments, AcceptWithNothingMovedAcceptsAndReturns) {
  Keys().PageUp().Enter();
  bool accepted = false;
  sim::RunResult run = Page([&] {
    TermsOfUsePager();
    accepted = ProgramState.TermsAccepted;
  });
  EXPECT_EQ(run.Ended, sim::RunEnd::Returned) << run.Describe() << Screen();
  EXPECT_TRUE(accepted);
}

TEST_F(PagedDocuments, OnPageFourOnlyLeftRightAndEnterActUntilAChoiceIsMade) {
  Keys().PageUp().PageDown().PageUp().Escape().Type("x");
  PageToKeyWait(TermsOfUsePager);
  EXPECT_EQ(PageNumberOfTerms(), " Page 4 of 4 ") << Screen();
  EXPECT_EQ(MarkedChoice(), 1) << Screen();
}

TEST_F(PagedDocuments, TheChoiceWrapsBothWays) {
  struct Case {
    const char* What;
    std::function<void(sim::KeyScript&)> Keys;
    int Marked;
  };
  // With two cells, a step either way from Accept lights Do Not Accept, and a second step in the
  // same direction comes back. K and M stand for Left and Right, whose scan codes are 0x4B and
  // 0x4D.
  const Case cases[] = {
      {"Left on Accept", [](sim::KeyScript& k) { k.Left(); }, 2},
      {"Right on Accept", [](sim::KeyScript& k) { k.Right(); }, 2},
      {"Right on Do Not Accept", [](sim::KeyScript& k) { k.Right().Right(); }, 1},
      {"Left on Do Not Accept", [](sim::KeyScript& k) { k.Left().Left(); }, 1},
      {"K", [](sim::KeyScript& k) { k.Type("K"); }, 2},
      {"M, M", [](sim::KeyScript& k) { k.Type("MM"); }, 1},
  };
  for (const Case& c : cases) {
    Keys().Clear();
    Keys().PageUp();
    c.Keys(Keys());
    PageToKeyWait(TermsOfUsePager);
    EXPECT_EQ(MarkedChoice(), c.Marked) << c.What << Screen();
    // The other cell is back to black on green.
    const int other_column = c.Marked == 1 ? 41 : 11;
    // MarkedChoice only tells that the other cell is not lit at both ends; this asks for the
    // normal colour at its first column.
    EXPECT_EQ(AttributeAt(other_column, 20), 0x20) << c.What;
  }
}

TEST_F(PagedDocuments, DoNotAcceptEndsTheProgramInOrder) {
  Keys().PageUp().Right().Enter();
  sim::RunResult run = Page(TermsOfUsePager);
  ASSERT_EQ(run.Ended, sim::RunEnd::Exited) << run.Describe() << Screen();
  EXPECT_EQ(run.ExitCode, 0);
  // The pager does not return on this path, so the clock switch-off in Page is not reached: the
  // exit itself has to release the timer and show the cursor again.
  EXPECT_FALSE(run.TimerLeftHooked);
  EXPECT_FALSE(machine.Screen().CursorHidden());
  for (int y = 1; y <= 25; ++y) {
    EXPECT_EQ(Row(y), std::string(80, ' ')) << "row " << y;
    // 0x07 is the usual DOS light grey on black. The assertion is fatal, so a screen left in other
    // colours reports one cell rather than up to 2000.
    for (int x = 1; x <= 80; ++x) ASSERT_EQ(AttributeAt(x, y), 0x07) << x << "," << y;
  }
}

}  // namespace
