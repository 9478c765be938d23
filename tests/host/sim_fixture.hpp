#pragma once
// The GoogleTest fixture for tests on the simulated PC: one line per fact about the
// machine, then a run of the program with a command tail.
//
//   class DateCheckTest : public SimTest {};
//   TEST_F(DateCheckTest, ProposesTheStoredDateWhenTheClockWentBack) {
//     File("DATETIME.Y2K", StoreBytes({20, 6, 1999, 8, 45, 30, 0}), 7);
//     Clock(1980, 1, 1, 0, 0, 5).Model(sim::CenturyModel::ResetTo1980).Dos(7, 10);
//     Env("winbootdir", "C:\\WINDOWS");
//     EXPECT_THROW(Run(" DateChk"), sim::KeysExhausted);  // at the proposal, waiting
//     EXPECT_TRUE(ScreenMatches("datechk_proposal.txt")) << Screen();
//     Keys().Up().Enter();
//     sim::RunResult run = Run(" DateChk");
//     EXPECT_EQ(run.Ended, sim::RunEnd::Exited) << run.Describe() << Screen();
//     EXPECT_EQ(Row(1).substr(0, 10), std::string(10, ' ')) << Screen();
//   }
//
// The machine starts as sim::Machine() does (DOS 6.22, C:\COMMAND.COM and C:\KARDOLEN.EXE,
// COMSPEC=C:\COMMAND.COM, 15/06/1998 12:00). `machine` is the whole sim for anything
// the helpers do not cover (see src/platform/sim/machine.hpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/program_state.hpp"
#include "boot_file_samples.hpp"
#include "checker/date_stamp.hpp"
#include "millennium/records.hpp"
#include "platform/sim/machine.hpp"
#include "screen_snapshot.hpp"

// ---- what every test shares, SimTest or a sim::Machine of its own

// The date store's 16-byte record, made by the program's own encoder.
std::string StoreBytes(const DateStamp& stamp);
// The millennium test's record of `step` for the moment in `when` (whose day number is
// replaced by the step's): by default the one of the restart warning.
std::string TestRecordBytes(const DateStamp& when, TestStep step = TestStep::ClockMoved);

// The way to the main menu from the start of an interactive run: any key at the operating
// instructions, the four pages of the terms turned, Enter on Accept.
const std::vector<sim::ScriptedKey>& MenuPath();
// Puts `key` at the end of the script as the user would press it.
sim::KeyScript& PressKey(sim::KeyScript& script, const sim::ScriptedKey& key);
// Puts the way to the main menu at the end of the script.
sim::KeyScript& GoToMenu(sim::KeyScript& script);

// Bytes for a failure message: printable ASCII as it is, any other byte as <hex>.
std::string Printable(const std::string& bytes);

// Whether two records hold the same seven fields; a failure names each field that differs.
::testing::AssertionResult SameStamp(const DateStamp& got, const DateStamp& want);
// The record ProgramState's stamp and stored day number make (hundredths and the day of
// the week are not stored).
DateStamp StampOf(const StampFields& fields, int32_t day_number);

// Compares the screen with the text of an expected-screen file only (tests/screens/), for
// the files whose attribute block was read off the emulated PC's pixels, where a blank
// cell's foreground and the blink bit cannot be seen.
::testing::AssertionResult ScreenTextMatches(
    const sim::TextScreen& screen, const std::string& expected_file,
    const std::vector<snapshot::CellRange>& ignore = {snapshot::kClockCells});

// The user's own boot files of an everyday PC; the MSDOS.SYS is over 1,024 bytes, as DOS 7
// wants it, so it is copied in several blocks. Inline, so that they are made before any
// table of cases that copies them.
inline const std::string kUserAutoexec = "@ECHO OFF\r\nPROMPT $P$G\r\nPATH C:\\DOS;C:\\UTIL\r\n";
inline const std::string kUserConfig = "FILES=40\r\nBUFFERS=30\r\nDEVICE=C:\\DOS\\HIMEM.SYS\r\n";
inline const std::string kUserMsdos =
    "[Paths]\r\nWinDir=C:\\WIN95\r\nWinBootDir=C:\\WIN95\r\n[Options]\r\nBootGUI=0\r\n;" +
    std::string(1100, 'y') + "\r\n";

// Whether the user's AUTOEXEC.BAT and CONFIG.SYS (and with `msdos` the MSDOS.SYS) stand
// with their bytes; a failure names each file that is missing or differs, with the disk.
::testing::AssertionResult UserBootFilesBack(sim::Machine& m, bool msdos = false);
// Whether none of the test's copies (AUTOEXEC.Y2K, CONFIG.Y2K, MSDOS.Y2K) stands; a failure
// names those that do.
::testing::AssertionResult NoBootFileCopies(sim::Machine& m);

// A millennium test interrupted after its first half: the test's AUTOEXEC.BAT and
// CONFIG.SYS stand with the user's files as their copies beside them, and the store's last
// record is `Step`'s for 15/03/1999 14:30:05. The clock stands at that moment for a test
// that had not moved it yet (Started), at 31/12/1999 23:59:59 for any later step; a step
// that moved it elsewhere sets it after.
struct InterruptedTest {
  TestStep Step = TestStep::ClockMoved;
  bool UserConfig = true;  // the user had a CONFIG.SYS: CONFIG.Y2K is its copy
  bool UserMsdos = false;  // the test's MSDOS.SYS stands, MSDOS.Y2K is the user's
  InterruptedTest& At(TestStep step) { Step = step; return *this; }
  InterruptedTest& WithMsdos(bool replaced = true) { UserMsdos = replaced; return *this; }
  InterruptedTest& WithoutConfig() { UserConfig = false; return *this; }
};
void PutInterruptedTest(sim::Machine& m, const InterruptedTest& test = {});

class SimTest : public ::testing::Test {
 public:  // public so that chained facts (Clock(...).Model(...)) reach them
  // ---- facts; each returns the fixture so facts can chain
  SimTest& File(const std::string& name, const std::string& bytes, uint8_t attributes = 0);
  SimTest& NoFile(const std::string& name);
  SimTest& Clock(int year, int month, int day, int hour = 12, int minute = 0, int second = 0,
                 int hundredths = 0);
  SimTest& Model(sim::CenturyModel model);
  SimTest& Dos(uint8_t major, uint8_t minor);
  // Sets the entry in the program's environment and in the one each boot starts from.
  SimTest& Env(const std::string& name, const std::string& value);
  SimTest& NoEnv(const std::string& name);
  sim::KeyScript& Keys() { return machine.Keys(); }
  // The way to the main menu, then whatever the test chains on.
  sim::KeyScript& KeysToMenu() { return GoToMenu(machine.Keys()); }
  sim::Drive& Disk() { return machine.Disk(); }

  // ---- running
  sim::RunResult Run(const std::string& tail) { return machine.Run(tail); }
  sim::BootLog Boot(uint32_t max_restarts = 8) { return machine.Boot(max_restarts); }
  sim::BootLog RunAndFollow(const std::string& tail, uint32_t max_restarts = 8) {
    return machine.RunAndFollow(tail, max_restarts);
  }

  // ---- looking
  std::string Contents(const std::string& name) const { return machine_const().Disk().Contents(name); }
  bool Has(const std::string& name) { return machine.Disk().Has(name); }
  uint8_t AttributesOf(const std::string& name) { return machine.Disk().AttributesOf(name); }
  // Row y (1-25): 80 code page 437 bytes.
  std::string Row(int y) { return snapshot::Row(machine.Screen(), y); }
  std::vector<uint8_t> Attributes(int y) { return snapshot::Attributes(machine.Screen(), y); }
  uint8_t AttributeAt(int x, int y) { return machine.Screen().At(x, y).Attribute; }
  // "\n" + the whole screen framed, for `<< Screen()` after an expectation.
  std::string Screen() { return "\n" + snapshot::Dump(machine.Screen()); }
  // The files on C: with attributes and sizes, for messages.
  std::string Listing() { return "\n" + machine.Disk().Listing(); }
  ::testing::AssertionResult ScreenMatches(const std::string& expected_file) {
    return snapshot::MatchesFile(machine.Screen(), expected_file);
  }
  ::testing::AssertionResult UserBootFilesBack(bool msdos = false) {
    return ::UserBootFilesBack(machine, msdos);
  }
  ::testing::AssertionResult NoBootFileCopies() { return ::NoBootFileCopies(machine); }

  sim::Machine machine;

 private:
  // Contents() reads only; Disk() creates a drive on demand, so go through the machine.
  sim::Machine& machine_const() const { return const_cast<sim::Machine&>(machine); }
};
