// Installing the date checker on the simulated PC: the four lines above AUTOEXEC.BAT byte for
// byte, the minimal AUTOEXEC.BAT, the stamp, and the refusals and failures that leave the
// user's AUTOEXEC.BAT as it was.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/program_state.hpp"
#include "checker/autoexec_prefix.hpp"
#include "checker/checker.hpp"
#include "platform/sim/machine.hpp"
#include "sim_fixture.hpp"

namespace {

using sim::RunEnd;

std::string Cells(sim::Machine& m, int y, int x1, int x2) {
  return m.Screen().Row(y).substr(x1 - 1, x2 - x1 + 1);
}
// The centred text of row y inside a window's frame from x1 to x2.
std::string Inside(sim::Machine& m, int y, int x1, int x2) {
  return Trimmed(Cells(m, y, x1 + 1, x2 - 1));
}

// From the menu, as in a run of its own: the program's state starts zeroed.
void InstallFromTheMenu() {
  ProgramState = ProgramStateRecord();
  InstallChecker();
}
void InstallAfterTheFailedTest() {
  ProgramState = ProgramStateRecord();
  InstallAfterFailedTest();
}

class Installation : public SimTest {
 protected:
  void SetUp() override { Clock(1999, 3, 15, 14, 30, 5); }
  sim::RunResult Install() { return machine.Call(InstallFromTheMenu); }
};

// What the installation must write from the user's bytes: the prefix, the bytes whole, and
// CR LF only after a last line left open (not empty, last byte none of CR, LF, 1Ah).
std::string InstalledFrom(const std::string& user) {
  std::string installed = kCheckerPrefixFile + user;
  if (!user.empty() && user.back() != '\r' && user.back() != '\n' && user.back() != '\x1A')
    installed += "\r\n";
  return installed;
}

struct CopyCase {
  const char* what;
  std::string before;
  uint8_t attributes;
};

std::vector<CopyCase> CopyCases() {
  std::string lf_lines, many, long_file;
  for (int i = 1; i <= 30; ++i) lf_lines += "REM line " + std::to_string(i) + "\n";
  for (int i = 1; i <= 200; ++i) many += "Rem " + std::to_string(i) + "\r\n";
  for (int i = 0; i < 40; ++i) long_file += std::string(97, 'a' + i % 26) + "\r\n";  // 3,960 bytes
  return {
      {"an ordinary file", kUserAutoexec, 0},
      {"an empty file", "", 0},
      {"thirty lines ended by LF alone", lf_lines, 0},
      {"lines ended by CR alone", "@ECHO OFF\rPROMPT $P$G\rPATH C:\\DOS\r", 0},
      {"mixed line ends", "@ECHO OFF\r\nPROMPT $P$G\nPATH C:\\DOS\rCLS\n\rVER\r\r\n", 0},
      {"a last line without line end", "@ECHO OFF\r\nPATH C:\\DOS", 0},
      {"a last line without line end after LF lines", "@ECHO OFF\nPATH C:\\DOS", 0},
      {"a 2,000-character line", "@ECHO OFF\r\nSET X=" + std::string(2000, 'x') + "\r\nCLS\r\n", 0},
      {"a 2,000-character last line without line end", std::string(2000, 'y'), 0},
      {"bytes after an end-of-file character", "CLS\r\nVER\x1A" "DEL *.*\r\nMORE", 0},
      {"an end-of-file character last", "CLS\r\n\x1A", 0},
      {"zero bytes", std::string("CLS\r\nREM \0\0 x\r\n\0", 16), 0},
      {"two hundred lines", many, 0},
      {"a file of many blocks", long_file, 0},
      {"a hidden AUTOEXEC.BAT", kUserAutoexec, kAttrHidden},
      {"a system AUTOEXEC.BAT", kUserAutoexec, kAttrSystem},
      {"a hidden system AUTOEXEC.BAT with LF lines", lf_lines, kAttrHidden | kAttrSystem},
  };
}

TEST_F(Installation, CopiesTheUsersFileWholeBelowTheFourLinesAndKeepsItsHiddenAndSystemBits) {
  for (const CopyCase& c : CopyCases()) {
    for (const char* path : {"the menu", "the failed test"}) {
      SCOPED_TRACE(std::string(c.what) + ", from " + path + ": " + Printable(c.before));
      sim::Machine m;
      m.Clock().Set(1999, 3, 15, 14, 30, 5);
      m.Disk().Put("AUTOEXEC.BAT", c.before, c.attributes);
      sim::RunResult run;
      if (path[4] == 'm') {
        m.Keys().Type("n ");
        run = m.Call(InstallFromTheMenu);
      } else {
        m.Keys().Type(" ").Enter().Enter();
        run = m.Call(InstallAfterTheFailedTest);
      }
      EXPECT_EQ(run.Ended, RunEnd::Returned);
      EXPECT_EQ(Printable(m.Disk().Contents("AUTOEXEC.BAT")), Printable(InstalledFrom(c.before)));
      EXPECT_EQ(m.Disk().Contents("AUTOEXEC.BAT"), InstalledFrom(c.before));
      EXPECT_EQ(m.Disk().AttributesOf("AUTOEXEC.BAT"), c.attributes);
      EXPECT_FALSE(m.Disk().Has("AUTOEXEC.Y2K")) << m.Disk().Listing();
      EXPECT_TRUE(m.Keys().Empty());
    }
  }
  EXPECT_EQ(kCheckerPrefixFile.size(), 154u);
}

TEST_F(Installation, RecordsTodayAtMidnightAndHidesTheProgramAfterTheLastKey) {
  File("AUTOEXEC.BAT", kUserAutoexec);
  Keys().Type("n").Down();
  EXPECT_EQ(Install().Ended, RunEnd::Returned);
  EXPECT_TRUE(Keys().Empty()) << "the extended key is taken whole";
  const std::string store = Contents("DATETIME.Y2K");
  EXPECT_EQ(store, StoreBytes({15, 3, 1999, 0, 0, 0, 0}));
  EXPECT_EQ(AttributesOf("DATETIME.Y2K"), 7);
  EXPECT_EQ(AttributesOf("KARDOLEN.EXE"), 2);
  EXPECT_TRUE(machine.Screen().CursorHidden());
}

TEST_F(Installation, ShowsTheCompletionWindowAndRestartsOnY) {
  File("AUTOEXEC.BAT", kUserAutoexec);
  EXPECT_THROW(Install(), sim::KeysExhausted);
  EXPECT_EQ(Inside(machine, 8, 10, 70), "Installation Complete - Press A Key");
  EXPECT_EQ(Inside(machine, 10, 10, 70), "Note - Your Computer Needs To");
  EXPECT_EQ(Inside(machine, 11, 10, 70), "Re-Boot For Changes To Take Place");
  EXPECT_EQ(Inside(machine, 13, 10, 70), "Do You Want Me To Do That For You (Y/N)?");
  EXPECT_EQ(machine.Screen().At(30, 8).Attribute & 0x7F, 0x4E) << "yellow on red";

  File("AUTOEXEC.BAT", kUserAutoexec);
  Keys().Type("xy");
  EXPECT_EQ(Install().Ended, RunEnd::Restarted);
  EXPECT_EQ(AttributesOf("KARDOLEN.EXE"), 2);
}

TEST_F(Installation, InstallingTwicePutsASecondPrefixAboveTheFirst) {
  File("AUTOEXEC.BAT", kUserAutoexec);
  Keys().Type("n n ");
  Install();
  Install();
  EXPECT_EQ(Contents("AUTOEXEC.BAT"),
            kCheckerPrefixFile + kCheckerPrefixFile + kUserAutoexec);
}

TEST_F(Installation, CreatesAMinimalAutoexecOnYAndLeavesNoWorkFileOnN) {
  Keys().Type("yn ");
  Install();
  EXPECT_EQ(Contents("AUTOEXEC.BAT"), kCheckerPrefixFile + "@Echo Off\r\nCls\r\n");
  EXPECT_EQ(Contents("AUTOEXEC.BAT").size(), 170u);

  sim::Machine fresh;
  fresh.Keys().Type("n");
  EXPECT_THROW(fresh.Call(InstallFromTheMenu), sim::KeysExhausted);
  EXPECT_EQ(Inside(fresh, 12, 20, 60), "Installation Aborted - Press A Key");
  fresh.Keys().Type("xn ");
  EXPECT_EQ(fresh.Call(InstallFromTheMenu).Ended, RunEnd::Returned);
  EXPECT_FALSE(fresh.Disk().Has("AUTOEXEC.BAT"));
  EXPECT_FALSE(fresh.Disk().Has("AUTOEXEC.Y2K")) << "the empty work file is removed";
  EXPECT_TRUE(fresh.Disk().Has("DATETIME.Y2K")) << "the stamp was saved before the question";
  EXPECT_TRUE(fresh.Keys().Empty());
}

TEST_F(Installation, AsksForANewAutoexecWithATone) {
  EXPECT_THROW(Install(), sim::KeysExhausted);
  EXPECT_EQ(Inside(machine, 10, 20, 60), "Cannot Find Your AUTOEXEC.BAT!");
  EXPECT_EQ(Inside(machine, 12, 20, 60), "Create A New One (Y/N)?");
  ASSERT_GE(machine.Screen().Tones().size(), 2u);
  EXPECT_EQ(machine.Screen().Tones()[0].Hertz, 600);
  EXPECT_EQ(machine.Screen().Tones()[1].Hertz, 0);
  EXPECT_EQ(machine.Screen().Tones()[1].AtMs - machine.Screen().Tones()[0].AtMs, 300u);
}

struct FailCase {
  const char* what;
  void (*setup)(sim::Machine&);
};

TEST_F(Installation, ReportsAFailureAndKeepsAutoexecWhenTheCommandsCouldNotReplaceIt) {
  const FailCase cases[] = {
      {"no COMSPEC", [](sim::Machine& m) { m.Environment().Remove("COMSPEC"); }},
      {"a COMSPEC naming no interpreter",
       [](sim::Machine& m) { m.Environment().Set("COMSPEC", "C:\\NOPE.COM"); }},
      {"a hidden system AUTOEXEC.BAT and no COMSPEC",
       [](sim::Machine& m) {
         m.Disk().Put("AUTOEXEC.BAT", kUserAutoexec, kAttrHidden | kAttrSystem);
         m.Environment().Remove("COMSPEC");
       }},
  };
  for (const FailCase& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Machine m;
    m.Disk().Put("AUTOEXEC.BAT", kUserAutoexec);
    c.setup(m);
    const uint8_t attributes = m.Disk().AttributesOf("AUTOEXEC.BAT");
    EXPECT_THROW(m.Call(InstallFromTheMenu), sim::KeysExhausted);
    EXPECT_EQ(Inside(m, 8, 10, 70), "Installation Failed - Press A Key");
    EXPECT_EQ(Inside(m, 10, 10, 70), "Your AUTOEXEC.BAT Could Not Be Replaced");

    m.Keys().Type(" ");
    EXPECT_EQ(m.Call(InstallFromTheMenu).Ended, RunEnd::Returned);
    EXPECT_TRUE(m.Keys().Empty()) << "back to the menu after one key";
    EXPECT_EQ(m.Disk().Contents("AUTOEXEC.BAT"), kUserAutoexec);
    EXPECT_EQ(m.Disk().AttributesOf("AUTOEXEC.BAT"), attributes);
    EXPECT_FALSE(m.Disk().Has("AUTOEXEC.Y2K")) << m.Disk().Listing();
    EXPECT_EQ(m.Disk().AttributesOf("KARDOLEN.EXE"), 0);
  }
}

TEST_F(Installation, RefusesAReadOnlyAutoexecBeforeWritingAnything) {
  const uint8_t read_only_kinds[] = {kAttrReadOnly, kAttrReadOnly | kAttrHidden,
                                     kAttrReadOnly | kAttrHidden | kAttrSystem};
  for (uint8_t attributes : read_only_kinds) {
    for (const char* path : {"the menu", "the failed test"}) {
      SCOPED_TRACE(std::string("attributes ") + std::to_string(attributes) + ", from " + path);
      sim::Machine m;
      m.Disk().Put("AUTOEXEC.BAT", kUserAutoexec, attributes);
      const bool from_menu = path[4] == 'm';
      if (!from_menu) m.Keys().Type(" ").Enter().Enter();
      EXPECT_THROW(m.Call(from_menu ? InstallFromTheMenu : InstallAfterTheFailedTest),
                   sim::KeysExhausted);
      EXPECT_EQ(Inside(m, 8, 10, 70), "Installation Failed - Press A Key");
      EXPECT_EQ(m.Disk().Contents("AUTOEXEC.BAT"), kUserAutoexec);
      EXPECT_EQ(m.Disk().AttributesOf("AUTOEXEC.BAT"), attributes);
      EXPECT_FALSE(m.Disk().Has("AUTOEXEC.Y2K"));
      EXPECT_FALSE(m.Disk().Has("DATETIME.Y2K")) << "nothing written, the stamp included";
      EXPECT_TRUE(m.Commands().empty());
    }
  }
}

TEST_F(Installation, RefusesBeforeWritingAnythingWhileATestsCopyOfAutoexecIsThere) {
  File("AUTOEXEC.BAT", kTestAutoexecFile);
  File("AUTOEXEC.Y2K", kUserAutoexec);
  EXPECT_THROW(Install(), sim::KeysExhausted);
  EXPECT_EQ(Inside(machine, 8, 10, 70), "A Copy Left By An Earlier Test Is Still Here:");
  EXPECT_EQ(Inside(machine, 10, 10, 70), "AUTOEXEC.Y2K");
  EXPECT_EQ(Inside(machine, 14, 10, 70), "Run  KARDOLEN Recover  To Put It Back First.");

  Keys().Type(" ");
  EXPECT_EQ(Install().Ended, RunEnd::Returned);
  EXPECT_EQ(Contents("AUTOEXEC.Y2K"), kUserAutoexec);
  EXPECT_EQ(Contents("AUTOEXEC.BAT"), kTestAutoexecFile);
  EXPECT_FALSE(Has("DATETIME.Y2K"));
  EXPECT_TRUE(machine.Commands().empty());
}

TEST_F(Installation, AfterAFailedTestWithoutAutoexecEndsWithFileNotFoundAndNoWorkFile) {
  Keys().Type(" ").Enter().Enter();
  sim::RunResult run = machine.Call(InstallAfterTheFailedTest);
  EXPECT_EQ(run.Ended, RunEnd::Exited);
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_FALSE(Has("AUTOEXEC.Y2K"));
  EXPECT_FALSE(Has("AUTOEXEC.BAT"));
}

TEST_F(Installation, AfterAFailedTestEscapeInstallsNothingAndEnterInstallsWithoutAStamp) {
  File("AUTOEXEC.BAT", kUserAutoexec);
  Keys().Type(" ").Enter().Escape();
  EXPECT_EQ(machine.Call(InstallAfterTheFailedTest).Ended, RunEnd::Returned);
  EXPECT_EQ(Contents("AUTOEXEC.BAT"), kUserAutoexec);

  Keys().Type("x ").Enter().Type("a").Enter();
  EXPECT_EQ(machine.Call(InstallAfterTheFailedTest).Ended, RunEnd::Returned);
  EXPECT_EQ(Contents("AUTOEXEC.BAT"), kCheckerPrefixFile + kUserAutoexec);
  EXPECT_FALSE(Has("DATETIME.Y2K"));
  EXPECT_EQ(AttributesOf("KARDOLEN.EXE"), 0);
  EXPECT_FALSE(machine.Screen().CursorHidden());
}

TEST_F(Installation, RemovesTheHalfWrittenWorkFileWhenTheDiskIsFull) {
  std::string long_file;
  for (int i = 0; i < 40; ++i) long_file += std::string(97, 'a' + i % 26) + "\r\n";
  struct Case {
    const char* what;
    std::string autoexec;
    uint32_t free_bytes;
  };
  const Case cases[] = {
      {"the store fits, the prefix does not", kUserAutoexec, 100},
      {"full in the middle of the user's bytes", long_file, 16 + 154 + 1500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Machine m;
    m.Disk().Put("AUTOEXEC.BAT", c.autoexec);
    m.Disk().SetFreeBytes(c.free_bytes);
    sim::RunResult run = m.Call(InstallFromTheMenu);
    EXPECT_EQ(run.Ended, RunEnd::Exited);
    EXPECT_EQ(run.ExitCode, 101);
    EXPECT_EQ(m.Disk().Contents("AUTOEXEC.BAT"), c.autoexec);
    EXPECT_FALSE(m.Disk().Has("AUTOEXEC.Y2K")) << m.Disk().Listing();
  }
}

// The installation records its day before it asks anything, but never over a record of a
// later day, and a store it had to make and could not write does not stay behind empty.
TEST_F(Installation, NeverMovesTheStoreBackAndLeavesNoEmptyStoreOnAFullDisk) {
  struct Case {
    const char* what;
    std::optional<DateStamp> store;   // before; the clock shows 15 March 1999
    std::optional<uint32_t> free_bytes;
    std::optional<DateStamp> after;   // the record afterwards; none: no store
    uint8_t exit_code;
  };
  const DateStamp later = {10, 6, 2001, 7, 15, 0, 8971};
  const DateStamp next_day = {16, 3, 1999, 0, 0, 0, 8814};
  const DateStamp earlier = {1, 3, 1999, 7, 15, 0, 8799};
  const DateStamp today = {15, 3, 1999, 0, 0, 0, 0};
  const Case cases[] = {
      {"a later day, then a full disk", later, 0, later, 101},
      {"a later day, room enough", later, std::nullopt, later, 0},
      {"the next day", next_day, std::nullopt, next_day, 0},
      {"an earlier day is replaced by today", earlier, std::nullopt, today, 0},
      {"the same day is recorded again at midnight", DateStamp{15, 3, 1999, 7, 15, 0, 8813},
       std::nullopt, today, 0},
      {"no store and a full disk", std::nullopt, 0, std::nullopt, 101},
      {"no store and room for it alone", std::nullopt, 16, today, 101},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Machine m;
    m.Clock().Set(1999, 3, 15, 14, 30, 5);
    m.Disk().Put("AUTOEXEC.BAT", kUserAutoexec);
    if (c.store) m.Disk().Put(kDateStoreFileName, StoreBytes(*c.store), 7);
    m.Disk().SetFreeBytes(c.free_bytes);
    if (c.exit_code == 0) m.Keys().Type("nx");
    sim::RunResult run = m.Call(InstallFromTheMenu);
    SCOPED_TRACE(m.Disk().Listing());
    if (c.exit_code == 0) {
      EXPECT_EQ(run.Ended, RunEnd::Returned) << run.Describe() << "back at the menu";
    } else {
      EXPECT_EQ(run.Ended, RunEnd::Exited) << run.Describe();
      EXPECT_EQ(run.ExitCode, c.exit_code);
    }
    EXPECT_EQ(m.Disk().TryContents(kDateStoreFileName),
              c.after ? std::optional<std::string>(StoreBytes(*c.after)) : std::nullopt);
  }
}

}  // namespace

namespace {

const char* StateName(WorkFileState state) {
  switch (state) {
    case WorkFileState::NotAnInstallation: return "not an installation";
    case WorkFileState::CutShort: return "cut short";
    case WorkFileState::Whole: return "whole";
  }
  return "?";
}

// Recover asks whether AutoExec.Y2K is the installation's own work file, made from the
// AUTOEXEC.BAT that stands: it is when it holds what the installation writes from that
// file, or a first part of it; any other bytes make it someone else's file.
TEST(UnfinishedInstallation, TellsTheWorkFileMadeFromAutoexecWholeOrCutShortFromAnyOtherFile) {
  for (const CopyCase& c : CopyCases()) {
    const std::string installed = InstalledFrom(c.before);
    struct Shape {
      std::string what, work;
      WorkFileState expected;
    };
    std::vector<Shape> shapes = {
        {"whole", installed, WorkFileState::Whole},
        {"empty", "", WorkFileState::CutShort},
        {"the prefix alone", kCheckerPrefixFile, c.before.empty() ? WorkFileState::Whole : WorkFileState::CutShort},
        {"all but its last byte", installed.substr(0, installed.size() - 1), WorkFileState::CutShort},
        {"one byte more", installed + "x", WorkFileState::NotAnInstallation},
        {"the user's file alone", c.before, c.before.empty() ? WorkFileState::CutShort
                                                             : WorkFileState::NotAnInstallation},
        {"the prefix and a test's AUTOEXEC.BAT", kCheckerPrefixFile + kTestAutoexecFile,
         WorkFileState::NotAnInstallation},
    };
    if (c.before.size() > 1) {
      std::string changed = installed;
      changed[kCheckerPrefixFile.size() + c.before.size() - 1] ^= 0x20;
      shapes.push_back({"the user's last byte changed", changed, WorkFileState::NotAnInstallation});
      shapes.push_back({"cut in the user's bytes", installed.substr(0, kCheckerPrefixFile.size() + c.before.size() / 2),
                        WorkFileState::CutShort});
    }
    for (const Shape& shape : shapes) {
      if (shape.work == installed && shape.what != "whole") continue;  // the same file twice
      SCOPED_TRACE(std::string(c.what) + ", work file " + shape.what + ": " + Printable(shape.work));
      sim::Machine machine;
      machine.Disk().Put("AUTOEXEC.BAT", c.before, c.attributes);
      machine.Disk().Put("AUTOEXEC.Y2K", shape.work);
      WorkFileState state = WorkFileState::NotAnInstallation;
      EXPECT_EQ(machine.Call([&] { state = UnfinishedInstallation(); }).Ended, RunEnd::Returned);
      EXPECT_STREQ(StateName(state), StateName(shape.expected));
    }
  }
}

}  // namespace
