// The millennium test end to end on the simulated PC: the menu, the first half, the real
// restart, the second half and the restart into the user's own files, across the clock
// models and DOS versions. After every scenario the user's files are what they were, or
// hold exactly the checker's prefix where it was installed.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "boot_file_samples.hpp"
#include "platform/sim/machine.hpp"
#include "sim_fixture.hpp"

namespace {

using sim::CenturyModel;
using sim::RunEnd;

enum class Verdict { Passed, Failed };
enum class AfterFailure { Escape, Install };

struct Case {
  const char* what;
  CenturyModel model;
  uint8_t dos_major, dos_minor;
  bool has_autoexec, has_config, has_msdos;
  Verdict verdict;
  AfterFailure after_failure;
};

class MillenniumScenario : public SimTest, public ::testing::WithParamInterface<Case> {};

TEST_P(MillenniumScenario, EndsWithTheVerdictAndTheUsersFilesBack) {
  const Case& c = GetParam();
  Dos(c.dos_major, c.dos_minor);
  Clock(1999, 3, 15, 14, 30, 5);
  Model(c.model);
  if (c.has_autoexec) File("AUTOEXEC.BAT", kUserAutoexec);
  if (c.has_config) File("CONFIG.SYS", kUserConfig);
  if (c.has_msdos) File("MSDOS.SYS", kUserMsdos, 7);
  File("KARDOLEN.EXE", Contents("KARDOLEN.EXE"), 2);

  KeysToMenu();
  Keys().Down().Enter().Type("c").Type("y").Enter();  // item 2, C, Y, Enter at the warning
  // A clock that carries the year 2000 restarts once more for 29 February, after Enter.
  const bool second_restart =
      c.model == CenturyModel::Correct || c.model == CenturyModel::SkipsLeapDay2000;
  if (second_restart) Keys().Enter();
  Keys().Type(" ");
  if (c.verdict == Verdict::Passed) {
    Keys().Enter();
  } else {
    Keys().Enter().Press(c.after_failure == AfterFailure::Escape ? 27 : 13);
  }

  sim::BootLog log = RunAndFollow("");
  SCOPED_TRACE(log.Describe() + Listing() + Screen());
  // With the checker installed, the boot into the user's files runs the check at once.
  const bool installed = c.verdict == Verdict::Failed && c.after_failure == AfterFailure::Install;
  const size_t stages = second_restart ? 2 : 1;
  ASSERT_EQ(log.Runs.size(), 1 + stages + (installed ? 1 : 0));
  EXPECT_EQ(log.Runs[0].Ended, RunEnd::Restarted);
  for (size_t i = 1; i <= stages; ++i) {
    EXPECT_EQ(log.Runs[i].Tail, " Stage_2");
    EXPECT_EQ(log.Runs[i].Ended, RunEnd::Restarted);
  }
  if (installed) {
    EXPECT_EQ(log.Runs[1 + stages].Tail, " DateChk");
    EXPECT_EQ(log.Runs[1 + stages].Ended, RunEnd::Exited);
  }
  EXPECT_FALSE(log.StoppedAtLimit);
  EXPECT_TRUE(Keys().Empty());

  std::optional<std::string> autoexec = machine.Disk().TryContents("AUTOEXEC.BAT");
  if (c.has_autoexec) {
    EXPECT_EQ(autoexec, installed ? kCheckerPrefixFile + kUserAutoexec : kUserAutoexec);
  } else {
    EXPECT_FALSE(autoexec.has_value());
  }
  EXPECT_EQ(machine.Disk().TryContents("CONFIG.SYS"),
            c.has_config ? std::optional<std::string>(kUserConfig) : std::nullopt);
  if (c.has_msdos) {
    EXPECT_EQ(machine.Disk().TryContents("MSDOS.SYS"), kUserMsdos);
    EXPECT_EQ(AttributesOf("MSDOS.SYS"), 7);
  } else {
    EXPECT_FALSE(Has("MSDOS.SYS"));
  }
  EXPECT_TRUE(NoBootFileCopies());
  EXPECT_EQ(AttributesOf("KARDOLEN.EXE") & 7, 0);

  // The clock is back on the day of the test, a minute past the moment recorded.
  EXPECT_EQ(machine.Clock().Date(), (sim::CivilDate{1999, 3, 15}));
  EXPECT_EQ(machine.Clock().Time().Hour, 14);
}

const Case kCases[] = {
    {"correct clock under DOS 6 passes", CenturyModel::Correct, 6, 22, true, true, false,
     Verdict::Passed, AfterFailure::Escape},
    {"correct clock under DOS 7 passes and restores MSDOS.SYS", CenturyModel::Correct, 7, 10,
     true, true, true, Verdict::Passed, AfterFailure::Escape},
    {"1980 clock fails, Escape installs nothing", CenturyModel::ResetTo1980, 6, 22, true, true,
     false, Verdict::Failed, AfterFailure::Escape},
    {"1980 clock fails, Enter installs the checker", CenturyModel::ResetTo1980, 6, 22, true, true,
     false, Verdict::Failed, AfterFailure::Install},
    {"a clock that stays in 1999 fails under DOS 7", CenturyModel::StaysIn1999, 7, 10, true, true,
     true, Verdict::Failed, AfterFailure::Install},
    {"no AUTOEXEC.BAT before the test", CenturyModel::Correct, 6, 22, false, true, false,
     Verdict::Passed, AfterFailure::Escape},
    {"no CONFIG.SYS before the test", CenturyModel::Correct, 6, 22, true, false, false,
     Verdict::Passed, AfterFailure::Escape},
    {"neither file before the test under DOS 7", CenturyModel::Correct, 7, 10, false, false, true,
     Verdict::Passed, AfterFailure::Escape},
    {"no AUTOEXEC.BAT, failed, Escape", CenturyModel::ResetTo1980, 7, 10, false, true, true,
     Verdict::Failed, AfterFailure::Escape},
    {"a clock that skips 29 February 2000 fails the second point, Escape",
     CenturyModel::SkipsLeapDay2000, 6, 22, true, true, false, Verdict::Failed,
     AfterFailure::Escape},
    {"a clock that skips 29 February 2000 fails under DOS 7, Enter installs",
     CenturyModel::SkipsLeapDay2000, 7, 10, true, true, true, Verdict::Failed,
     AfterFailure::Install},
};

INSTANTIATE_TEST_SUITE_P(, MillenniumScenario, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name;
                           for (const char* p = info.param.what; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

// The second point's failure: the same screens as the first's, with one line more that
// names the date the clock reached.
class MillenniumSecondPoint : public SimTest {};

TEST_F(MillenniumSecondPoint, AFailureNamesTheDateTheClockReached) {
  Model(CenturyModel::SkipsLeapDay2000);
  Clock(1999, 3, 15, 14, 30, 5);
  File("AUTOEXEC.BAT", kUserAutoexec);
  KeysToMenu();
  Keys().Down().Enter().Type("c").Type("y").Enter().Enter().Type(" ");
  // The script ends at the failure screen.
  EXPECT_THROW(RunAndFollow(""), sim::KeysExhausted);
  EXPECT_NE(machine.Screen().Row(10).find("BIOS Test Failed"), std::string::npos);
  EXPECT_NE(machine.Screen().Row(15).find("The Clock Showed 1st Mar 2000, Not 29th Feb 2000"),
            std::string::npos)
      << Screen();
}

TEST_F(MillenniumSecondPoint, TheWarningBeforeTheSecondRestartWaitsForEnter) {
  Clock(1999, 3, 15, 14, 30, 5);
  File("AUTOEXEC.BAT", kUserAutoexec);
  KeysToMenu();
  Keys().Down().Enter().Type("c").Type("y").Enter();
  // The script ends at the second restart's warning.
  EXPECT_THROW(RunAndFollow(""), sim::KeysExhausted);
  SCOPED_TRACE(Screen());
  const char* lines[] = {"The Year 2000 Has Come", "I'm About To Reboot Your Computer Once More",
                         "To Check The 29th Of February 2000",
                         "Please Remove All Floppy Disks And Press <ENTER>"};
  const int rows[] = {8, 11, 12, 14};
  for (int i = 0; i < 4; ++i)
    EXPECT_NE(machine.Screen().Row(rows[i]).find(lines[i]), std::string::npos) << lines[i];
  EXPECT_EQ(machine.Clock().Date().Year, 2000)
      << "the clock is not set back before the second point";
  EXPECT_TRUE(Has("AUTOEXEC.Y2K"));
}

// Ctrl-Break at the second restart's warning: the test has moved the clock once already, so
// it goes back from the record with the files; the line at the prompt gives the first
// point's result. A cut after that record brings the second stage again, which finishes
// the same way on a window.
TEST_F(MillenniumSecondPoint, ABreakAtItsWarningPutsTheFilesAndTheClockBack) {
  Clock(1999, 3, 15, 14, 30, 5);
  File("AUTOEXEC.BAT", kUserAutoexec);
  File("CONFIG.SYS", kUserConfig);
  KeysToMenu();
  Keys().Down().Enter().Type("c").Type("y").Enter().CtrlBreak();
  sim::BootLog log = RunAndFollow("");
  SCOPED_TRACE(log.Describe() + Listing() + Screen());
  ASSERT_EQ(log.Runs.size(), 2u);
  EXPECT_EQ(log.Runs[1].Tail, " Stage_2");
  EXPECT_EQ(log.Runs[1].ExitCode, 255);
  EXPECT_TRUE(UserBootFilesBack());
  EXPECT_FALSE(Has("AUTOEXEC.Y2K"));
  EXPECT_FALSE(Has("CONFIG.Y2K"));
  EXPECT_EQ(machine.Clock().Date(), (sim::CivilDate{1999, 3, 15}));
  EXPECT_EQ(machine.Clock().Time().Minute, 31);
  EXPECT_NE(Screen().find("The Year 2000 Came; 29th Feb 2000 Was Not Checked"),
            std::string::npos);
  // The day of the test, the step's mark (the time is the one read at the warning).
  const std::string ended = TestRecordBytes({15, 3, 1999, 14, 30, 5}, TestStep::SecondNotMade);
  const std::string store = Contents("DATETIME.Y2K");
  EXPECT_EQ(store.substr(0, 6), ended.substr(0, 6));
  EXPECT_EQ(store.substr(12), ended.substr(12));

  // The same record with the test's files still there (a cut right after it).
  File("AUTOEXEC.BAT", kTestAutoexecFile);
  File("AUTOEXEC.Y2K", kUserAutoexec);
  Clock(2000, 1, 1, 0, 1, 0);
  Keys().Type("x");
  const sim::RunResult again = Run(" Stage_2");
  EXPECT_EQ(again.Ended, RunEnd::Restarted) << again.Describe();
  EXPECT_EQ(Contents("AUTOEXEC.BAT"), kUserAutoexec);
  EXPECT_EQ(machine.Clock().Date(), (sim::CivilDate{1999, 3, 15}));
}

class MillenniumWithoutAutoexec : public SimTest {};

TEST_F(MillenniumWithoutAutoexec, AFailedTestEndsAtTheInstallationWithTheFilesAlreadyBack) {
  Model(CenturyModel::ResetTo1980);
  Clock(1999, 3, 15, 14, 30, 5);
  File("CONFIG.SYS", kUserConfig);
  KeysToMenu();
  Keys().Down().Enter().Type("c").Type("y").Enter().Type(" ").Enter().Enter();

  sim::BootLog log = RunAndFollow("");
  SCOPED_TRACE(log.Describe() + Listing());
  ASSERT_EQ(log.Runs.size(), 2u);
  EXPECT_EQ(log.Runs[1].Ended, RunEnd::Exited);
  EXPECT_EQ(log.Runs[1].ExitCode, 2);  // file not found: AUTOEXEC.BAT
  EXPECT_FALSE(Has("AUTOEXEC.BAT"));
  EXPECT_FALSE(Has("AUTOEXEC.Y2K")) << "the empty work file is removed";
  EXPECT_EQ(Contents("CONFIG.SYS"), kUserConfig);
  EXPECT_FALSE(Has("CONFIG.Y2K"));
}

class MillenniumDeclined : public SimTest {};

TEST_F(MillenniumDeclined, EAtTheDisclaimerChangesNothing) {
  Clock(1999, 3, 15, 14, 30, 5);
  File("AUTOEXEC.BAT", kUserAutoexec);
  File("CONFIG.SYS", kUserConfig);
  KeysToMenu();
  Keys().Down().Enter().Type("x").Type("e");

  sim::RunResult run = Run("");
  EXPECT_EQ(run.Ended, RunEnd::Exited);
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_TRUE(UserBootFilesBack());
  EXPECT_FALSE(Has("DATETIME.Y2K"));
  EXPECT_TRUE(machine.Commands().empty());
  EXPECT_EQ(machine.Clock().Date(), (sim::CivilDate{1999, 3, 15}));
}

struct LeaveCase {
  const char* what;
  bool has_autoexec;
};

TEST_F(MillenniumDeclined, NThenEAtTheIdentificationPutsBothFilesBack) {
  for (const LeaveCase& c : {LeaveCase{"with AUTOEXEC.BAT", true}, LeaveCase{"without", false}}) {
    sim::Machine m;
    m.Clock().Set(1999, 3, 15, 14, 30, 5);
    if (c.has_autoexec) m.Disk().Put("AUTOEXEC.BAT", kUserAutoexec);
    m.Disk().Put("CONFIG.SYS", kUserConfig);
    GoToMenu(m.Keys());
    m.Keys().Down().Enter().Type("c").Type("n").Type("e");

    sim::RunResult run = m.Run("");
    SCOPED_TRACE(std::string(c.what) + "\n" + m.Disk().Listing());
    EXPECT_EQ(run.Ended, RunEnd::Exited);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(m.Disk().TryContents("AUTOEXEC.BAT"),
              c.has_autoexec ? std::optional<std::string>(kUserAutoexec) : std::nullopt);
    EXPECT_EQ(m.Disk().Contents("CONFIG.SYS"), kUserConfig);
    EXPECT_FALSE(m.Disk().Has("AUTOEXEC.Y2K"));
    EXPECT_FALSE(m.Disk().Has("CONFIG.Y2K"));
    EXPECT_FALSE(m.Disk().Has("DATETIME.Y2K"));
  }
}

class MillenniumThenRecover : public SimTest {};

TEST_F(MillenniumThenRecover, RecoverAfterATestInterruptedBeforeTheRestartPutsEverythingBack) {
  Dos(7, 10);
  Clock(1999, 3, 15, 14, 30, 5);
  File("AUTOEXEC.BAT", kUserAutoexec);
  File("CONFIG.SYS", kUserConfig);
  File("MSDOS.SYS", kUserMsdos, 7);
  KeysToMenu();
  Keys().Down().Enter().Type("c").Type("y");
  // The script ends at the restart warning: the user switches the machine off there.
  EXPECT_THROW(Run(""), sim::KeysExhausted);
  ASSERT_TRUE(Has("MSDOS.Y2K")) << Listing();

  sim::RunResult run = Run(" Recover");
  SCOPED_TRACE(Listing());
  EXPECT_EQ(run.Ended, RunEnd::Exited);
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_TRUE(UserBootFilesBack(true));
  EXPECT_EQ(AttributesOf("MSDOS.SYS"), 7);
  EXPECT_TRUE(NoBootFileCopies());
  // No date was recorded before the interruption: the clock is left as it is.
  EXPECT_EQ(machine.Clock().Date(), (sim::CivilDate{1999, 3, 15}));
}

}  // namespace
