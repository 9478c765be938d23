/*
 * Checks how environment variables reveal a running Windows, first as a score from DetectWindows
 * and then as the refusal the user sees. The score tests write raw environment bytes into the
 * simulated machine, so they can also build blocks that no SET command would produce. The
 * remaining tests set ordinary variables, run the whole program with a command tail and read the
 * result from the screen.
 */
#include "screen/windows_guard.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "sim_fixture.hpp"

namespace {

class WindowsGuardTest : public SimTest {
 protected:
  // Puts the bytes in place as the environment and calls DetectWindows inside the machine. The
  // score starts as 0xFFFF, which no case expects, so a call that ends before the assignment
  // cannot pass for a 0.
  uint16_t ScoreOf(const std::string& block, uint8_t fill = 0) {
    machine.Environment().SetRaw(block, fill);
    uint16_t score = 0xFFFF;
    sim::RunResult r = machine.Call([&] { score = DetectWindows(); });
    EXPECT_EQ(r.Ended, sim::RunEnd::Returned) << r.Describe();
    return score;
  }
};

// The count is given because a string made from the literal "\0" would be empty.
std::string Zero() { return std::string(1, '\0'); }
// A block of the given entries, each closed by a zero byte, the block by an empty entry.
std::string Block(std::initializer_list<std::string> entries) {
  // For one entry "a" the bytes are a, 0, 0; the second zero is the empty entry.
  std::string bytes;
  for (const std::string& e : entries) bytes += e + Zero();
  return bytes + Zero();
}

struct ScoreCase {
  const char* What;
  std::string Bytes;
  uint16_t Expected;
};

std::ostream& operator<<(std::ostream& os, const ScoreCase& c) {
  return os << c.What << " -> " << c.Expected;
}

TEST_F(WindowsGuardTest, ScoresLowerCaseWEntriesByTheirFourthCharacter) {
  // The score is no plain count of matches: one b entry alone gives 0 and two give 1, while one b
  // and one d give 2. In the case of "w" followed by "xd=1" the bytes are w, 0, x, d, so the
  // fourth character lies past the entry's own end.
  const ScoreCase cases[] = {
      {"an empty block", Zero(), 0},
      {"no Windows variables", Block({"COMSPEC=C:\\COMMAND.COM", "PATH=C:\\DOS"}), 0},
      {"DOS 7's winbootdir alone", Block({"COMSPEC=C:\\COMMAND.COM", "winbootdir=C:\\WINDOWS"}),
       0},
      {"Windows' windir", Block({"windir=C:\\WINDOWS"}), 1},
      {"windir and winbootdir", Block({"winbootdir=C:\\WINDOWS", "windir=C:\\WINDOWS"}), 2},
      {"two b entries", Block({"winbootdir=C:\\WINDOWS", "wxyb=1"}), 1},
      {"capital WINDIR", Block({"WINDIR=C:\\WINDOWS", "WINBOOTDIR=C:\\WINDOWS"}), 0},
      {"capital W, lower-case rest", Block({"Windir=C:\\WINDOWS"}), 0},
      {"second and third not examined", Block({"w??d=1"}), 1},
      {"other fourth characters", Block({"wind", "winx=1", "winB=1", "winD=1"}), 1},
      {"a d found in the next entry", Block({"w", "xd=1"}), 1},
      {"w in the middle of an entry", Block({"xwind=1"}), 0},
  };
  for (const ScoreCase& c : cases) EXPECT_EQ(ScoreOf(c.Bytes), c.Expected) << c;
}

TEST_F(WindowsGuardTest, JudgesWholeVariablesHoweverLongTheOneBeforeThem) {
  const std::string windir = "windir=C:\\WINDOWS";
  // The lengths include the "X=" in front, so 252 letters make 254 characters. In the last case
  // winbootdir alone scores 0, so a total of 0 shows that the w inside the PATH value added
  // nothing.
  const ScoreCase cases[] = {
      {"254 characters, then windir", Block({"X=" + std::string(252, 'a'), windir}), 1},
      {"255 characters, then windir", Block({"X=" + std::string(253, 'a'), windir}), 1},
      {"600 characters, then windir", Block({"X=" + std::string(598, 'a'), windir}), 1},
      {"windir beyond the first 255 bytes of one value is part of it",
       Block({"X=" + std::string(253, 'a') + windir}), 0},
      {"a PATH of 250 characters and then windows\\command under plain DOS",
       Block({"PATH=" + std::string(245, 'a') + "windows\\command", "winbootdir=C:\\WINDOWS"}),
       0},
  };
  for (const ScoreCase& c : cases) EXPECT_EQ(ScoreOf(c.Bytes), c.Expected) << c;
}

TEST_F(WindowsGuardTest, StopsAtTheEndOfAnEnvironmentThatIsNeverClosed) {
  // No zero byte follows the text here, only the fill, so the scan has to stop by the size of the
  // environment.
  EXPECT_EQ(ScoreOf("windir=C:\\WINDOWS", 'x'), 1);
  EXPECT_EQ(ScoreOf("PATH=", 'x'), 0);
}

TEST_F(WindowsGuardTest, FiresInsideWindowsWithTwoLinesOnAClearedScreen) {
  // Filling the screen with # on another colour first makes each cell that the refusal fails to
  // clear show up below.
  machine.Screen().Fill({'#', 0x1F});
  Env("windir", "C:\\WINDOWS");
  sim::RunResult run = Run("");
  ASSERT_EQ(run.Ended, sim::RunEnd::Exited) << run.Describe() << Screen();
  EXPECT_EQ(run.ExitCode, 0);
  for (int y = 1; y <= 25; ++y) {
    std::string expected(80, ' ');
    // String positions count from 0, so position 1 is screen column 2.
    if (y == 2) expected.replace(1, 35, "Cannot Run This Program In Windows!");
    if (y == 4) expected.replace(1, 50, "Please Shut Down Windows Completely And Try Again.");
    EXPECT_EQ(Row(y), expected) << "row " << y << Screen();
    for (int x = 1; x <= 80; ++x) ASSERT_EQ(AttributeAt(x, y), 0x07) << x << "," << y;
  }
  EXPECT_FALSE(run.TimerLeftHooked);
  // A clock that was started and stopped again would also leave the timer unhooked; only the null
  // handler shows that it never started.
  EXPECT_EQ(machine.Tick().Handler, nullptr) << "the clock was switched on";
  EXPECT_TRUE(machine.Commands().empty());
}

TEST_F(WindowsGuardTest, LetsTheProgramRunUnderDos7BeforeWindowsStarts) {
  Dos(7, 10);
  Env("winbootdir", "C:\\WINDOWS");
  // Esc is the key that ends the program at its first screen, so the abort message proves that the
  // run got past the guard.
  Keys().Escape();
  sim::RunResult run = Run("");
  ASSERT_EQ(run.Ended, sim::RunEnd::Exited) << run.Describe() << Screen();
  EXPECT_EQ(Row(2).substr(1, 59), "Kardolen program aborted - Type KARDOLEN <Return> To Re-Run")
      << Screen();
}

TEST_F(WindowsGuardTest, GuardsTheSecondStageAndRecoverButNotTheDateCheck) {
  struct Case {
    const char* Tail;
    bool Guarded;
  };
  const Case cases[] = {{" Stage_2", true}, {" Recover", true}, {" DateChk", false}};
  for (const Case& c : cases) {
    // The machine is shared by the cases, so the refill wipes a refusal left by the case before.
    machine.Screen().Fill({'#', 0x1F});
    Env("windir", "C:\\WINDOWS");
    Keys().Clear();
    Keys().Enter().Enter().Enter().Enter();
    try {
      (void)Run(c.Tail);
    } catch (const sim::KeysExhausted&) {
      // The mode ran past the guard and waits for more keys: not guarded.
    }
    const bool guarded = Row(2).substr(1, 35) == "Cannot Run This Program In Windows!";
    EXPECT_EQ(guarded, c.Guarded) << c.Tail << Screen();
  }
}

}  // namespace
