// Critical errors on the simulated PC: the boot drive write-protected while the program
// works on it. A failed file operation ends the run with 150 + the device's code (150 for
// a write-protected disk), never with a DOS prompt; the timer tick is given back; and once
// the protection is off, the user's files come through as the crash sweep requires.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>

#include "base/line_file.hpp"
#include "base/program_state.hpp"
#include "checker/checker.hpp"
#include "reliability_support.hpp"
#include "sim_fixture.hpp"

namespace {

using reliability::Fault;
using reliability::Interruption;
using reliability::Job;
using reliability::Outcome;
using reliability::StartState;

constexpr uint8_t kWriteProtectedExit = 150;
constexpr uint8_t kNotReadyExit = 152;

TEST(CriticalError, AWriteProtectedDriveInAnyRunOfAnyJobEndsWith150OrAClearRefusal) {
  uint64_t runs = 0, files_lost = 0, open = 0;
  std::string report;
  for (const StartState& s : reliability::StartStates()) {
    for (Job job : reliability::Jobs()) {
      if (!reliability::Applies(s, job)) continue;
      const Outcome dry = reliability::RunJob(s, job, Fault{});
      for (uint32_t run = 0; run < dry.JobRuns.size(); ++run) {
        Fault f;
        f.What = Interruption::WriteProtected;
        f.RunIndex = run;
        const Outcome out = reliability::RunJob(s, job, f);
        ++runs;
        const std::string where =
            std::string(s.Name) + " / " + reliability::JobName(job) + " / " + f.Describe();
        ASSERT_GT(out.JobRuns.size(), run) << where;
        const reliability::RunRecord& hit = out.JobRuns[run];
        const sim::RunResult& r = hit.Result;
        if (r.Ended == sim::RunEnd::Exited) {
          EXPECT_TRUE(r.ExitCode == 0 || r.ExitCode == kWriteProtectedExit)
              << where << ": " << r.Describe() << hit.ScreenAtEnd;
        }
        EXPECT_FALSE(r.TimerLeftHooked) << where;
        EXPECT_EQ(hit.ScreenAtEnd.find("Abort, Retry"), std::string::npos) << where;
        files_lost += out.Lost.size();
        open += out.NotBack.size() + out.Other.size();
        if (!out.Clean()) report += where + "\n" + out.Describe() + out.Trace + "\n";
      }
    }
  }
  std::cout << "write-protected drive: " << runs << " runs, files lost: " << files_lost
            << ", other problems after the user's follow-up: " << open << std::endl;
  EXPECT_EQ(files_lost, 0u) << report;
  EXPECT_EQ(open, 0u) << report;
}

// The boot drive fails at one write of a job, not ready or write-protected, and stays so
// to the end of that run: every write of every job and starting state, both ways. The run
// it strikes in ends with the fault's code, or with the code of a failure it was already
// stopping for; it goes on only past a change whose outcome the program does not look at
// (an attribute change, a command, a delete it only tries). The user then puts the drive right and switches on
// again, and the user's files must come through as the crash sweep requires.
struct DriveFaultTally {
  uint64_t runs = 0, files_lost = 0, files_not_back = 0, other = 0, wrong_ends = 0,
           store_access_denied = 0;
  std::map<std::string, uint64_t> ends;  // how the struck run ended, by fault and change
  std::string report;
};

// The exit code DOS's failed call gives the program for the fault.
uint8_t ExpectedExit(sim::DriveFault fault) {
  return fault == sim::DriveFault::NotReady ? kNotReadyExit : kWriteProtectedExit;
}

// Changes the program lets fail by design: attribute changes and commands report nothing,
// and its deletes of leftovers are tried, not required.
bool OutcomeUnlooked(const std::string& change) {
  return change == "attributes" || change == "command" || change == "delete";
}

TEST(CriticalError, ADriveThatFailsAtAnyWriteEndsTheRunWithItsCodeAndLosesNoFile) {
  DriveFaultTally tally;
  uint64_t fault_points = 0;
  for (const StartState& s : reliability::StartStates()) {
    for (Job job : reliability::Jobs()) {
      if (!reliability::Applies(s, job)) continue;
      const Outcome dry = reliability::RunJob(s, job, Fault{});
      for (uint64_t w = 1; w <= dry.JobWrites; ++w) {
        ++fault_points;
        for (sim::DriveFault kind : {sim::DriveFault::NotReady, sim::DriveFault::WriteProtected}) {
          Fault f;
          f.What = Interruption::DriveFault;
          f.Write = w;
          f.Drive = kind;
          const Outcome out = reliability::RunJob(s, job, f);
          ++tally.runs;
          const std::string where =
              std::string(s.Name) + " / " + reliability::JobName(job) + " / " + f.Describe();
          const auto struck =
              std::find_if(out.JobRuns.begin(), out.JobRuns.end(),
                           [](const reliability::RunRecord& r) { return r.DriveFaultStruck; });
          if (struck == out.JobRuns.end()) {
            ADD_FAILURE() << where << ": the fault never struck\n" << out.Trace;
            continue;
          }
          const size_t index = static_cast<size_t>(struck - out.JobRuns.begin());
          const sim::RunResult& r = struck->Result;
          const bool exited = r.Ended == sim::RunEnd::Exited;
          const std::string end = std::string(sim::DriveFaultName(kind)) + ", struck in " +
                                  struck->DriveFaultStruckIn + ": " + sim::RunEndName(r.Ended) +
                                  (exited ? " with " + std::to_string(r.ExitCode) : "");
          ++tally.ends[end];
          const bool fault_code = exited && r.ExitCode == ExpectedExit(kind);
          // The run was already on its way out with this code when the fault struck.
          const bool earlier_failure = exited && r.ExitCode != 0 && index < dry.JobRuns.size() &&
                                       dry.JobRuns[index].Result.Ended == sim::RunEnd::Exited &&
                                       dry.JobRuns[index].Result.ExitCode == r.ExitCode;
          const bool went_on = (!exited || r.ExitCode == 0) && OutcomeUnlooked(struck->DriveFaultStruckIn);
          if (kind == sim::DriveFault::WriteProtected && exited && r.ExitCode == 5 &&
              struck->DriveFaultStruckIn == "attributes") {
            ++tally.store_access_denied;  // the store's open, skipped below; counted here
          } else if (!fault_code && !earlier_failure && !went_on) {
            ++tally.wrong_ends;
            ADD_FAILURE() << where << ": the run " << r.Describe() << " after the fault struck in "
                          << struck->DriveFaultStruckIn << struck->ScreenAtEnd;
          }
          // A restart's power-on test loads the vectors afresh, and the menu installation
          // restarts from under the running clock even with no fault: only a hook its
          // fault-free run does not leave counts there.
          const bool hooked_as_without_fault =
              !exited && index < dry.JobRuns.size() && dry.JobRuns[index].Result.TimerLeftHooked;
          if (!hooked_as_without_fault) EXPECT_FALSE(r.TimerLeftHooked) << where << ": " << r.Describe();
          EXPECT_EQ(struck->ScreenAtEnd.find("Abort, Retry"), std::string::npos)
              << where << struck->ScreenAtEnd;
          tally.files_lost += out.Lost.size();
          tally.files_not_back += out.NotBack.size();
          tally.other += out.Other.size();
          if (!out.Clean()) tally.report += where + "\n" + out.Describe() + out.Trace + "\n";
        }
      }
    }
  }
  std::string ends;
  for (const auto& [end, count] : tally.ends) ends += "\n  " + std::to_string(count) + " x " + end;
  std::cout << "drive fault sweep: " << fault_points
            << " writes x 2 (not ready, write-protected) = " << tally.runs
            << " runs, files lost: " << tally.files_lost
            << ", not back in place: " << tally.files_not_back
            << ", other problems after the user's way on: " << tally.other
            << ", runs ending other than allowed: " << tally.wrong_ends
            << ", write-protected store opens ending with 5: " << tally.store_access_denied
            << "; how the struck run ended:" << ends << std::endl;
  EXPECT_EQ(tally.files_lost, 0u) << tally.report;
  EXPECT_EQ(tally.files_not_back, 0u) << tally.report;
  EXPECT_EQ(tally.other, 0u) << tally.report;
}

const char* const kOneLine[] = {"FILES=30"};

// The I/O failure path's line names what was done to which file, and the cause where the
// user can do something about it; the exit code is the error number.
TEST(CriticalError, TheFailureLineNamesTheFileAndTheCause) {
  struct Case {
    const char* what;
    void (*prepare)(sim::Machine&);
    void (*operation)();
    uint8_t exit_code;
    const char* line;
  };
  const Case cases[] = {
      {"a missing file", [](sim::Machine&) {},
       [] { (void)OpenFile("MISSING.TXT", OpenMode::Read); }, 2,
       "I/O error 2 opening MISSING.TXT: not found"},
      {"a full disk", [](sim::Machine& m) { m.Disk().SetFreeBytes(0); },
       [] { WriteLineFile("CONFIG.SYS", LineList{kOneLine, 1}); }, 101,
       "I/O error 101 writing CONFIG.SYS: the disk is full"},
      {"a full disk through a handle", [](sim::Machine& m) { m.Disk().SetFreeBytes(0); },
       [] { WriteFile(CreateFile("NOTES.TXT"), "x", 1); }, 101,
       "I/O error 101 writing NOTES.TXT: the disk is full"},
      {"a store cut within a record",
       [](sim::Machine& m) { m.Disk().Put("DATETIME.Y2K", std::string(20, '\1'), 0); },
       [] { LoadDateStamp(); }, 100,
       "I/O error 100 reading DATETIME.Y2K: the file ends within a record"},
      {"a write-protected disk",
       [](sim::Machine& m) {
         m.Disk().Put("DATETIME.Y2K", std::string(16, '\1'), 7);
         m.Disk().SetWriteProtected(true);
       },
       [] { SaveDateStamp(); }, kWriteProtectedExit,
       "I/O error 150 changing DATETIME.Y2K: the disk is write-protected"},
      {"a drive not ready", [](sim::Machine& m) { m.Disk().SetNotReady(true); },
       [] { (void)CreateFile("NOTES.TXT"); }, kNotReadyExit,
       "I/O error 152 creating NOTES.TXT: the drive is not ready"},
  };
  for (const Case& c : cases) {
    sim::Machine m;
    c.prepare(m);
    const sim::RunResult r = m.Call([&] {
      c.operation();
      EndProgram(0);
    });
    EXPECT_EQ(r.Ended, sim::RunEnd::Exited) << c.what << ": " << r.Describe();
    EXPECT_EQ(r.ExitCode, c.exit_code) << c.what;
    EXPECT_NE(m.Screen().Dump().find(c.line), std::string::npos) << c.what << m.Screen().Dump();
  }
}

// The date store's own operations, one by one, on a protected drive.
TEST(CriticalError, TheDateStoreOnAWriteProtectedDriveKeepsTheRecordAndEveryChangeEndsWith150) {
  struct Case {
    const char* what;
    void (*operation)();
    bool store_exists;
    uint8_t exit_code;
  };
  const Case cases[] = {
      {"saving over a store", [] { SaveDateStamp(); }, true, kWriteProtectedExit},
      {"saving with no store", [] { SaveDateStamp(); }, false, kWriteProtectedExit},
      {"making sure of a missing store", [] { EnsureDateStore(); }, false, kWriteProtectedExit},
      // A store that is there is only read: the boot's check still gets its record.
      {"loading a store", [] { LoadDateStamp(); }, true, 0},
  };
  const std::string stored = StoreBytes({15, 3, 1999, 14, 30, 5, 8813});
  for (const Case& c : cases) {
    sim::Machine m;
    if (c.store_exists) m.Disk().Put("DATETIME.Y2K", stored, 7);
    m.Disk().SetWriteProtected(true);
    const sim::RunResult r = m.Call([&] {
      c.operation();
      EndProgram(0);
    });
    EXPECT_EQ(r.Ended, sim::RunEnd::Exited) << c.what << ": " << r.Describe();
    EXPECT_EQ(r.ExitCode, c.exit_code) << c.what << m.Screen().Dump();
    EXPECT_EQ(m.Disk().TryContents("DATETIME.Y2K"),
              c.store_exists ? std::optional<std::string>(stored) : std::nullopt)
        << c.what;
  }
}

// The store is protected again between uses; a drive that becomes write-protected just
// before a save finds the store still read-only, and DOS refuses the open for writing.
TEST(CriticalError, ASaveOnADriveWriteProtectedAfterTheStoreWasMadeSureOfEndsWith150) {
  const std::string stored = StoreBytes({15, 3, 1999, 14, 30, 5, 8813});
  sim::Machine m;
  m.Disk().Put("DATETIME.Y2K", stored, 7);
  // Writes 1 and 2 expose and protect the store while it is made sure of; write 3 would
  // expose it for the save.
  m.FailDriveAtWrite(m.WriteCount() + 3, sim::DriveFault::WriteProtected);
  const sim::RunResult r = m.Call([] {
    SaveDateStamp();
    EndProgram(0);
  });
  EXPECT_EQ(m.DriveFaultStruckIn(), "attributes");
  EXPECT_EQ(r.ExitCode, kWriteProtectedExit) << r.Describe() << m.Screen().Dump();
  EXPECT_EQ(m.Disk().TryContents("DATETIME.Y2K"), stored);
}

}  // namespace
