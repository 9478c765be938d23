// The states the power-cut sweep of the test's preparation on the real binary saw in the
// emulated PC (tests/dos/sweep/states-dos710.txt, and states-checker-dos710.txt from a
// start with the checker's store, written by make sweep) must each be reached by the
// simulated PC's own sweep of the same start, or the sim's model of a cut misses a state
// the real program leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "reliability_support.hpp"

namespace {

// Reads one state per line, skipping blank lines and those starting with #. A file that cannot be
// opened gives an empty list, which the test refuses, so a missing table cannot pass as nothing
// missed.
std::vector<std::string> EmulatedStates(const std::string& table) {
  std::ifstream file(table);
  std::vector<std::string> states;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    // The note after the state is cut off, since states are compared as exact text. Without a
    // note, find gives npos and the whole line is kept.
    const size_t cuts = line.find("    #");
    states.push_back(line.substr(0, cuts));
  }
  return states;
}

// Store has to match the start its file was recorded from, or the sweep would be compared with
// states from a different start.
struct Table {
  const char* File;
  reliability::StoreAtStart Store;
};

// GoogleTest finds this by its name and the argument's namespace, and prints the file name for a
// parameter instead of its raw bytes.
void PrintTo(const Table& table, std::ostream* os) { *os << table.File; }

class EmulatedCutStates : public testing::TestWithParam<Table> {};

TEST_P(EmulatedCutStates, TheSimsSweepOfTheTestUnderDos7ReachesEveryStateTheRealBinaryLeft) {
  const std::string table = std::string(KARDOLEN_SOURCE_DIR "/tests/dos/sweep/") + GetParam().File;
  const std::vector<std::string> emulated = EmulatedStates(table);
  ASSERT_FALSE(emulated.empty()) << table << " holds no state";
  const reliability::StartState* found = nullptr;
  for (const auto& s : reliability::StartStates())
    if (std::string(s.Name) == "DOS 7 with MSDOS.SYS") found = &s;
  ASSERT_NE(found, nullptr);
  // A copy, because the list's entry is const and only the store is to differ from it.
  reliability::StartState with_store = *found;
  with_store.Store = GetParam().Store;
  const reliability::StartState* start = &with_store;

  std::set<std::string> seen;
  const reliability::Job job = reliability::Job::TestPassed;
  // A run without a fault counts the job's writes, which sets how far the sweep goes. Each write,
  // from 1 to that count, is then cut twice, once per effect, so 40 writes would mean 80 further
  // runs.
  const uint64_t writes = reliability::RunJob(*start, job, reliability::Fault{}).JobWrites;
  for (uint64_t w = 1; w <= writes; ++w) {
    for (sim::CutEffect effect : {sim::CutEffect::Lost, sim::CutEffect::Partial}) {
      reliability::Fault f;
      f.What = reliability::Interruption::PowerCut;
      f.Write = w;
      f.Effect = effect;
      const reliability::Outcome out = reliability::RunJob(*start, job, f);
      // Different cuts often leave the same state, and the set keeps it once. A run that reports
      // no cut state adds nothing.
      if (!out.CutState.empty()) seen.insert(out.CutState);
    }
  }
  std::string missing;
  // Checked in one direction only: states that just the simulation reaches are no failure and
  // appear only in the message. Each missed state ends in one newline, which is what the figures
  // count below.
  for (const std::string& state : emulated)
    if (!seen.count(state)) missing += "  " + state + "\n";
  std::string all;
  for (const std::string& state : seen) all += "  " + state + "\n";
  const std::string figures = std::string("cut states (") + GetParam().File + "): " + std::to_string(emulated.size()) +
                              " seen on the real binary (DOS 7.10), " + std::to_string(seen.size()) +
                              " in the sim's sweep, missed by the sim: " +
                              std::to_string(std::count(missing.begin(), missing.end(), '\n'));
  std::cout << figures << std::endl;
  // Appended, so that both tables' figures end up in one file, and written before the final check
  // so that a failing sweep records them too. Repeated runs in the same directory add further
  // lines.
  std::ofstream("cut_states_figures.txt", std::ios::app) << figures << "\n";
  EXPECT_TRUE(missing.empty()) << "states the real binary left that the sim's sweep never reaches:\n"
                               << missing << "the sim's states:\n" << all;
}

INSTANTIATE_TEST_SUITE_P(Tables, EmulatedCutStates,
                         testing::Values(Table{"states-dos710.txt", reliability::StoreAtStart::None},
                                         Table{"states-checker-dos710.txt", reliability::StoreAtStart::Checker}),
                         [](const testing::TestParamInfo<Table>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the file names, with their dashes and dots, cannot serve.
                           return info.param.Store == reliability::StoreAtStart::None ? "NoStore" : "CheckersStore";
                         });

}  // namespace
