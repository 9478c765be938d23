// Ctrl-Break at every key wait of every mode on the simulated PC: the run ends with exit
// code 255, the timer tick is given back, the cursor shows again for the DOS prompt, and
// the user's files stay safe: a break in the middle of the test leaves a state that the
// second stage or Recover puts right.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "reliability_support.hpp"
#include "sim_fixture.hpp"

namespace {

using reliability::Fault;
using reliability::Interruption;
using reliability::Job;
using reliability::Outcome;
using reliability::StartState;

// What a break must leave of the run it ends.
std::vector<std::string> BreakProblems(const sim::RunResult& run, const std::string& screen) {
  // Problems are gathered as text rather than asserted here, so each caller can report them with
  // its own context; an empty list means the break left what it should.
  std::vector<std::string> problems;
  if (run.Ended != sim::RunEnd::Exited || run.ExitCode != 255)
    problems.push_back("the run " + run.Describe() + ", not exited with 255");
  if (run.TimerLeftHooked) problems.push_back("the timer tick is left hooked");
  size_t marks = 0;
  // The search resumes two characters on, past the match just counted, so "^C^C" counts as two.
  // Zero marks are a problem as much as two are.
  for (size_t at = screen.find("^C"); at != std::string::npos; at = screen.find("^C", at + 2)) ++marks;
  if (marks != 1) problems.push_back(std::to_string(marks) + " times ^C on the screen, not once");
  return problems;
}

// A fault-free run of each job tells how many program runs it has and how many keys each one
// takes. The job is then repeated from the same starting state once per key, with the break put at
// that key: a run that took 3 keys is broken at key indexes 0, 1 and 2.
TEST(CtrlBreak, AtEveryKeyWaitOfTheTestTheInstallationAndRecoverEndsWith255AndLosesNothing) {
  uint64_t breaks = 0, files_lost = 0, open = 0, cursor_hidden = 0;
  std::string report;
  int shown = 0;
  for (const StartState& s : reliability::StartStates()) {
    if (s.FreeBytes || s.StaleCopies) continue;  // the sweep covers those; keys are the point here
    for (Job job : reliability::Jobs()) {
      const Outcome dry = reliability::RunJob(s, job, Fault{});
      for (uint32_t run = 0; run < dry.JobRuns.size(); ++run) {
        for (uint32_t key = 0; key < dry.JobRuns[run].KeysTaken; ++key) {
          Fault f;
          f.What = Interruption::CtrlBreak;
          f.RunIndex = run;
          f.KeyIndex = key;
          const Outcome out = reliability::RunJob(s, job, f);
          ++breaks;
          std::vector<std::string> problems;
          if (out.JobRuns.size() <= run) {
            problems.push_back("the broken run never came");
          } else {
            const reliability::RunRecord& broken = out.JobRuns[run];
            problems = BreakProblems(broken.Result, broken.ScreenAtEnd);
            cursor_hidden += broken.CursorHidden;
            // A hard expectation: these belong to the break itself.
            for (const std::string& p : problems)
              ADD_FAILURE() << s.Name << " / " << reliability::JobName(job) << " / "
                            << f.Describe() << ": " << p << "\n"
                            << broken.ScreenAtEnd;
          }
          files_lost += out.Lost.size();
          open += out.NotBack.size() + out.Other.size();
          // Only the first four bad outcomes are written out, to keep a failure readable; the
          // counters above go on, so the totals still cover every break.
          if (!out.Clean() && shown < 4) {
            ++shown;
            report += std::string(s.Name) + " / " + reliability::JobName(job) + " / " +
                      f.Describe() + "\n" + out.Describe() + out.Trace + "\n";
          }
        }
      }
    }
  }
  std::cout << "ctrl-break sweep: " << breaks << " breaks, files lost: " << files_lost
            << ", other problems after the user's follow-up: " << open
            << ", breaks that leave the cursor hidden: " << cursor_hidden << std::endl;
  // Guards against an empty pass: if the dry runs took no keys, the loops would do nothing and the
  // zero counts below would hold without testing anything.
  EXPECT_GT(breaks, 100u);
  EXPECT_EQ(files_lost, 0u) << report;
  EXPECT_EQ(open, 0u) << report;
  EXPECT_EQ(cursor_hidden, 0u) << "after Ctrl-Break the DOS prompt must have its cursor";
}

// The modes the jobs above do not pass through, each with keys that end it normally.
struct ModeCase {
  const char* what;
  // Runs after the sweep has set its own clock and AUTOEXEC.BAT, so a case can replace either.
  std::function<void(sim::Machine&)> setup;
  std::string tail;
  // One key press per entry: the sweep cuts this list at each position, so an entry pressing two
  // keys would leave the wait between them untested.
  std::vector<std::function<void(sim::KeyScript&)>> keys;
};

using KeyStep = std::function<void(sim::KeyScript&)>;
// These makers press nothing themselves. They return a step that queues the key on whichever
// machine's script it is given, so one list can be replayed on a fresh machine for each break.
KeyStep Enter() { return [](sim::KeyScript& k) { k.Enter(); }; }
KeyStep Up() { return [](sim::KeyScript& k) { k.Up(); }; }
KeyStep Down() { return [](sim::KeyScript& k) { k.Down(); }; }
KeyStep PageDown() { return [](sim::KeyScript& k) { k.PageDown(); }; }
KeyStep Escape() { return [](sim::KeyScript& k) { k.Escape(); }; }
KeyStep Letter(char c) { return [c](sim::KeyScript& k) { k.Type(std::string(1, c)); }; }

// Puts the keys that lead to the menu in front of the given ones, each as a step of its own, so a
// sweep over the result also breaks at the waits on the way there. Each step holds its own copy of
// the key and so outlives the loop.
std::vector<KeyStep> MenuThen(std::vector<KeyStep> rest) {
  std::vector<KeyStep> keys;
  for (const sim::ScriptedKey& key : MenuPath())
    keys.push_back([key](sim::KeyScript& k) { PressKey(k, key); });
  keys.insert(keys.end(), rest.begin(), rest.end());
  return keys;
}

// Each list has to bring the program to its own exit with no key left over; the sweep asserts both
// before it breaks anything.
const ModeCase kModes[] = {
    {"the menu, then Exit", [](sim::Machine&) {}, "", MenuThen({Up(), Enter()})},
    {"the operating instructions, Esc", [](sim::Machine&) {}, "", {Escape()}},
    {"the read-about pages", [](sim::Machine&) {}, "",
     MenuThen({Enter(), PageDown(), PageDown(), PageDown(), PageDown(), Escape(), Up(), Enter()})},
    {"the manual on the printer", [](sim::Machine&) {}, "",
     MenuThen({Down(), Down(), Down(), Enter(), Up(), Enter()})},
    {"the date proposal at boot",
     [](sim::Machine& m) {
       m.Disk().Put("DATETIME.Y2K", StoreBytes({15, 3, 1999, 12, 0, 0, 8813}), 7);
       // Replaces the sweep's clock of 15 March 1999, 14:30:05, which would be later than the
       // stored 12:00 of that day; now the stored date lies ahead of the clock.
       m.Clock().Set(1980, 1, 1, 0, 0, 5);
     },
     " DateChk", {Up(), Enter()}},
    {"Recover without copies", [](sim::Machine&) {}, " Recover", {Letter('x')}},
};

// Each case first runs whole, then once per key with only the first k keys followed by the break.
// For n keys k goes from 0 to n - 1, so the last key, which would end the program, is never
// pressed before a break.
TEST(CtrlBreak, AtEveryKeyWaitOfTheOtherModesEndsWith255WithTheTimerGivenBack) {
  uint64_t breaks = 0, cursor_hidden = 0;
  for (const ModeCase& c : kModes) {
    // The dry run and the broken runs share this setup, so the waits proved by the one are those
    // met by the others.
    auto prepare = [&](sim::Machine& m, size_t keys, bool then_break) {
      m.Clock().Set(1999, 3, 15, 14, 30, 5);
      m.Disk().Put("AUTOEXEC.BAT", kUserAutoexec);
      c.setup(m);
      for (size_t i = 0; i < keys && i < c.keys.size(); ++i) c.keys[i](m.Keys());
      if (then_break) m.Keys().CtrlBreak();
    };
    sim::Machine dry;
    prepare(dry, c.keys.size(), false);
    const sim::RunResult whole = dry.Run(c.tail);
    ASSERT_EQ(whole.Ended, sim::RunEnd::Exited) << c.what << ": " << whole.Describe() << dry.Screen().Dump();
    // A key left over would mean some entry had no wait of its own, and position k would no longer
    // name the wait being broken.
    ASSERT_TRUE(dry.Keys().Empty()) << c.what << ": the keys do not all reach the program";

    for (size_t k = 0; k < c.keys.size(); ++k) {
      ++breaks;
      sim::Machine m;
      prepare(m, k, true);
      const sim::RunResult run = m.Run(c.tail);
      for (const std::string& p : BreakProblems(run, m.Screen().Dump()))
        ADD_FAILURE() << c.what << ", break at key wait " << k + 1 << ": " << p << m.Screen().Dump();
      cursor_hidden += m.Screen().CursorHidden();
      EXPECT_EQ(m.Disk().Contents("AUTOEXEC.BAT"), kUserAutoexec) << c.what;
    }
  }
  std::cout << "ctrl-break in the other modes: " << breaks
            << " breaks, cursor left hidden: " << cursor_hidden << std::endl;
  EXPECT_EQ(cursor_hidden, 0u) << "after Ctrl-Break the DOS prompt must have its cursor";
}

TEST(CtrlBreak, AtTheDateProposalLeavesTheBootPromptWithItsCursor) {
  // The keys build up: a break at once, after Up, and after Up and Right.
  for (int keys = 0; keys < 3; ++keys) {
    sim::Machine m;
    m.Disk().Put("DATETIME.Y2K", StoreBytes({15, 3, 1999, 12, 0, 0, 8813}), 7);
    m.Clock().Set(1980, 1, 1, 0, 0, 5);
    if (keys > 0) m.Keys().Up();
    if (keys > 1) m.Keys().Right();
    m.Keys().CtrlBreak();
    const sim::RunResult run = m.Run(" DateChk");
    EXPECT_EQ(run.ExitCode, 255) << run.Describe();
    EXPECT_FALSE(m.Screen().CursorHidden()) << "after " << keys << " keys" << m.Screen().Dump();
    EXPECT_EQ(m.Clock().Date(), (sim::CivilDate{1980, 1, 1})) << "the date is set only on Enter";
  }
}

// Where the break leaves the screen: the program's windows cleared to 7 on 0, "^C" once at
// the start of the first line, and the cursor at the start of the next row for the DOS
// prompt. Ctrl-Break is held by DOS, which shows it where the cursor stood before the
// clear; a typed Ctrl-C is read by the program.
TEST(CtrlBreak, ShowsCaretCOnceAtTheTopOfTheClearedScreenAndLeavesTheNextRowForTheDosPrompt) {
  struct Case {
    const char* what;
    std::function<void(sim::Machine&)> setup;
    std::string tail;
    std::vector<KeyStep> keys;
    bool typed_ctrl_c;
  };
  // With nothing added, the keys stop at the menu, so the break meets the menu's own wait.
  const std::vector<KeyStep> to_menu = MenuThen({});
  const Case cases[] = {
      {"Ctrl-Break at the menu", [](sim::Machine&) {}, "", to_menu, false},
      {"Ctrl-C at the menu", [](sim::Machine&) {}, "", to_menu, true},
      {"Ctrl-Break at the date proposal",
       [](sim::Machine& m) {
         m.Disk().Put("DATETIME.Y2K", StoreBytes({20, 6, 1999, 12, 0, 0, 8910}), 7);
       },
       " DateChk", {Up()}, false},
      {"Ctrl-C at the date proposal",
       [](sim::Machine& m) {
         m.Disk().Put("DATETIME.Y2K", StoreBytes({20, 6, 1999, 12, 0, 0, 8910}), 7);
       },
       " DateChk", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Machine m;
    m.Clock().Set(1999, 3, 15, 14, 30, 5);
    c.setup(m);
    for (const KeyStep& key : c.keys) key(m.Keys());

    if (c.typed_ctrl_c) {
      // 3 is the ASCII code of Ctrl-C, queued like any other typed character.
      m.Keys().Press(3);
    } else {
      m.Keys().CtrlBreak();
    }
    const sim::RunResult run = m.Run(c.tail);
    const std::string screen = m.Screen().Dump();
    for (const std::string& p : BreakProblems(run, screen)) ADD_FAILURE() << p << screen;
    for (int y = 1; y <= 25; ++y) {
      // Row 1 is "^C" and 78 blanks, 80 columns in all. BreakProblems only counts the mark; this
      // fixes its place and shows that nothing else is left on any row.
      EXPECT_EQ(m.Screen().Row(y), (y == 1 ? "^C" + std::string(78, ' ') : std::string(80, ' ')))
          << screen;
      // An assertion, so that a wrongly coloured screen stops at its first bad cell instead of
      // reporting up to 2000 of them.
      for (uint8_t a : m.Screen().RowAttributes(y)) ASSERT_EQ(a, 0x07) << "row " << y << screen;
    }
    EXPECT_EQ(m.Screen().CursorRow(), 2) << screen;
    EXPECT_EQ(m.Screen().CursorColumn(), 1) << screen;
  }
}

}  // namespace
