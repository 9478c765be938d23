// Recover mode on the simulated PC: the boot files copied back from their .Y2K copies and
// the clock set back, or nothing touched when no copy is there.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/boot_files.hpp"
#include "boot_file_samples.hpp"
#include "platform/sim/machine.hpp"
#include "sim_fixture.hpp"

namespace {

using sim::RunEnd;

struct RestoreCase {
  const char* what;
  uint8_t dos_major;
  bool with_msdos;
};

TEST(Recover, CopiesTheBootFilesBackAndSetsTheClockBack) {
  const RestoreCase cases[] = {
      {"DOS 6 with both copies", 6, false},
      {"DOS 6 leaves an MSDOS.SYS alone", 6, true},
      {"DOS 7 with all three copies", 7, true},
  };
  for (const RestoreCase& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Machine m;
    m.SetDosVersion(c.dos_major, 10);
    PutInterruptedTest(m, InterruptedTest().WithMsdos(c.with_msdos));
    const std::optional<std::string> msdos_before = m.Disk().TryContents("MSDOS.SYS");
    for (const char* word : {" Recover", " RECOVER"}) {
      sim::RunResult run = m.Run(word);
      SCOPED_TRACE(m.Disk().Listing());
      EXPECT_EQ(run.Ended, RunEnd::Exited);
      EXPECT_EQ(run.ExitCode, 0);
      EXPECT_TRUE(UserBootFilesBack(m, c.dos_major == 7));
      EXPECT_FALSE(m.Disk().Has("AUTOEXEC.Y2K"));
      EXPECT_FALSE(m.Disk().Has("CONFIG.Y2K"));
      if (c.dos_major == 7) {
        EXPECT_EQ(m.Disk().AttributesOf("MSDOS.SYS"), 7);
        EXPECT_FALSE(m.Disk().Has("MSDOS.Y2K"));
      } else if (c.with_msdos) {
        EXPECT_EQ(m.Disk().TryContents("MSDOS.SYS"), msdos_before);
        EXPECT_TRUE(m.Disk().Has("MSDOS.Y2K"));
      }
      EXPECT_TRUE(m.Disk().Has("DATETIME.Y2K")) << "the store is left in place";
      if (std::string(word) == " Recover") {
        EXPECT_EQ(m.Clock().Date(), (sim::CivilDate{1999, 3, 15}));
        EXPECT_EQ(m.Clock().Time().Hour, 14);
        EXPECT_EQ(m.Clock().Time().Minute, 31);
        EXPECT_EQ(m.Screen().Row(12), std::string(80, ' ')) << "the screen is cleared";
        EXPECT_EQ(m.Screen().At(1, 1).Attribute, 0x07);
        // A second run finds no copies any more.
        m.Keys().Type(" ");
      }
    }
  }
}

struct ImpossibleCase {
  const char* what;
  uint8_t dos_major;
  bool with_msdos;
  std::vector<const char*> missing;
};

TEST(Recover, ChangesNothingWhenNoCopyIsThere) {
  const ImpossibleCase cases[] = {
      {"DOS 6 without AUTOEXEC.Y2K and CONFIG.Y2K", 6, false, {"AUTOEXEC.Y2K", "CONFIG.Y2K"}},
      {"DOS 6 looks for no MSDOS.Y2K", 6, true, {"AUTOEXEC.Y2K", "CONFIG.Y2K"}},
      {"DOS 7 without any of the three", 7, true, {"AUTOEXEC.Y2K", "CONFIG.Y2K", "MSDOS.Y2K"}},
  };
  for (const ImpossibleCase& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Machine m;
    m.SetDosVersion(c.dos_major, 10);
    PutInterruptedTest(m, InterruptedTest().WithMsdos(c.with_msdos));
    for (const char* name : c.missing) m.Disk().Remove(name);
    // No replacement of the test's stands either: the user's own files are there.
    m.Disk().Put("AUTOEXEC.BAT", kUserAutoexec);
    m.Disk().Put("CONFIG.SYS", kUserConfig);
    if (c.with_msdos) m.Disk().Put("MSDOS.SYS", "[Options]\r\nBootGUI=0\r\n", 7);
    m.Clock().Set(1999, 6, 1, 9, 15, 0);
    const std::string listing = m.Disk().Listing();
    EXPECT_THROW(m.Run(" recover"), sim::KeysExhausted);
    // The screen the emulated PC shows; the long date in the title bar is this case's own.
    EXPECT_TRUE(ScreenTextMatches(m.Screen(), "recover_impossible.txt",
                                  {{1, 1, 16}, snapshot::kClockCells}));

    m.Keys().Down();  // any key, an extended one included
    sim::RunResult run = m.Run(" recover");
    EXPECT_EQ(run.Ended, RunEnd::Exited);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_FALSE(run.TimerLeftHooked);
    EXPECT_EQ(m.Disk().Listing(), listing);
    EXPECT_EQ(m.Disk().Contents("AUTOEXEC.BAT"), kUserAutoexec);
    EXPECT_TRUE(m.Commands().empty());
    EXPECT_EQ(m.Clock().Date(), (sim::CivilDate{1999, 6, 1})) << "the clock runs on untouched";
    EXPECT_EQ(m.Clock().Time().Hour, 9);
  }
}

// A store the test's first write left torn (a cut halfway through the record, before any
// rename) is cut back to its whole records, with nothing to put back as with copies beside
// it: every later DateChk loads it.
TEST(Recover, CutsBackAStoreTornByACut) {
  const std::string torn = TestRecordBytes({15, 3, 1999, 14, 30, 5}, TestStep::Started).substr(0, 8);
  for (bool copies : {false, true}) {
    SCOPED_TRACE(copies ? "the copies beside the test's files" : "the user's files untouched");
    sim::Machine m;
    if (copies) {
      PutInterruptedTest(m);
    } else {
      m.Disk().Put("AUTOEXEC.BAT", kUserAutoexec);
      m.Disk().Put("CONFIG.SYS", kUserConfig);
      m.Keys().Down();  // at "Recovery Impossible"
    }
    m.Disk().Put("DATETIME.Y2K", torn, 7);
    const sim::RunResult run = m.Run(" Recover");
    EXPECT_EQ(run.Ended, RunEnd::Exited) << run.Describe();
    EXPECT_EQ(m.Disk().Contents("AUTOEXEC.BAT"), kUserAutoexec);
    EXPECT_EQ(m.Disk().Contents("DATETIME.Y2K"), "");
    EXPECT_EQ(m.Disk().AttributesOf("DATETIME.Y2K"), 7);
    m.Clock().Set(1999, 3, 16, 9, 0, 0);
    const sim::RunResult check = m.Run(" DateChk");
    EXPECT_EQ(check.Ended, RunEnd::Exited) << check.Describe();
    EXPECT_EQ(check.ExitCode, 0);
  }
}

// Each copy that is there comes back; where a copy is missing, the test's own replacement
// goes and a file of the user's stays.
struct PartialCase {
  const char* what;
  uint8_t dos_major;
  std::vector<const char*> missing;
  std::vector<std::pair<const char*, std::string>> put;  // after the interrupted test
  std::optional<std::string> autoexec, config, msdos;    // what stands afterwards
};

TEST(Recover, PutsBackEachCopyThatIsThere) {
  const std::string kPlainMsdos = "[Options]\r\nBootGUI=0\r\n";
  const PartialCase cases[] = {
      {"DOS 6 without AUTOEXEC.Y2K", 6, {"AUTOEXEC.Y2K"}, {}, std::nullopt, kUserConfig,
       std::nullopt},
      {"DOS 6 without CONFIG.Y2K", 6, {"CONFIG.Y2K"}, {}, kUserAutoexec, std::nullopt,
       std::nullopt},
      {"DOS 6 without CONFIG.Y2K beside a CONFIG.SYS of the user's", 6, {"CONFIG.Y2K"},
       {{"CONFIG.SYS", "FILES=50\r\n"}}, kUserAutoexec, "FILES=50\r\n", std::nullopt},
      // Without a copy beside it, a first part of the replacement may be the user's own file.
      {"DOS 6 without AUTOEXEC.Y2K beside a first part of the replacement", 6, {"AUTOEXEC.Y2K"},
       {{"AUTOEXEC.BAT", "@Echo Off\r\nCls\r\n"}}, "@Echo Off\r\nCls\r\n", kUserConfig,
       std::nullopt},
      {"DOS 6 without AUTOEXEC.Y2K beside an empty AUTOEXEC.BAT", 6, {"AUTOEXEC.Y2K"},
       {{"AUTOEXEC.BAT", ""}}, "", kUserConfig, std::nullopt},
      {"DOS 6 with AUTOEXEC.Y2K beside the replacement torn empty", 6, {},
       {{"AUTOEXEC.BAT", ""}}, kUserAutoexec, kUserConfig, std::nullopt},
      {"DOS 7 without MSDOS.Y2K beside the test's MSDOS.SYS", 7, {"MSDOS.Y2K"},
       {{"MSDOS.SYS", TestMsdosSysFile()}}, kUserAutoexec, kUserConfig, std::nullopt},
      {"DOS 7 without MSDOS.Y2K beside an MSDOS.SYS of the user's", 7, {"MSDOS.Y2K"},
       {{"MSDOS.SYS", kPlainMsdos}}, kUserAutoexec, kUserConfig, kPlainMsdos},
      {"DOS 7 with MSDOS.Y2K alone", 7, {"AUTOEXEC.Y2K", "CONFIG.Y2K"}, {}, std::nullopt,
       std::nullopt, kUserMsdos},
  };
  for (const PartialCase& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Machine m;
    m.SetDosVersion(c.dos_major, 10);
    PutInterruptedTest(m, InterruptedTest().WithMsdos(c.dos_major == 7));
    for (const char* name : c.missing) m.Disk().Remove(name);
    for (const auto& [name, bytes] : c.put) m.Disk().Put(name, bytes);
    const sim::RunResult run = m.Run(" Recover");  // no keys: nothing is asked
    SCOPED_TRACE(m.Disk().Listing());
    EXPECT_EQ(run.Ended, RunEnd::Exited) << run.Describe();
    EXPECT_EQ(m.Disk().TryContents("AUTOEXEC.BAT"), c.autoexec);
    EXPECT_EQ(m.Disk().TryContents("CONFIG.SYS"), c.config);
    if (c.dos_major == 7) {
      EXPECT_EQ(m.Disk().TryContents("MSDOS.SYS"), c.msdos);
      if (c.msdos) EXPECT_EQ(m.Disk().AttributesOf("MSDOS.SYS"), 7);
    }
    EXPECT_TRUE(NoBootFileCopies(m));
    EXPECT_EQ(m.Clock().Date(), (sim::CivilDate{1999, 3, 15})) << "the clock is set back";
  }
}

TEST(Recover, LeavesTheClockAsItIsWhenTheStoreHoldsNoRecord) {
  sim::Machine m;
  PutInterruptedTest(m);
  m.Disk().Put("DATETIME.Y2K", "", 7);
  m.Clock().Set(1999, 6, 1, 9, 15, 0);
  EXPECT_EQ(m.Run(" Recover").Ended, RunEnd::Exited);
  EXPECT_EQ(m.Clock().Date(), (sim::CivilDate{1999, 6, 1}));
  EXPECT_EQ(m.Clock().Time().Hour, 9);
  EXPECT_EQ(m.Disk().Contents("AUTOEXEC.BAT"), kUserAutoexec);
}

TEST(Recover, CarriesAMinuteOf59IntoTheHour) {
  sim::Machine m;
  PutInterruptedTest(m);
  m.Disk().Put("DATETIME.Y2K", TestRecordBytes({28, 2, 1999, 23, 59, 40}), 7);
  EXPECT_EQ(m.Run(" Recover").Ended, RunEnd::Exited);
  EXPECT_EQ(m.Clock().Date(), (sim::CivilDate{1999, 3, 1}));
  EXPECT_EQ(m.Clock().Time().Hour, 0);
  EXPECT_EQ(m.Clock().Time().Minute, 0);
}

TEST(Recover, KeepsACopyThatCouldNotBeCopiedBack) {
  sim::Machine m;
  PutInterruptedTest(m);
  m.Disk().Put("AUTOEXEC.BAT", kTestAutoexecFile, 1);  // read-only: the copy cannot replace it
  EXPECT_THROW(m.Run(" Recover"), sim::KeysExhausted);
  EXPECT_EQ(Trimmed(m.Screen().Row(12).substr(20, 39)), "A Copy Could Not Be Put Back");
  EXPECT_EQ(Trimmed(m.Screen().Row(14).substr(20, 39)), "It Is Kept - Press A Key");
  SCOPED_TRACE(m.Disk().Listing());
  EXPECT_EQ(m.Disk().Contents("AUTOEXEC.Y2K"), kUserAutoexec) << "the only copy is kept";
  EXPECT_EQ(m.Disk().Contents("CONFIG.SYS"), kUserConfig);
  EXPECT_FALSE(m.Disk().Has("CONFIG.Y2K"));
}

TEST(Recover, RenamesTheCopiesBackOnAFullDisk) {
  for (uint8_t dos : {6, 7}) {
    sim::Machine m;
    m.SetDosVersion(dos, 10);
    PutInterruptedTest(m, InterruptedTest().WithMsdos());
    m.Disk().Remove("MSDOS.SYS");
    m.Call([] { WriteTestMsdosSys(); });
    m.Disk().SetFreeBytes(0);
    EXPECT_EQ(m.Run(" Recover").Ended, RunEnd::Exited);
    SCOPED_TRACE(m.Disk().Listing());
    EXPECT_TRUE(UserBootFilesBack(m, dos == 7));
    EXPECT_FALSE(m.Disk().Has("AUTOEXEC.Y2K"));
  }
}

TEST(Recover, AsksNoHiddenQuestionOfACopyThatWouldOverwriteTheReplacements) {
  for (uint8_t dos : {6, 7}) {
    sim::Machine m;
    m.SetDosVersion(dos, 22);
    m.SetCopyAsksBeforeOverwriting(true);  // COPY of DOS 6.2 and later, run by "/c"
    PutInterruptedTest(m, InterruptedTest().WithMsdos());
    // The replacements as the test writes them.
    m.Disk().Remove("MSDOS.SYS");
    m.Call([] {
      WriteTestAutoexec();
      WriteTestConfig();
      WriteTestMsdosSys();
    });
    m.Disk().Put("MSDOS.SYS", m.Disk().Contents("MSDOS.SYS"), 7);
    sim::RunResult run = m.Run(" Recover");  // no keys: a question would fail the run
    SCOPED_TRACE(m.Disk().Listing());
    EXPECT_EQ(run.Ended, RunEnd::Exited);
    EXPECT_TRUE(UserBootFilesBack(m, dos == 7));
    if (dos == 7) EXPECT_EQ(m.Disk().AttributesOf("MSDOS.SYS"), 7);
  }
}

// A boot file that is not the test's (the user made it after the test broke off) is kept
// aside under a name the screen gives before its copy comes back; no byte of either is
// lost, and no message of the command interpreter shows.
struct NewerFileCase {
  const char* what;
  uint8_t dos_major;
  std::vector<std::tuple<const char*, std::string, uint8_t>> put;  // after the broken-off test
  std::vector<const char*> kept;  // the names the screen gives, in its order
};

TEST(Recover, KeepsANewerBootFileOfTheUsersAsideBeforeItsCopyComesBack) {
  const std::string newer_config = "FILES=40\r\nBUFFERS=30\r\nDEVICE=C:\\DOS\\ANSI.SYS\r\n";
  const std::string newer_autoexec = "a file of the user's own\r\n";
  const NewerFileCase cases[] = {
      {"a CONFIG.SYS the user made after the test", 6, {{"CONFIG.SYS", newer_config, 0}},
       {"CONFIG.NEW"}},
      {"a read-only AUTOEXEC.BAT of the user's", 6,
       {{"AUTOEXEC.BAT", newer_autoexec, kAttrReadOnly}}, {"AUTOEXEC.NEW"}},
      {"both, and an MSDOS.SYS of the user's under DOS 7", 7,
       {{"CONFIG.SYS", newer_config, 0},
        {"AUTOEXEC.BAT", newer_autoexec, 0},
        {"MSDOS.SYS", "[Options]\r\nBootGUI=0\r\n", 7}},
       {"MSDOS.NEW", "CONFIG.NEW", "AUTOEXEC.NEW"}},
  };
  for (const NewerFileCase& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Machine m;
    m.SetDosVersion(c.dos_major, 10);
    m.SetCopyAsksBeforeOverwriting(true);
    PutInterruptedTest(m, InterruptedTest().WithMsdos(c.dos_major == 7));
    for (const auto& [name, bytes, attributes] : c.put) m.Disk().Put(name, bytes, attributes);
    EXPECT_THROW(m.Run(" Recover"), sim::KeysExhausted);
    const auto shows = [&](int row, const std::string& text) {
      return m.Screen().Row(row).find(text) != std::string::npos;
    };
    EXPECT_TRUE(shows(10, "Your Newer Boot Files Are Kept As:")) << m.Screen().Dump();
    for (size_t i = 0; i < c.kept.size(); ++i)
      EXPECT_TRUE(shows(static_cast<int>(12 + i), c.kept[i])) << c.kept[i];

    m.Keys().Type("x");
    (void)m.Run(" Recover");
    SCOPED_TRACE(m.Disk().Listing());
    EXPECT_TRUE(m.Commands().empty());
    EXPECT_TRUE(UserBootFilesBack(m, c.dos_major == 7));
    for (const auto& [name, bytes, attributes] : c.put) {
      const std::string aside = std::string(name).substr(0, std::string(name).find('.')) + ".NEW";
      EXPECT_EQ(m.Disk().TryContents(aside), bytes) << aside;
      if (std::string(name) != "MSDOS.SYS") EXPECT_EQ(m.Disk().AttributesOf(aside), attributes);
    }
    EXPECT_TRUE(NoBootFileCopies(m));
  }
}

// The installation writes its work file under the name of the test's backup of
// AUTOEXEC.BAT; one a power cut left behind is finished or removed, never copied over the
// AUTOEXEC.BAT it was made from, and the clock is not set from the installation's day.
TEST(Recover, FinishesOrRemovesAnInstallationsWorkFileInsteadOfCopyingItBack) {
  const std::string prefix =
      "@Echo Off\r\nRem AutoExec Entry For Year 2000 Date Correction Software\r\n"
      "Kardolen DateChk\r\nRem Must NOT Be Removed From The Beginning Of This AutoExec File\r\n";
  const std::string installed = prefix + kUserAutoexec;
  struct Case {
    const char* what;
    std::optional<std::string> autoexec;
    std::string work;
    std::string after;
  } cases[] = {
      {"cut while writing the prefix", kUserAutoexec, prefix.substr(0, 30), kUserAutoexec},
      {"cut while copying the lines", kUserAutoexec, installed.substr(0, 170), kUserAutoexec},
      {"the empty work file", kUserAutoexec, "", kUserAutoexec},
      {"whole, before the delete", kUserAutoexec, installed, installed},
      {"whole, after the delete", std::nullopt, installed, installed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Machine m;
    m.Clock().Set(1999, 6, 1, 9, 15, 0);
    if (c.autoexec) m.Disk().Put("AUTOEXEC.BAT", *c.autoexec);
    m.Disk().Put("CONFIG.SYS", kUserConfig);
    m.Disk().Put("AUTOEXEC.Y2K", c.work);
    // The installation's record of its day.
    m.Disk().Put("DATETIME.Y2K", StoreBytes({1, 6, 1999, 0, 0, 0, 0}), 7);
    const sim::RunResult run = m.Run(" Recover");  // no keys: nothing is asked
    SCOPED_TRACE(m.Disk().Listing());
    EXPECT_EQ(run.Ended, RunEnd::Exited) << run.Describe();
    EXPECT_EQ(m.Disk().TryContents("AUTOEXEC.BAT"), c.after);
    EXPECT_FALSE(m.Disk().Has("AUTOEXEC.Y2K"));
    EXPECT_EQ(m.Disk().Contents("CONFIG.SYS"), kUserConfig);
    EXPECT_EQ(m.Clock().Time().Hour, 9) << "the clock runs on untouched";
  }
}

// Beside the test's own AUTOEXEC.BAT an AUTOEXEC.Y2K is the user's backup, whatever it
// holds: the shapes the program itself leaves there come back byte for byte.
TEST(Recover, PutsBackEveryBackupShapeTheProgramLeavesBesideTheTestsAutoexec) {
  const std::string minimal = "@Echo Off\r\nCls\r\n";
  const struct {
    const char* what;
    std::string backup;
  } cases[] = {
      {"the checker's lines alone (an empty AUTOEXEC.BAT installed)", kCheckerPrefixFile},
      {"the checker's lines and a minimal AUTOEXEC.BAT (one created by the installation)",
       kCheckerPrefixFile + minimal},
      {"the checker's lines and the user's file", kCheckerPrefixFile + kUserAutoexec},
      {"an empty AUTOEXEC.BAT", ""},
      {"a first part of the checker's lines", kCheckerPrefixFile.substr(0, 11)},
  };
  for (const auto& c : cases) {
    for (bool torn : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (torn ? ", the replacement torn empty" : ""));
      sim::Machine m;
      PutInterruptedTest(m);
      m.Disk().Put("AUTOEXEC.Y2K", c.backup);
      if (torn) {
        m.Disk().Put("AUTOEXEC.BAT", "");
        m.Disk().Put("DATETIME.Y2K",
                     TestRecordBytes({15, 3, 1999, 14, 30, 5}, TestStep::Started), 7);
      }
      const sim::RunResult run = m.Run(" Recover");
      SCOPED_TRACE(m.Disk().Listing());
      EXPECT_EQ(run.Ended, RunEnd::Exited) << run.Describe();
      EXPECT_EQ(m.Disk().TryContents("AUTOEXEC.BAT"), c.backup);
      EXPECT_FALSE(m.Disk().Has("AUTOEXEC.Y2K"));
      EXPECT_EQ(m.Disk().Contents("CONFIG.SYS"), kUserConfig);
    }
  }
}

// Recover reads the store and never makes one; the clock goes back only from a record of
// the test's restart warning, and only once.
TEST(Recover, SetsTheClockBackOnlyWhereThisTestMovedIt) {
  const struct {
    const char* what;
    std::optional<std::string> store;
    bool store_is_directory;
    bool set_back;
  } cases[] = {
      {"the restart warning's record", TestRecordBytes({15, 3, 1999, 14, 30, 5}), false, true},
      {"the second restart warning's record",
       TestRecordBytes({15, 3, 1999, 14, 30, 5}, TestStep::SecondMoved), false, true},
      {"a record of the second clock change under way",
       TestRecordBytes({15, 3, 1999, 14, 30, 5}, TestStep::SecondMoving), false, true},
      {"a record of a test broken off before its second restart",
       TestRecordBytes({15, 3, 1999, 14, 30, 5}, TestStep::SecondNotMade), false, false},
      {"no store", std::nullopt, false, false},
      {"an empty store", std::string(), false, false},
      {"the checker's record", StoreBytes({15, 3, 1999, 14, 30, 5, 0}), false, false},
      {"a record of a test broken off before the clock",
       TestRecordBytes({15, 3, 1999, 14, 30, 5}, TestStep::Started), false, false},
      {"a record of a clock already put back",
       TestRecordBytes({15, 3, 1999, 14, 30, 5}, TestStep::ClockBackPassed), false, false},
      {"a store torn by a cut", TestRecordBytes({15, 3, 1999, 14, 30, 5}).substr(0, 10), false,
       false},
      {"a directory of the store's name", std::nullopt, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Machine m;
    PutInterruptedTest(m);
    m.Disk().Remove("DATETIME.Y2K");
    if (c.store) m.Disk().Put("DATETIME.Y2K", *c.store, 7);
    if (c.store_is_directory) m.Disk().Put("DATETIME.Y2K", "", kAttrDirectory);
    m.Clock().Set(2000, 1, 1, 0, 0, 20);
    const sim::RunResult run = m.Run(" Recover");
    SCOPED_TRACE(m.Disk().Listing());
    EXPECT_EQ(run.Ended, RunEnd::Exited) << run.Describe();
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_TRUE(UserBootFilesBack(m));
    EXPECT_EQ(m.Disk().Has("DATETIME.Y2K"), c.store.has_value() || c.store_is_directory);
    const sim::CivilDate expected =
        c.set_back ? sim::CivilDate{1999, 3, 15} : sim::CivilDate{2000, 1, 1};
    EXPECT_EQ(m.Clock().Date(), expected) << m.Clock().Describe();
    if (!c.set_back) continue;
    // A second Recover over the same store (the copies put there again) leaves the clock.
    const std::string store_after = m.Disk().Contents("DATETIME.Y2K");
    PutInterruptedTest(m);
    m.Disk().Put("DATETIME.Y2K", store_after, 7);
    m.Clock().Set(1999, 3, 15, 14, 45, 0);
    (void)m.Run(" Recover");
    EXPECT_EQ(m.Clock().Time().Minute, 45) << "set back once";
  }
}

}  // namespace
