// Restarts and boots: RestartMachine's flush, POST, DOS 7's MSDOS.SYS and environment,
// AUTOEXEC.BAT line by line, and the bound on restarts.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/platform.hpp"
#include "sim_fixture.hpp"

namespace {

class SimBootTest : public SimTest {};

// The flag after the call stays false because RestartMachine does not return: it unwinds out of
// the lambda, and Call reports the run as Restarted.
TEST_F(SimBootTest, RestartMachineFlushesTheCachesClearsTheResetFlagAndUnwinds) {
  bool after = false;
  sim::RunResult run = machine.Call([&after] {
    RestartMachine();
    after = true;
  });
  EXPECT_EQ(run.Ended, sim::RunEnd::Restarted);
  EXPECT_FALSE(after);
  EXPECT_TRUE(machine.CachesFlushed());
  EXPECT_EQ(machine.ResetFlag(), 0);
  EXPECT_EQ(machine.Restarts(), 1u);
}

// The name is found in any case, after leading blanks, with a path or with .EXE, but KARDOLENX is
// another program. The 1Ah byte ends the file, so the line behind it neither runs nor shows up as
// ignored.
TEST_F(SimBootTest, AutoexecRunsTheProgramWhereALineNamesItWithTheRestAsItsTail) {
  File("AUTOEXEC.BAT",
       "@Echo Off\r\n"
       "Cls\r\n"
       "Rem the date checker\r\n"
       "SET TEMP=C:\\TEMP\r\n"
       "Kardolen ?\r\n"
       "  kardolen.exe stage_2 more\r\n"
       "C:\\KARDOLEN.EXE DATECHK\r\n"
       "KARDOLENX Recover\r\n"
       "\x1A" "Kardolen after the end mark\r\n");
  sim::BootLog log = Boot();
  ASSERT_EQ(log.Runs.size(), 3u) << log.Describe();
  // The tail keeps the blank that separates it from the program's name, as a DOS command tail
  // does.
  EXPECT_EQ(log.Runs[0].Tail, " ?");
  EXPECT_EQ(log.Runs[1].Tail, " stage_2 more");
  EXPECT_EQ(log.Runs[2].Tail, " DATECHK");
  for (const sim::RunResult& run : log.Runs) EXPECT_EQ(run.ExitCode, 0) << run.Describe();
  // Echo, Cls and Rem are not listed.
  EXPECT_EQ(log.IgnoredLines, (std::vector<std::string>{"SET TEMP=C:\\TEMP", "KARDOLENX Recover"}));
  EXPECT_EQ(log.Boots, 1u);
}

// The second case shows that case and blanks around "=" do not matter, the last that Windows
// starts when BootGUI is not given. winbootdir is expected in all four cases; only windir depends
// on Windows starting.
TEST_F(SimBootTest, Dos7SetsWinbootdirAndWindirOnlyWhenWindowsIsToStart) {
  struct Case {
    const char* MsDosSys;
    bool Windows;
  } cases[] = {{"[Options]\r\nBootGUI=0\r\n", false},
               {"[Options]\r\nbootgui = 0\r\n", false},
               {"[Options]\r\nBootGUI=1\r\n", true},
               {"[Paths]\r\nWinDir=C:\\WINDOWS\r\n", true}};
  for (const Case& c : cases) {
    Dos(7, 10).File("MSDOS.SYS", c.MsDosSys, kAttrReadOnly | kAttrHidden | kAttrSystem);
    sim::BootLog log = Boot();
    EXPECT_EQ(log.WindowsStarted, c.Windows) << c.MsDosSys;
    EXPECT_EQ(machine.Environment().Value("winbootdir"), "C:\\WINDOWS") << c.MsDosSys;
    EXPECT_EQ(machine.Environment().Has("windir"), c.Windows) << c.MsDosSys;
    EXPECT_FALSE(machine.Environment().Has("WINDIR")) << "Windows' own names are lower case";
  }
}

TEST_F(SimBootTest, ProgramsRunFromAutoexecSeeOnlyWinbootdirAsWindowsStartsAfterIt) {
  struct Case {
    const char* what;
    std::optional<std::string> MsDosSys;
    bool Windows;
  } cases[] = {{"BootGUI=1", "[Options]\r\nBootGUI=1\r\n", true},
               {"BootGUI=0", "[Options]\r\nBootGUI=0\r\n", false},
               {"no MSDOS.SYS", std::nullopt, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dos(7, 10).File("AUTOEXEC.BAT", "Kardolen DateChk\r\n");
    // The else branch removes the MSDOS.SYS that the case before left on the same disk.
    if (c.MsDosSys) File("MSDOS.SYS", *c.MsDosSys, kAttrReadOnly | kAttrHidden | kAttrSystem);
    else NoFile("MSDOS.SYS");
    // Both start at the opposite of what is expected, so a program that never ran could not pass
    // the checks below.
    bool saw_windir = true, saw_winbootdir = false;
    machine.SetProgram([&] {
      saw_windir = machine.Environment().Has("windir");
      saw_winbootdir = machine.Environment().Has("winbootdir");
      EndProgram(0);
    });
    // The program looks at the environment during this call. The checks on the machine afterwards
    // see the state once the boot is over, when windir may have been added.
    sim::BootLog log = Boot();
    ASSERT_EQ(log.Runs.size(), 1u) << log.Describe();
    EXPECT_FALSE(saw_windir);
    EXPECT_TRUE(saw_winbootdir);
    EXPECT_EQ(log.WindowsStarted, c.Windows);
    EXPECT_EQ(machine.Environment().Has("windir"), c.Windows) << "for the programs run later";
  }
}

TEST_F(SimBootTest, ABootThatRestartsFromAutoexecNeverStartsWindows) {
  // Without MSDOS.SYS a DOS 7 boot would go on to Windows, as the test above shows, so here it is
  // the restart alone that keeps Windows from starting.
  Dos(7, 10).File("AUTOEXEC.BAT", "Kardolen Stage_2\r\n").NoFile("MSDOS.SYS");
  machine.SetProgram([] { RestartMachine(); });
  sim::BootLog log = Boot(2);
  EXPECT_FALSE(log.WindowsStarted);
  EXPECT_FALSE(machine.Environment().Has("windir"));
}

TEST_F(SimBootTest, BeforeDos7NoWindowsVariablesAppear) {
  // The same setting starts Windows under 7.10; under 6.22 it must have no effect.
  Dos(6, 22).File("MSDOS.SYS", "[Options]\r\nBootGUI=1\r\n");
  sim::BootLog log = Boot();
  EXPECT_FALSE(log.WindowsStarted);
  EXPECT_FALSE(machine.Environment().Has("winbootdir"));
  EXPECT_FALSE(machine.Environment().Has("windir"));
}

TEST_F(SimBootTest, APostClearsTheScreenAndPutsTheVectorsBack) {
  // A character on the screen and a hooked timer tick (1Ch) are put in place first, so that the
  // boot has something to undo.
  machine.Screen().Put(1, 1, {'x', 0x4F});
  machine.SetVector(0x1C, sim::kTickEntryAddress);
  (void)Boot();
  EXPECT_EQ(Row(1), std::string(80, ' '));
  EXPECT_FALSE(machine.TimerHooked());
}

TEST_F(SimBootTest, AProgramThatRestartsFromAutoexecEveryTimeStopsAtTheBound) {
  File("AUTOEXEC.BAT", "Kardolen Stage_2\r\n");
  machine.SetProgram([] { RestartMachine(); });
  sim::BootLog log = Boot(3);
  // The bound counts restarts, not boots: the first boot and 3 restarts make 4 boots, each with
  // one run of the program.
  EXPECT_EQ(log.Boots, 4u) << log.Describe();
  EXPECT_EQ(log.Runs.size(), 4u);
  EXPECT_TRUE(log.StoppedAtLimit);
  // On the same machine a program that merely exits needs one boot, even with a nonzero exit code,
  // and the limit mark does not carry over into the new log.
  machine.SetProgram([] { EndProgram(3); });
  sim::BootLog calm = Boot(3);
  EXPECT_EQ(calm.Boots, 1u);
  EXPECT_FALSE(calm.StoppedAtLimit);
  ASSERT_EQ(calm.Runs.size(), 1u);
  EXPECT_EQ(calm.Runs[0].ExitCode, 3);
}

TEST_F(SimBootTest, RunAndFollowBootsAfterARestartAndLogsEveryRun) {
  File("AUTOEXEC.BAT", "@echo off\r\nkardolen DateChk\r\n");
  // Call only reports the restart; the boot that follows it is the test's own Boot below.
  sim::RunResult first = machine.Call([] { RestartMachine(); });
  ASSERT_EQ(first.Ended, sim::RunEnd::Restarted);
  sim::BootLog log = Boot();
  ASSERT_EQ(log.Runs.size(), 1u) << log.Describe();
  EXPECT_EQ(log.Runs[0].Ended, sim::RunEnd::Exited);
  // The file shows that the program did its work in that run and did not merely exit.
  EXPECT_TRUE(Has("DATETIME.Y2K"));
}

TEST_F(SimBootTest, AMissingProgramFileIsABadCommandAndNothingRuns) {
  File("AUTOEXEC.BAT", "Kardolen DateChk\r\n").NoFile("KARDOLEN.EXE");
  sim::BootLog log = Boot();
  EXPECT_TRUE(log.Runs.empty());
  // The line is logged together with DOS's message. The count is asserted first because the next
  // check indexes the list.
  ASSERT_EQ(log.IgnoredLines.size(), 1u);
  EXPECT_NE(log.IgnoredLines[0].find("Bad command or file name"), std::string::npos);
}

}  // namespace
