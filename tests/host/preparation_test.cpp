// The millennium test's first half on the simulated PC: its screens, the state it leaves
// at the restart, and its refusals before a user's boot file is put at risk.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "boot_file_samples.hpp"
#include "millennium/screens_before_restart.hpp"
#include "platform/sim/machine.hpp"
#include "sim_fixture.hpp"

namespace {

using sim::RunEnd;

// Columns x1..x2 of row y, as code page 437 bytes.
std::string Cells(sim::Machine& m, int y, int x1, int x2) {
  return m.Screen().Row(y).substr(x1 - 1, x2 - x1 + 1);
}

// A row of a window from column 10 to 70: its side frames around `inside` at column 11.
std::string WindowRow(const std::string& inside) {
  std::string row = "\xBA" + inside;
  row.resize(60, ' ');
  return row + "\xBA";
}
std::string At(int column, const std::string& text) {  // `text` at `column` in a window row
  return std::string(column - 11, ' ') + text;
}
std::string Centred(const std::string& text) { return At(40 - int(text.size()) / 2, text); }

TEST(TestDisclaimer, ShowsTheNineLinesAndTheTwoPromptsCellForCell) {
  sim::Machine m;
  m.Call([] { ShowTestDisclaimer(); });
  const std::vector<std::string> expected = {
      "\xC9" + std::string(59, '\xCD') + "\xBB",
      WindowRow(At(12, "This utility will test for the suitability of  your  BIOS")),
      WindowRow(At(12, "to  cope  with  the smooth transition through to the year")),
      WindowRow(At(12, "2000.")),
      WindowRow(At(12, "The  program cannot, and will not test your software, and")),
      WindowRow(At(12, "you should not rely on the results shown. These  are  for")),
      WindowRow(At(12, "guidance only.")),
      WindowRow(At(12, "Whilst the software is  thoroughly  tested,  and, in  the")),
      WindowRow(At(12, "view of the author, may be used safely, the author is not")),
      WindowRow(At(12, "liable for any loss or damage howsoever caused.")),
      WindowRow(""),
      WindowRow(Centred("Only continue if you agree with the above.")),
      WindowRow(""),
      WindowRow(Centred("Use <C> To Continue    <E> To Exit")),
      WindowRow(""),
      "\xC8" + std::string(59, '\xCD') + "\xBC",
  };
  for (int y = 5; y <= 20; ++y)
    EXPECT_EQ(Cells(m, y, 10, 70), expected[y - 5]) << "row " << y << "\n" << m.Screen().Dump();
  EXPECT_EQ(m.Screen().At(19, 16).Attribute, 0x24) << "the warning is red on green";
  EXPECT_EQ(m.Screen().At(12, 6).Attribute, 0x20) << "the text is black on green";
}

// Snapshots of the progress display, taken at every timer tick while it runs.
std::vector<std::string> g_percentages;
std::vector<int> g_bar_cells;
void SnapshotProgress() {
  sim::Machine& m = sim::Machine::Current();
  std::string percentage = Cells(m, 17, 48, 50);
  while (!percentage.empty() && percentage.back() == ' ') percentage.pop_back();
  if (m.Screen().Row(8).find("Testing Your System") == std::string::npos) return;
  if (g_percentages.empty() || g_percentages.back() != percentage)
    g_percentages.push_back(percentage);
  int cells = 0;
  for (char c : Cells(m, 19, 25, 55)) cells += c == '\xB1';
  if (g_bar_cells.empty() || g_bar_cells.back() != cells) g_bar_cells.push_back(cells);
}

TEST(TestProgress, FillsThirtyOneCellsWhileThePercentageClimbsToAHundred) {
  sim::Machine m;
  g_percentages.clear();
  g_bar_cells.clear();
  m.SetVector(0x1C, sim::kTickEntryAddress);
  m.Tick().Handler = &SnapshotProgress;
  m.Keys().Enter();
  const uint64_t before = m.Clock().MsSincePowerOn();
  m.Call([] { ShowTestProgress(); });
  const uint64_t elapsed = m.Clock().MsSincePowerOn() - before;

  std::vector<std::string> expected_percentages;
  int p = 0;
  expected_percentages.push_back("0");
  for (int k = 1; k <= 31; ++k) {
    p += (p % 10 == 0 && p >= 10 && p <= 90) ? 4 : 3;
    expected_percentages.push_back(std::to_string(p > 100 ? 100 : p));
  }
  EXPECT_EQ(expected_percentages.back(), "100");
  // Blanking the field between two values may be seen by a tick as an empty field.
  std::vector<std::string> seen;
  for (const std::string& s : g_percentages)
    if (!s.empty()) seen.push_back(s);
  EXPECT_EQ(seen, expected_percentages);
  std::vector<int> cells;
  for (int k = 0; k <= 31; ++k) cells.push_back(k);
  EXPECT_EQ(g_bar_cells, cells);
  EXPECT_NEAR(static_cast<double>(elapsed), 22500 + 100, 100);

  // The restart warning replaces the display.
  EXPECT_EQ(Cells(m, 11, 10, 70), WindowRow(Centred("I'm About To Reboot Your Computer!!")));
  EXPECT_EQ(Cells(m, 14, 10, 70),
            WindowRow(Centred("Please Remove All Floppy Disks And Press <ENTER>")));
  EXPECT_EQ(Cells(m, 17, 10, 70), WindowRow("")) << "nothing of the display is left";
}

TEST(TestProgress, DrawsTheBarsBoxOntoTheWindowsBottomBorder) {
  sim::Machine m;
  m.SetVector(0x1C, sim::kTickEntryAddress);
  m.Tick().Handler = [] {
    sim::Machine& m = sim::Machine::Current();
    if (m.Screen().Row(17).find("Progress Indicator") == std::string::npos) return;
    g_bar_cells = {1};
    g_percentages = {Cells(m, 17, 29, 51), Cells(m, 18, 24, 56), Cells(m, 19, 24, 56),
                     Cells(m, 20, 10, 70)};
    m.Tick().Handler = nullptr;
  };
  g_percentages.clear();
  m.Keys().Enter();
  m.Call([] { ShowTestProgress(); });
  ASSERT_EQ(g_percentages.size(), 4u);
  EXPECT_EQ(g_percentages[0], "Progress Indicator 0  %");
  EXPECT_EQ(g_percentages[1], "\xC9" + std::string(31, '\xCD') + "\xBB");
  EXPECT_EQ(g_percentages[2], "\xBA" + std::string(31, ' ') + "\xBA");
  EXPECT_EQ(g_percentages[3], "\xC8" + std::string(13, '\xCD') + "\xCA" + std::string(31, '\xCD') +
                                  "\xCA" + std::string(13, '\xCD') + "\xBC");
}

TEST(TestProgress, GoesOnOnlyWithEnterAtTheRestartWarning) {
  sim::Machine m;
  m.Keys().Escape().Type("x ").Down().Enter();
  sim::RunResult run = m.Call([] { ShowTestProgress(); });
  EXPECT_EQ(run.Ended, RunEnd::Returned);
  EXPECT_TRUE(m.Keys().Empty());
}

struct RestartCase {
  const char* what;
  uint8_t dos_major;
  bool msdos_replaced;
};

TEST(TestPreparation, LeavesTheReplacementsTheCopiesAndTheRecordedMomentAtTheRestart) {
  for (const RestartCase& c : {RestartCase{"DOS 6.22", 6, false}, RestartCase{"DOS 7", 7, true}}) {
    sim::Machine m;
    m.SetDosVersion(c.dos_major, 10);
    m.Clock().Set(1999, 3, 15, 14, 30, 5);
    m.Disk().Put("AUTOEXEC.BAT", kUserAutoexec);
    m.Disk().Put("CONFIG.SYS", kUserConfig);
    m.Disk().Put("MSDOS.SYS", kUserMsdos, 7);
    GoToMenu(m.Keys());
    m.Keys().Down().Enter().Type("c").Type("y").Wait(60000).Enter();

    sim::RunResult run = m.Run("");
    SCOPED_TRACE(std::string(c.what) + "\n" + m.Disk().Listing());
    EXPECT_EQ(run.Ended, RunEnd::Restarted);
    EXPECT_FALSE(run.TimerLeftHooked);
    EXPECT_EQ(m.ResetFlag(), 0);
    EXPECT_EQ(m.Disk().Contents("AUTOEXEC.BAT"), kTestAutoexecFile);
    EXPECT_EQ(m.Disk().Contents("CONFIG.SYS"), kTestConfigFile);
    EXPECT_EQ(m.Disk().Contents("AUTOEXEC.Y2K"), kUserAutoexec);
    EXPECT_EQ(m.Disk().Contents("CONFIG.Y2K"), kUserConfig);
    if (c.msdos_replaced) {
      EXPECT_EQ(m.Disk().Contents("MSDOS.SYS").size(), 1661u);
      EXPECT_EQ(m.Disk().AttributesOf("MSDOS.SYS"), 7);
      EXPECT_EQ(m.Disk().Contents("MSDOS.Y2K"), kUserMsdos);
      EXPECT_EQ(m.Disk().AttributesOf("MSDOS.Y2K"), 0);
    } else {
      EXPECT_EQ(m.Disk().Contents("MSDOS.SYS"), kUserMsdos);
      EXPECT_FALSE(m.Disk().Has("MSDOS.Y2K"));
    }
    // The moment recorded is the one after Enter at the warning, a minute and more after
    // the start; then the clock stands at the last second of 1999.
    const std::string store = m.Disk().Contents("DATETIME.Y2K");
    ASSERT_EQ(store.size(), 16u);
    auto word = [&](int i) { return uint8_t(store[2 * i]) | uint8_t(store[2 * i + 1]) << 8; };
    EXPECT_EQ(word(0), 15);
    EXPECT_EQ(word(1), 3);
    EXPECT_EQ(word(2), 1999);
    EXPECT_EQ(word(3), 14);
    EXPECT_GE(word(4), 31);
    EXPECT_EQ(m.Disk().AttributesOf("DATETIME.Y2K"), 7);
    EXPECT_EQ(m.Clock().Date(), (sim::CivilDate{1999, 12, 31}));
    EXPECT_EQ(m.Clock().Time().Hour, 23);
    EXPECT_EQ(m.Clock().Time().Minute, 59);
    EXPECT_EQ(m.Clock().Time().Second, 59);
  }
}

struct LeftoverCase {
  const char* copy;
  uint8_t dos_major;
  bool refused;
};

// Menu item 2 and C at the disclaimer, then `then` keys.
void KeysToTheTest(sim::Machine& m, const std::string& then) {
  GoToMenu(m.Keys());
  m.Keys().Down().Enter().Type("c").Type(then);
}

TEST(TestPreparation, RefusesBeforeRenamingAnythingWhenACopyIsLeftFromAnEarlierTest) {
  const LeftoverCase cases[] = {
      {"AUTOEXEC.Y2K", 6, true}, {"CONFIG.Y2K", 6, true}, {"AUTOEXEC.Y2K", 7, true},
      {"MSDOS.Y2K", 7, true},    {"MSDOS.Y2K", 6, false},
  };
  for (const LeftoverCase& c : cases) {
    SCOPED_TRACE(std::string(c.copy) + " under DOS " + std::to_string(c.dos_major));
    sim::Machine m;
    m.SetDosVersion(c.dos_major, 0);
    m.Disk().Put("AUTOEXEC.BAT", kUserAutoexec);
    m.Disk().Put("CONFIG.SYS", kUserConfig);
    m.Disk().Put(c.copy, "the only copy\r\n", 2);
    KeysToTheTest(m, "");
    EXPECT_THROW(m.Run(""), sim::KeysExhausted);
    if (!c.refused) {
      // Not a copy this DOS makes: the test goes on to the identification.
      EXPECT_NE(m.Screen().Row(10).find("I Believe You Are Running"), std::string::npos);
      continue;
    }
    EXPECT_EQ(Cells(m, 8, 10, 70), WindowRow(Centred("A Copy Left By An Earlier Test Is Still Here:")));
    EXPECT_EQ(Cells(m, 10, 10, 70), WindowRow(Centred(c.copy)));
    EXPECT_EQ(Cells(m, 12, 10, 70), WindowRow(Centred("It May Be The Only Copy Of Your Own Boot File.")));
    EXPECT_EQ(Cells(m, 14, 10, 70), WindowRow(Centred("Run  KARDOLEN Recover  To Put It Back First.")));
    EXPECT_EQ(Cells(m, 17, 10, 70), WindowRow(Centred("Press A Key")));

    // Any key ends the program, an extended one included; nothing has been touched.
    m.Keys().Clear();
    KeysToTheTest(m, "");
    m.Keys().Down();
    sim::RunResult run = m.Run("");
    EXPECT_EQ(run.Ended, RunEnd::Exited);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_TRUE(m.Keys().Empty());
    EXPECT_TRUE(m.Commands().empty()) << "nothing renamed";
    EXPECT_TRUE(UserBootFilesBack(m));
    EXPECT_EQ(m.Disk().Contents(c.copy), "the only copy\r\n");
    EXPECT_FALSE(m.Disk().Has("DATETIME.Y2K"));
  }
}

struct RenameCase {
  const char* what;
  void (*setup)(sim::Machine&);
  const char* named;  // the file the message names
  const char* heading = "Your Boot File Could Not Be Saved:";
  const char* result = "The Test Has Stopped - Nothing Was Replaced.";
};

// The start states in which a boot file does not become its copy. Whatever the rename did,
// each file stands under its own name with its bytes and attributes before the
// message shows, and the message says what happened.
TEST(TestPreparation, StopsAndPutsBackWhatWasRenamedWhenARenameDidNotHappen) {
  const RenameCase cases[] = {
      {"no COMSPEC", [](sim::Machine& m) { m.Environment().Remove("COMSPEC"); },
       "AUTOEXEC.BAT -> AUTOEXEC.Y2K"},
      {"COMSPEC names no interpreter",
       [](sim::Machine& m) { m.Environment().Set("COMSPEC", "C:\\NOPE.COM"); },
       "AUTOEXEC.BAT -> AUTOEXEC.Y2K"},
      {"a hidden CONFIG.SYS is not found by ren",
       [](sim::Machine& m) { m.Disk().Put("CONFIG.SYS", kUserConfig, 2); },
       "CONFIG.SYS -> CONFIG.Y2K"},
      {"a system AUTOEXEC.BAT is not found by ren",
       [](sim::Machine& m) { m.Disk().Put("AUTOEXEC.BAT", kUserAutoexec, 4); },
       "AUTOEXEC.BAT -> AUTOEXEC.Y2K"},
      {"a full root whose ren deletes the file it renames",
       [](sim::Machine& m) {
         m.Disk().Put("AUTOEXEC.BAT", kUserAutoexec, kAttrReadOnly);
         m.Disk().Put("DATETIME.Y2K", std::string(16, '\0'), kAttrReadOnlyHiddenSystem);
         m.Disk().SetRootDirectoryFull(true);
         m.Disk().SetRenameLosesFileInFullRoot(true);
       },
       "AUTOEXEC.BAT -> AUTOEXEC.Y2K", "Your Boot File Could Not Be Saved:",
       "It Was Written Back - Nothing Was Replaced."},
      {"no DOS memory to keep AUTOEXEC.BAT in",
       [](sim::Machine& m) { m.SetFreeMemoryParagraphs(0); }, "AUTOEXEC.BAT -> AUTOEXEC.Y2K",
       "Not Enough Memory To Keep A Copy Of:"},
      {"DOS memory for AUTOEXEC.BAT but not for a long CONFIG.SYS",
       [](sim::Machine& m) {
         m.Disk().Put("CONFIG.SYS", std::string(700, 'x'));
         m.SetFreeMemoryParagraphs(32);
       },
       "CONFIG.SYS -> CONFIG.Y2K", "Not Enough Memory To Keep A Copy Of:"},
  };
  for (const RenameCase& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Machine m;
    m.Disk().Put("AUTOEXEC.BAT", kUserAutoexec);
    m.Disk().Put("CONFIG.SYS", kUserConfig);
    c.setup(m);
    const std::string autoexec = m.Disk().Contents("AUTOEXEC.BAT");
    const std::string config = m.Disk().Contents("CONFIG.SYS");
    const uint8_t autoexec_attributes = m.Disk().AttributesOf("AUTOEXEC.BAT");
    const uint8_t config_attributes = m.Disk().AttributesOf("CONFIG.SYS");
    const std::optional<std::string> store = m.Disk().TryContents("DATETIME.Y2K");
    KeysToTheTest(m, "");
    EXPECT_THROW(m.Run(""), sim::KeysExhausted);
    EXPECT_EQ(Cells(m, 8, 10, 70), WindowRow(Centred(c.heading)));
    EXPECT_EQ(Cells(m, 10, 10, 70), WindowRow(Centred(c.named)));
    EXPECT_EQ(Cells(m, 12, 10, 70), WindowRow(Centred(c.result)));
    EXPECT_EQ(Cells(m, 14, 10, 70), WindowRow(Centred("Please Check COMSPEC And The Boot Disk.")));
    EXPECT_TRUE(m.MemoryBlocks().empty()) << "the kept bytes are given back";

    // What was renamed is back before the message shows; the key ends the program.
    m.Keys().Clear();
    KeysToTheTest(m, "x");
    sim::RunResult run = m.Run("");
    SCOPED_TRACE(m.Disk().Listing());
    EXPECT_EQ(run.Ended, RunEnd::Exited);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(m.Disk().Contents("AUTOEXEC.BAT"), autoexec);
    EXPECT_EQ(m.Disk().Contents("CONFIG.SYS"), config);
    EXPECT_EQ(m.Disk().AttributesOf("AUTOEXEC.BAT"), autoexec_attributes);
    EXPECT_EQ(m.Disk().AttributesOf("CONFIG.SYS"), config_attributes);
    EXPECT_FALSE(m.Disk().Has("AUTOEXEC.Y2K"));
    EXPECT_FALSE(m.Disk().Has("CONFIG.Y2K"));
    EXPECT_EQ(m.Disk().TryContents("DATETIME.Y2K"), store);
  }
}

TEST(TestPreparation, PutsTheUsersFilesBackWhenAReplacementDoesNotFitOnTheDisk) {
  struct Room {
    uint8_t dos;
    uint64_t free_bytes;  // 0 and 20: AUTOEXEC.BAT fails; 40: CONFIG.SYS; 1000: MSDOS.SYS
  };
  for (const Room& room : {Room{6, 0}, Room{6, 20}, Room{6, 40}, Room{7, 0}, Room{7, 40},
                           Room{7, 1000}}) {
    SCOPED_TRACE("DOS " + std::to_string(room.dos) + ", free bytes " +
                 std::to_string(room.free_bytes));
    sim::Machine m;
    m.SetDosVersion(room.dos, 10);
    m.Disk().Put("AUTOEXEC.BAT", kUserAutoexec);
    m.Disk().Put("CONFIG.SYS", kUserConfig);
    m.Disk().Put("MSDOS.SYS", kUserMsdos, 7);
    m.Disk().SetFreeBytes(room.free_bytes);
    KeysToTheTest(m, "y");
    sim::RunResult run = m.Run("");
    SCOPED_TRACE(m.Disk().Listing());
    EXPECT_EQ(run.Ended, RunEnd::Exited);
    EXPECT_EQ(run.ExitCode, 101) << "the disk-full error";
    EXPECT_TRUE(UserBootFilesBack(m, true));
    EXPECT_EQ(m.Disk().AttributesOf("MSDOS.SYS"), 7);
    EXPECT_TRUE(NoBootFileCopies(m));
  }
}

// A test broken off before the restart leaves the PC as it was: every boot file back byte
// for byte with its attributes, no copy and no replacement, the store as it was (or none),
// the clock untouched; the exit code of the break or of the failure, and one line saying so.
struct BrokenOffCase {
  const char* what;
  uint8_t dos_major;
  std::string store;     // empty: no DATETIME.Y2K
  std::string keys;      // after C at the disclaimer; the break follows them when `brk`
  bool brk;
  std::optional<uint64_t> free_bytes;  // a disk that is full from the start
  uint8_t exit_code;
};

TEST(TestPreparation, BrokenOffBeforeTheRestartLeavesThePcAsItWas) {
  const std::string checker = StoreBytes({1, 6, 1998, 0, 0, 0, 0});
  const std::string earlier = TestRecordBytes({1, 6, 1998, 10, 15, 0}, TestStep::ClockBackPassed);
  const BrokenOffCase cases[] = {
      {"a break at the DOS version", 6, "", "", true, std::nullopt, 255},
      {"a break at the DOS version beside the checker's store", 6, checker, "", true,
       std::nullopt, 255},
      {"a break at the unknown-system question", 6, checker, "n", true, std::nullopt, 255},
      {"a break at the restart warning beside a stale store", 6, earlier, "y", true,
       std::nullopt, 255},
      {"a break at the restart warning under DOS 7", 7, checker, "y", true, std::nullopt, 255},
      {"a full disk at the store's first record", 6, "", "y", false, uint64_t{0}, 101},
      {"a full disk at the replacements beside a store", 7, checker, "y", false, uint64_t{0}, 101},
  };
  for (const BrokenOffCase& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Machine m;
    m.SetDosVersion(c.dos_major, 10);
    m.Clock().Set(1999, 3, 15, 14, 30, 5);
    m.Disk().Put("AUTOEXEC.BAT", kUserAutoexec, kAttrReadOnly | kAttrArchive);
    m.Disk().Put("CONFIG.SYS", kUserConfig, kAttrArchive);
    m.Disk().Put("MSDOS.SYS", kUserMsdos, 7);
    if (!c.store.empty()) m.Disk().Put("DATETIME.Y2K", c.store, 3);
    const std::string before = m.Disk().Listing();
    if (c.free_bytes) m.Disk().SetFreeBytes(c.free_bytes);
    KeysToTheTest(m, c.keys);
    if (c.brk) m.Keys().CtrlBreak();
    const sim::RunResult run = m.Run("");
    SCOPED_TRACE(m.Disk().Listing() + m.Screen().Dump());
    EXPECT_EQ(run.Ended, RunEnd::Exited) << run.Describe();
    EXPECT_EQ(run.ExitCode, c.exit_code);
    EXPECT_EQ(m.Disk().Listing(), before) << "every name, size and attribute as before";
    EXPECT_TRUE(UserBootFilesBack(m, true));
    EXPECT_EQ(m.Disk().TryContents("DATETIME.Y2K"),
              c.store.empty() ? std::nullopt : std::optional<std::string>(c.store));
    EXPECT_EQ(m.Clock().Date(), (sim::CivilDate{1999, 3, 15})) << m.Clock().Describe();
    EXPECT_EQ(m.Clock().Time().Hour, 14);
    const std::string screen = m.Screen().Dump();
    EXPECT_NE(screen.find("The test was broken off - nothing was changed."), std::string::npos);
    if (c.brk) {
      const size_t mark = screen.find("^C");
      EXPECT_NE(mark, std::string::npos);
      EXPECT_EQ(screen.find("^C", mark + 1), std::string::npos) << "one ^C";
      EXPECT_LT(mark, screen.find("The test was broken off")) << "the line after it";
    }
  }
}

// Before anything is renamed: a store that cannot be written (a directory of its name)
// stops the test with DOS's error, and a program that does not run as KARDOLEN.EXE in the
// boot drive's root is refused, since the replacement AUTOEXEC.BAT runs it from there.
TEST(TestPreparation, StopsBeforeRenamingWhereItCouldNotComeBack) {
  struct Case {
    const char* what;
    const char* program_path;
    bool store_is_directory;
    uint8_t exit_code;
    const char* shown;
    std::string store = std::string();  // a store the test could not keep to put back
  } cases[] = {
      {"a directory named DATETIME.Y2K", "C:\\KARDOLEN.EXE", true, 5,
       "The test was broken off - nothing was changed."},
      {"started from C:\\UTILS", "C:\\UTILS\\KARDOLEN.EXE", false, 0, "C:\\KARDOLEN.EXE"},
      {"started under another name", "C:\\Y2K.EXE", false, 0, "C:\\KARDOLEN.EXE"},
      {"a store of 33 records", "C:\\KARDOLEN.EXE", false, 0, "DATETIME.Y2K",
       std::string(33 * 16, '\x01')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Machine m;
    m.Environment().SetProgramPath(c.program_path);
    m.Disk().Put("AUTOEXEC.BAT", kUserAutoexec);
    m.Disk().Put("CONFIG.SYS", kUserConfig);
    if (c.store_is_directory) m.Disk().Put("DATETIME.Y2K", "", kAttrDirectory);
    if (!c.store.empty()) m.Disk().Put("DATETIME.Y2K", c.store, 7);
    const std::string before = m.Disk().Listing();
    if (!c.store_is_directory) {
      // The refusal waits for a key; the screen is read there.
      KeysToTheTest(m, "");
      EXPECT_THROW((void)m.Run(""), sim::KeysExhausted);
      EXPECT_NE(m.Screen().Row(10).find(c.shown), std::string::npos) << m.Screen().Dump();
      EXPECT_NE(m.Screen().Row(8).find(c.store.empty() ? "Please Start This Program As"
                                                       : "The Date Store Is Too Long To Keep Safe:"),
                std::string::npos);
    }
    KeysToTheTest(m, "y");
    const sim::RunResult run = m.Run("");
    EXPECT_EQ(run.ExitCode, c.exit_code) << run.Describe() << m.Screen().Dump();
    EXPECT_EQ(m.Disk().Listing(), before);
    EXPECT_TRUE(m.Commands().empty()) << "nothing was renamed";
    if (c.store_is_directory)
      EXPECT_NE(m.Screen().Dump().find(c.shown), std::string::npos) << m.Screen().Dump();
  }
}

// Where putting back fails too (here the drive turns write-protected at the last write the
// putting back makes), the line sends the user to Recover.
TEST(TestPreparation, BrokenOffWhereNotAllComesBackNamesRecover) {
  auto prepare = [](sim::Machine& m) {
    m.Clock().Set(1999, 3, 15, 14, 30, 5);
    m.Disk().Put("AUTOEXEC.BAT", kUserAutoexec);
    m.Disk().Put("CONFIG.SYS", kUserConfig);
    KeysToTheTest(m, "y");
    m.Keys().CtrlBreak();
  };
  sim::Machine dry;
  prepare(dry);
  ASSERT_EQ(dry.Run("").ExitCode, 255);
  sim::Machine m;
  prepare(m);
  m.FailDriveAtWrite(dry.WriteCount(), sim::DriveFault::WriteProtected);
  const sim::RunResult run = m.Run("");
  EXPECT_EQ(run.ExitCode, 255) << run.Describe();
  EXPECT_NE(m.Screen().Dump().find("not all could be put back: run  KARDOLEN Recover"),
            std::string::npos)
      << m.Screen().Dump() << m.Disk().Listing();
}

}  // namespace
