// The start-up dispatch on the simulated PC: each word of the table starts its mode, every
// other word ends the run at once with exit code 0 and changes nothing.
#include <gtest/gtest.h>

#include "boot_file_samples.hpp"

#include <string>

#include "sim_fixture.hpp"

namespace {

// Runs the whole program with different command tails and tells from the screen, the files and the
// exit code which mode started. Where a mode is expected to wait, no key is scripted, so the run
// throws KeysExhausted; FirstScreenOf turns that into "waiting", and ScreenShows looks for the
// mode's text on the screen it left. For words that must do nothing, a Trace from Now before the
// run is compared with one taken after it.
class SpineTest : public SimTest {
 protected:
  // What a run left behind, to show that a word did nothing.
  struct Trace {
    std::string Screen;
    std::string Files;
    uint64_t Writes;
    uint16_t CursorShape;
    sim::Date Date;
    bool operator==(const Trace& o) const {
      return Screen == o.Screen && Files == o.Files && Writes == o.Writes &&
             CursorShape == o.CursorShape && Date == o.Date;
    }
  };
  Trace Now() {
    std::string files = machine.Disk().Listing();
    // The contents are added because a listing gives only names, attributes and sizes and would
    // miss a file rewritten with other bytes of the same length.
    for (const std::string& name : machine.Disk().Names()) files += Contents(name);
    return {machine.Screen().Dump(), files, machine.WriteCount(), machine.Screen().CursorShape(),
            machine.Clock().Date()};
  }
  // A screen left by an earlier program, so that anything drawn or cleared shows.
  void ScreenLeftAtThePrompt() {
    // The letter moves on with x + y, so a scroll by one row or one column shows as well as a
    // clear does.
    for (int y = 1; y <= 25; ++y)
      for (int x = 1; x <= 80; ++x)
        machine.Screen().Put(x, y, {static_cast<uint8_t>('a' + (x + y) % 26), 0x1E});
    machine.Screen().SetCursor(1, 25);
  }
  bool ScreenShows(const std::string& text) {
    for (int y = 1; y <= 25; ++y)
      if (Row(y).find(text) != std::string::npos) return true;
    return false;
  }
  // Runs `tail` with no keys; the text the mode's first waiting screen shows.
  std::string FirstScreenOf(const std::string& tail) {
    try {
      sim::RunResult run = Run(tail);
      // The way the run ended goes into the text, so a failed comparison with "waiting" says what
      // happened instead.
      return "ended: " + run.Describe();
    } catch (const sim::KeysExhausted&) {
      return "waiting";
    }
  }
};

TEST_F(SpineTest, WordsThatNameNoModeEndAtOnceWithExitCodeZeroAndChangeNothing) {
  // These are near misses of the real words: other upper and lower case, a character too many, a
  // sign in front, or a word cut short.
  const char* const tails[] = {" ReCover", " stage_2", " STAGE_2", " datechk", " DATECHK", " ?",
                               " Stage_2x", " Recover_", " -Recover", " /?", " Stage"};
  for (const char* tail : tails) {
    ScreenLeftAtThePrompt();
    File("AUTOEXEC.Y2K", "saved").File("CONFIG.Y2K", "saved");  // Recover would use these
    // The trace is taken after the set-up, so the two copies just put on the disk belong to the
    // state that must not change.
    Trace before = Now();
    sim::RunResult run = Run(tail);
    EXPECT_EQ(run.Ended, sim::RunEnd::Exited) << run.Describe();
    EXPECT_EQ(run.ExitCode, 0) << tail;
    EXPECT_TRUE(Now() == before) << "tail \"" << tail << "\" changed something" << Screen()
                                 << Listing();
    EXPECT_TRUE(machine.Commands().empty()) << tail;
    EXPECT_FALSE(run.TimerLeftHooked) << tail;
    EXPECT_EQ(machine.Keys().KeysRead(), 0u) << tail;
  }
}

TEST_F(SpineTest, NoWordStartsTheInteractiveModeAtItsOperatingInstructions) {
  // A tail of nothing but blanks or a tab counts as no word at all.
  for (const char* tail : {"", " ", "   ", "\t"}) {
    machine.Screen().Reset();
    EXPECT_EQ(FirstScreenOf(tail), "waiting") << "tail \"" << tail << "\"";
    EXPECT_TRUE(ScreenShows("Operating Instructions")) << "tail \"" << tail << "\"" << Screen();
  }
}

TEST_F(SpineTest, Stage2StartsTheCompletionOfTheTest) {
  // Blanks before the word, or none, and further words after it make no difference to the mode
  // chosen.
  for (const char* tail : {" Stage_2", "Stage_2", "   Stage_2 extra words"}) {
    machine.Screen().Reset();
    // A test in progress: its AUTOEXEC.BAT and the record of its restart warning.
    machine.Disk().Put("AUTOEXEC.BAT", kTestAutoexecFile);
    // Attribute 7 is read-only, hidden and system together.
    machine.Disk().Put("DATETIME.Y2K", TestRecordBytes({15, 3, 1999, 14, 30, 5}), 7);
    EXPECT_EQ(FirstScreenOf(tail), "waiting") << tail;
    EXPECT_TRUE(ScreenShows("Finished Testing")) << tail << Screen();
  }
}

TEST_F(SpineTest, DateChkStartsTheBootTimeCheckWhichRecordsTodayAndEndsWithZero) {
  for (const char* tail : {" DateChk", "  DateChk now"}) {
    // The store is removed before each round, so finding it afterwards shows that this run made
    // it.
    NoFile("DATETIME.Y2K");
    sim::RunResult run = Run(tail);
    EXPECT_EQ(run.Ended, sim::RunEnd::Exited) << run.Describe();
    EXPECT_EQ(run.ExitCode, 0) << tail;
    EXPECT_TRUE(Has("DATETIME.Y2K")) << tail << Listing();
  }
}

TEST_F(SpineTest, RecoverInItsThreeSpellingsStartsRecoverMode) {
  // No saved copies are on the disk, so each spelling leads to the message and a wait; with copies
  // present Recover puts them back and ends, as a later test shows.
  for (const char* tail : {" RECOVER", " Recover", " recover", "    Recover second"}) {
    machine.Screen().Reset();
    EXPECT_EQ(FirstScreenOf(tail), "waiting") << tail;
    EXPECT_TRUE(ScreenShows("Recovery Impossible")) << tail << Screen();
  }
}

TEST_F(SpineTest, ACommandTailOf127ArbitraryBytesEndsInADefinedWay) {
  std::string noise;
  // The fixed seed makes the same bytes on every run, so a failure can be repeated.
  uint32_t seed = 12345;
  for (int i = 0; i < 127; ++i) {
    seed = seed * 1103515245u + 12345u;
    // The remainder lies between 0 and 222, so the bytes run from 33 to 255.
    noise += static_cast<char>(33 + (seed >> 16) % 223);  // no separators: one long word
  }
  // The last tail is 7 + 120 = 127 bytes and begins with the letters of Recover, so a match on the
  // beginning of the word alone would start that mode.
  const std::string tails[] = {noise, std::string(127, 'A'), std::string(127, '\xFF'),
                               " Recove" + std::string(120, 'r')};
  for (const std::string& tail : tails) {
    ScreenLeftAtThePrompt();
    Trace before = Now();
    sim::RunResult run = Run(tail);
    EXPECT_EQ(run.Ended, sim::RunEnd::Exited);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_TRUE(Now() == before) << "a 127-byte tail changed something";
  }
}

TEST_F(SpineTest, ALongerTailIsCutTo127BytesAsThePspHoldsIt) {
  sim::RunResult run = Run(std::string(300, 'x'));
  EXPECT_EQ(run.Tail.size(), 127u);
  EXPECT_EQ(run.ExitCode, 0);
}

TEST_F(SpineTest, AMissingOrEmptyComSpecLetsTheInteractiveModeStart) {
  NoEnv("COMSPEC");
  EXPECT_EQ(FirstScreenOf(""), "waiting");
  EXPECT_TRUE(ScreenShows("Operating Instructions")) << Screen();
  Env("COMSPEC", "");
  // Without this reset the instructions left by the run before would satisfy the check below.
  machine.Screen().Reset();
  EXPECT_EQ(FirstScreenOf(""), "waiting");
  EXPECT_TRUE(ScreenShows("Operating Instructions")) << Screen();
}

// Recover renames the copies back itself: it needs no command interpreter.
TEST_F(SpineTest, RecoverWithoutAComSpecPutsTheCopiesBackAndLosesNoFile) {
  NoEnv("COMSPEC");
  File("AUTOEXEC.Y2K", "user's autoexec").File("CONFIG.Y2K", "user's config");
  const sim::RunResult run = Run(" Recover");
  EXPECT_EQ(run.Ended, sim::RunEnd::Exited) << run.Describe();
  // An empty log shows that the files came back without any ren or copy going through the
  // interpreter.
  EXPECT_TRUE(machine.Commands().empty());
  EXPECT_EQ(Contents("AUTOEXEC.BAT"), "user's autoexec");
  EXPECT_EQ(Contents("CONFIG.SYS"), "user's config");
  EXPECT_FALSE(machine.Disk().Has("AUTOEXEC.Y2K"));
  EXPECT_FALSE(machine.Disk().Has("CONFIG.Y2K"));
}

TEST_F(SpineTest, AnEnvironmentWithNoClosingEmptyStringWithin32KbEndsInADefinedWay) {
  for (uint8_t fill : {uint8_t{'X'}, uint8_t{0}}) {
    // 40,000 bytes of X go past the 32,768 of 32 KB with no zero among them, so a search for the
    // end of the environment has to stop at a limit of its own.
    machine.Environment().SetRaw(std::string(40000, 'X'), fill);
    machine.Screen().Reset();
    EXPECT_EQ(FirstScreenOf(""), "waiting");
    EXPECT_TRUE(ScreenShows("Operating Instructions")) << Screen();
    sim::RunResult check = Run(" DateChk");
    EXPECT_EQ(check.Ended, sim::RunEnd::Exited) << check.Describe();
    EXPECT_EQ(check.ExitCode, 0);
  }
}

TEST_F(SpineTest, CtrlBreakAtAKeyEndsTheRunWith255) {
  // The key is read at the first wait of the interactive mode, and the run ends as an ordinary
  // exit, not by an exception.
  Keys().CtrlBreak();
  sim::RunResult run = Run("");
  EXPECT_EQ(run.Ended, sim::RunEnd::Exited);
  EXPECT_EQ(run.ExitCode, 255);
  EXPECT_FALSE(run.TimerLeftHooked) << "the clock's end action unhooks the tick";
}

}  // namespace
