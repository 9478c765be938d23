// The test's second stage (KARDOLEN Stage_2 after each restart): the clock set back one
// minute after the recorded moment, the verdicts, the boot files put back, a torn store,
// and the stage run where no test is in progress.
#include <gtest/gtest.h>

#include "base/boot_files.hpp"
#include "boot_file_samples.hpp"
#include "millennium/clock_restore.hpp"
#include "platform/sim/machine.hpp"
#include "sim_fixture.hpp"

#include <optional>
#include <string>

namespace {

struct Case {
  ClockMoment recorded;
  ClockMoment expected;
};

::testing::AssertionResult Same(const ClockMoment& got, const ClockMoment& want) {
  auto text = [](const ClockMoment& m) {
    char s[64];
    snprintf(s, sizeof s, "%02u/%02u/%04u %02u:%02u:%02u", m.Day, m.Month, m.Year, m.Hour,
             m.Minute, m.Second);
    return std::string(s);
  };
  if (text(got) == text(want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << text(got) << ", want " << text(want);
}

TEST(OneMinuteLater, CarriesTheMinuteIntoTheHourAndPastMidnightIntoTheDate) {
  const Case cases[] = {
      {{1999, 3, 15, 14, 30, 5}, {1999, 3, 15, 14, 31, 5}},
      {{1999, 3, 15, 14, 59, 5}, {1999, 3, 15, 15, 0, 5}},
      {{1999, 3, 15, 23, 59, 59}, {1999, 3, 16, 0, 0, 59}},
      {{1999, 4, 30, 23, 59, 0}, {1999, 5, 1, 0, 0, 0}},
      {{1999, 2, 28, 23, 59, 0}, {1999, 3, 1, 0, 0, 0}},
      {{2000, 2, 28, 23, 59, 0}, {2000, 2, 29, 0, 0, 0}},
      {{2000, 2, 29, 23, 59, 0}, {2000, 3, 1, 0, 0, 0}},
      {{1900 + 100 * 2, 2, 28, 23, 59, 0}, {2100, 3, 1, 0, 0, 0}},  // 2100 is no leap year
      {{1998, 12, 31, 23, 59, 30}, {1999, 1, 1, 0, 0, 30}},
      {{1999, 12, 31, 0, 0, 0}, {1999, 12, 31, 0, 1, 0}},
  };
  for (const Case& c : cases) EXPECT_TRUE(Same(OneMinuteLater(c.recorded), c.expected));
}

TEST(OneMinuteLater, LeavesAnInvalidRecordForDosToRefuse) {
  // A minute already out of range is not carried: DOS refuses it as it would any other.
  EXPECT_TRUE(Same(OneMinuteLater({1999, 3, 15, 14, 70, 5}), {1999, 3, 15, 14, 71, 5}));
  EXPECT_TRUE(Same(OneMinuteLater({1999, 13, 40, 23, 59, 0}), {1999, 13, 41, 0, 0, 0}));
}

// The text of row y between the frames of a window from x1 to x2.
std::string Inside(sim::Machine& m, int y, int x1, int x2) {
  return Trimmed(m.Screen().Row(y).substr(x1, x2 - x1 - 1));
}

// The disk as the test leaves it at its last restart, and the clock after it.
class SecondStage : public SimTest {
 protected:
  void SetUp() override {
    PutInterruptedTest(machine, InterruptedTest().At(TestStep::SecondMoved));
    Clock(2000, 2, 29, 0, 0, 8);
  }
  sim::RunResult Run() { return machine.Run(" Stage_2"); }
};

TEST_F(SecondStage, ShowsThePassedVerdictOnTwoScreens) {
  EXPECT_THROW(Run(), sim::KeysExhausted);
  EXPECT_EQ(Inside(machine, 8, 10, 70), "Finished Testing");
  EXPECT_EQ(Inside(machine, 12, 10, 70), "Press <SPACE>");

  SetUp();  // the first run put the files and the clock back
  Keys().Type("x ");
  EXPECT_THROW(Run(), sim::KeysExhausted);
  EXPECT_EQ(machine.Screen().Row(7).substr(30, 18), " All Tests Passed ");
  EXPECT_EQ(machine.Screen().At(31, 7).Attribute, 0x0A) << "light green on black";
  EXPECT_EQ(Inside(machine, 9, 15, 65), "Your BIOS should experience");
  EXPECT_EQ(Inside(machine, 10, 15, 65), "no problems in the year 2000");
  const char* advice[] = {"Although your computer has passed the millennium",
                          "check, you should consider installing  the  date",
                          "checker, anyway,  particularly  if  an  accurate",
                          "system date is important to you."};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(machine.Screen().Row(12 + i).substr(16, std::string(advice[i]).size()), advice[i]);
  EXPECT_EQ(Inside(machine, 17, 15, 65), "Press <ENTER> To Continue");
}

TEST_F(SecondStage, ShowsTheFailedVerdictAndTheExplanation) {
  // The first point failed: the record of the first restart.
  const std::string first_restart = TestRecordBytes({15, 3, 1999, 14, 30, 5});
  File("DATETIME.Y2K", first_restart, 7);
  Clock(1980, 1, 1, 0, 0, 8);
  EXPECT_THROW(Run(), sim::KeysExhausted);
  EXPECT_EQ(Inside(machine, 8, 11, 69), "Finished Testing");
  EXPECT_EQ(Inside(machine, 12, 11, 69), "Press <SPACE>");

  SetUp();  // each run puts the files and the clock back
  File("DATETIME.Y2K", first_restart, 7);
  Clock(1980, 1, 1, 0, 0, 8);
  Keys().Type(" ");
  EXPECT_THROW(Run(), sim::KeysExhausted);
  EXPECT_EQ(Inside(machine, 10, 15, 65), "BIOS Test Failed");
  EXPECT_EQ(Inside(machine, 11, 15, 65), "Your System will experience");
  EXPECT_EQ(Inside(machine, 12, 15, 65), "problems in the year 2000");
  EXPECT_EQ(machine.Screen().Row(18).substr(27, 25), "Press <ENTER> To Continue")
      << "over the frame";
  EXPECT_EQ(machine.Screen().At(40, 10).Attribute & 0x7F, 0x4E) << "yellow on red";

  SetUp();
  File("DATETIME.Y2K", first_restart, 7);
  Clock(1980, 1, 1, 0, 0, 8);
  Keys().Type(" ").Enter();
  EXPECT_THROW(Run(), sim::KeysExhausted);
  EXPECT_EQ(machine.Screen().Row(4).substr(4, 71),
            "Your computer has failed the millennium test, meaning that  the  smooth");
  EXPECT_EQ(machine.Screen().Row(6).substr(7, 13), "without help!");
  EXPECT_EQ(machine.Screen().Row(9).substr(7, 66),
            "<ENTER>. Alternatively, you can press <ESC> to abort installation.");
  EXPECT_EQ(machine.Screen().Row(13).substr(4, 23), "friends and colleagues.");
  EXPECT_EQ(machine.Screen().At(1, 2).Attribute >> 4, 4) << "rows 2-24 red around the window";
}

struct ClockCase {
  const char* what;
  std::optional<std::string> store;
  sim::CivilDate date;
  int hour, minute;
};

TEST_F(SecondStage, SetsTheClockToTheRecordedDateAndAMinuteLater) {
  const ClockCase cases[] = {
      {"an ordinary record", TestRecordBytes({15, 3, 1999, 14, 30, 5}, TestStep::SecondMoved), {1999, 3, 15}, 14, 31},
      {"minute 59 carries into the hour", TestRecordBytes({15, 3, 1999, 14, 59, 5}, TestStep::SecondMoved), {1999, 3, 15}, 15, 0},
      {"23:59 carries into the next year", TestRecordBytes({31, 12, 1998, 23, 59, 5}, TestStep::SecondMoved), {1999, 1, 1}, 0, 0},
  };
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Machine m;
    m.Disk().Put("AUTOEXEC.BAT", kTestAutoexecFile);
    m.Disk().Put("AUTOEXEC.Y2K", kUserAutoexec);
    if (c.store) m.Disk().Put("DATETIME.Y2K", *c.store, 7);
    m.Clock().Set(2000, 2, 29, 0, 0, 8);
    // The clock is set before the screens: the script ends at the first one.
    EXPECT_THROW(m.Run(" Stage_2"), sim::KeysExhausted);
    EXPECT_EQ(m.Clock().Date(), c.date) << m.Clock().Describe();
    EXPECT_EQ(m.Clock().Time().Hour, c.hour) << m.Clock().Describe();
    EXPECT_EQ(m.Clock().Time().Minute, c.minute) << m.Clock().Describe();
  }
}

struct KeepCase {
  const char* what;
  uint8_t dos_major;
  const char* name;
  std::string contents;
  uint8_t attributes;
  const char* copy_removed;  // the copy that is not there
  bool kept;
  // Without the test's AUTOEXEC.BAT no test is in progress: the stage changes nothing.
  sim::RunEnd end = sim::RunEnd::Restarted;
};

TEST_F(SecondStage, DeletesNoBootFileThatHasNoCopyUnlessItIsTheReplacement) {
  const KeepCase cases[] = {
      {"the user's AUTOEXEC.BAT without its copy", 6, "AUTOEXEC.BAT", kUserAutoexec, 0,
       "AUTOEXEC.Y2K", true, sim::RunEnd::Exited},
      {"the replacement AUTOEXEC.BAT without a copy", 6, "AUTOEXEC.BAT", kTestAutoexecFile, 0,
       "AUTOEXEC.Y2K", false},
      {"the user's CONFIG.SYS without its copy", 6, "CONFIG.SYS", kUserConfig, 0, "CONFIG.Y2K",
       true},
      {"the replacement CONFIG.SYS without a copy", 6, "CONFIG.SYS", kTestConfigFile, 0,
       "CONFIG.Y2K", false},
      {"the user's MSDOS.SYS without its copy", 7, "MSDOS.SYS", kUserMsdos, 7, "MSDOS.Y2K", true},
      {"the replacement MSDOS.SYS without a copy", 7, "MSDOS.SYS", "", 7, "MSDOS.Y2K", false},
  };
  for (const KeepCase& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Machine m;
    m.SetDosVersion(c.dos_major, 10);
    m.Disk().Put("AUTOEXEC.BAT", kTestAutoexecFile);
    m.Disk().Put("CONFIG.SYS", kTestConfigFile);
    m.Disk().Put("AUTOEXEC.Y2K", kUserAutoexec);
    m.Disk().Put("CONFIG.Y2K", kUserConfig);
    m.Disk().Put("MSDOS.Y2K", kUserMsdos);
    m.Disk().Put("DATETIME.Y2K", TestRecordBytes({15, 3, 1999, 14, 30, 5}, TestStep::SecondMoved), 7);
    std::string contents = c.contents;
    if (contents.empty()) {  // the test's own MSDOS.SYS, built by the program
      m.Call([] { WriteTestMsdosSys(); });
      contents = m.Disk().Contents("MSDOS.SYS");
    }
    m.Disk().Put(c.name, contents, c.attributes);
    m.Disk().Remove(c.copy_removed);
    m.Clock().Set(2000, 2, 29, 0, 0, 8);
    m.Keys().Type(" ").Enter();
    const std::string before = m.Disk().Listing();
    EXPECT_EQ(m.Run(" Stage_2").Ended, c.end);
    SCOPED_TRACE(m.Disk().Listing());
    if (c.end == sim::RunEnd::Exited) {
      EXPECT_EQ(m.Disk().Listing(), before);
      continue;
    }
    if (c.kept) {
      EXPECT_EQ(m.Disk().TryContents(c.name), contents);
      EXPECT_EQ(m.Disk().AttributesOf(c.name), c.attributes);
    } else {
      EXPECT_FALSE(m.Disk().Has(c.name));
    }
    // The files that had their copies are back as ever.
    if (std::string(c.name) != "AUTOEXEC.BAT") {
      EXPECT_EQ(m.Disk().TryContents("AUTOEXEC.BAT"), kUserAutoexec);
    }
    if (std::string(c.name) != "CONFIG.SYS") {
      EXPECT_EQ(m.Disk().TryContents("CONFIG.SYS"), kUserConfig);
    }
  }
}

// A store torn by a power cut holds no date to trust: the clock stays where it is, the
// store is cut back to its whole records so that later loads work, and the stage goes on.
TEST_F(SecondStage, GoesOnPastATornDateStoreWithTheClockAsItIs) {
  const std::string record = TestRecordBytes({15, 3, 1999, 14, 30, 5}, TestStep::SecondMoved);
  struct Case {
    const char* what;
    std::string store;
    std::string after;
  } cases[] = {{"a record cut short", record.substr(0, 8), ""},
               {"a whole record and a part", record + std::string(4, '\x01'), record}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    File("DATETIME.Y2K", c.store, 7);
    Keys().Type(" ").Enter();
    sim::RunResult run = Run();
    EXPECT_EQ(run.Ended, sim::RunEnd::Restarted) << run.Describe();
    EXPECT_EQ(machine.Clock().Date(), (sim::CivilDate{2000, 2, 29})) << machine.Clock().Describe();
    EXPECT_TRUE(UserBootFilesBack());
    EXPECT_FALSE(Has("AUTOEXEC.Y2K"));
    EXPECT_EQ(Contents("DATETIME.Y2K"), c.after);
    EXPECT_EQ(AttributesOf("DATETIME.Y2K"), 7);
  }
}

TEST_F(SecondStage, LeavesTheProgramFileWithNormalAttributesAndTheClockOff) {
  File("KARDOLEN.EXE", Contents("KARDOLEN.EXE"), 3);
  Keys().Type(" ").Enter();
  sim::RunResult run = Run();
  EXPECT_EQ(run.Ended, sim::RunEnd::Restarted);
  EXPECT_FALSE(run.TimerLeftHooked);
  EXPECT_EQ(AttributesOf("KARDOLEN.EXE"), 0);
  EXPECT_TRUE(UserBootFilesBack());
}

// KARDOLEN Stage_2 where no test is in progress, or one whose clock change never took
// place, or beside a store it cannot read. Nothing of the user's goes, no verdict shows,
// and the clock moves only where this test moved it.
struct StageCase {
  const char* what;
  std::string autoexec;             // what stands as AUTOEXEC.BAT
  std::optional<std::string> copy;  // AUTOEXEC.Y2K
  std::optional<std::string> store;
  bool store_is_directory;
  sim::RunEnd end;
  const char* shown;  // a line of what the screen says at the end
  bool files_back;    // AUTOEXEC.Y2K became AUTOEXEC.BAT
};

TEST(SecondStageByHand, ChangesNothingWithoutATestAndNeverJudgesAClockItDidNotMove) {
  const std::string minimal = "@Echo Off\r\nCls\r\n";
  const StageCase cases[] = {
      {"over a 16-byte @Echo Off and Cls", minimal, std::nullopt, std::nullopt, false,
       sim::RunEnd::Exited, "No millennium test is in progress - nothing was changed.", false},
      {"over an empty AUTOEXEC.BAT beside a copy", "", kUserAutoexec, std::nullopt, false,
       sim::RunEnd::Exited, "No test is in progress, but AUTOEXEC.Y2K stands: run  KARDOLEN Recover",
       false},
      {"over the checker's store", minimal, std::nullopt, StoreBytes({1, 6, 1998, 0, 0, 0, 0}), false,
       sim::RunEnd::Exited, "No millennium test is in progress - nothing was changed.", false},
      // The test's files without its record: back as they were, the clock left.
      {"over the test's AUTOEXEC.BAT beside the checker's store", kTestAutoexecFile, kUserAutoexec,
       StoreBytes({1, 6, 1998, 0, 0, 0, 0}), false, sim::RunEnd::Restarted,
       "DATETIME.Y2K Holds No Record Of The Test", true},
      {"a test broken off before its clock change", kTestAutoexecFile, kUserAutoexec,
       TestRecordBytes({15, 3, 1999, 14, 30, 5}, TestStep::Started), false, sim::RunEnd::Restarted,
       "The Test Was Broken Off Before The Restart", true},
      {"a store that is a directory", kTestAutoexecFile, kUserAutoexec, std::nullopt, true,
       sim::RunEnd::Restarted, "The Date Store DATETIME.Y2K Cannot Be Read", true},
  };
  for (const StageCase& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Machine m;
    m.Clock().Set(1999, 6, 1, 9, 15, 0);
    m.Disk().Put("AUTOEXEC.BAT", c.autoexec);
    m.Disk().Put("CONFIG.SYS", kUserConfig);
    if (c.copy) m.Disk().Put("AUTOEXEC.Y2K", *c.copy);
    if (c.store) m.Disk().Put("DATETIME.Y2K", *c.store, 7);
    if (c.store_is_directory) m.Disk().Put("DATETIME.Y2K", "", kAttrDirectory);
    const std::string before = m.Disk().Listing();
    m.Keys().Type("x");
    const sim::RunResult run = m.Run(" Stage_2");
    const std::string screen = m.Screen().Dump();
    SCOPED_TRACE(m.Disk().Listing() + screen);
    EXPECT_EQ(run.Ended, c.end) << run.Describe();
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_NE(screen.find(c.shown), std::string::npos);
    EXPECT_EQ(screen.find("Finished Testing"), std::string::npos) << "no verdict";
    EXPECT_EQ(m.Clock().Date(), (sim::CivilDate{1999, 6, 1})) << m.Clock().Describe();
    EXPECT_EQ(m.Clock().Time().Hour, 9);
    if (c.files_back) {
      EXPECT_EQ(m.Disk().TryContents("AUTOEXEC.BAT"), c.copy);
      EXPECT_FALSE(m.Disk().Has("AUTOEXEC.Y2K"));
      EXPECT_EQ(m.Disk().Contents("CONFIG.SYS"), kUserConfig);
    } else {
      EXPECT_EQ(m.Disk().Listing(), before) << "nothing changed, no store made";
    }
  }
}

}  // namespace
