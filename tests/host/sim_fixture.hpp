#pragma once
// The GoogleTest fixture for tests on the simulated PC: one line per fact about the
// machine, then a run of the program with a command tail.
//
//   class DateCheckTest : public SimTest {};
//   TEST_F(DateCheckTest, ProposesTheStoredDateWhenTheClockWentBack) {
//     File("DATETIME.Y2K", stamp, 7);
//     Clock(1980, 1, 1, 0, 0, 5);
//     Model(sim::CenturyModel::ResetTo1980);
//     Dos(7, 10);
//     Env("winbootdir", "C:\\WINDOWS");
//     Keys().Up().Enter();
//     sim::RunResult run = Run(" DateChk");
//     EXPECT_EQ(run.Ended, sim::RunEnd::Exited) << run.Describe() << Screen();
//     EXPECT_EQ(Row(1).substr(0, 10), "...") << Screen();
//     EXPECT_TRUE(ScreenMatches("date_check_proposal.txt"));
//   }
//
// The machine starts as sim::Machine() does (DOS 6.22, C:\COMMAND.COM and C:\KARDOLEN.EXE,
// COMSPEC=C:\COMMAND.COM, 15/06/1998 12:00). `machine` is the whole sim for anything
// the helpers do not cover (see src/platform/sim/machine.hpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/machine.hpp"
#include "screen_snapshot.hpp"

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

  sim::Machine machine;

 private:
  // Contents() reads only; Disk() creates a drive on demand, so go through the machine.
  sim::Machine& machine_const() const { return const_cast<sim::Machine&>(machine); }
};
