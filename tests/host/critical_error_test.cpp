// Critical errors on the simulated PC: the boot drive write-protected while the program
// works on it. A failed file operation ends the run with 150 + the device's code (150 for
// a write-protected disk), never with a DOS prompt; the timer tick is given back; and once
// the protection is off, the user's files come through as the crash sweep requires.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "checker/date_store.hpp"
#include "driver/program_state.hpp"
#include "reliability_support.hpp"

namespace {

using reliability::Fault;
using reliability::Interruption;
using reliability::Job;
using reliability::Outcome;
using reliability::StartState;

constexpr uint8_t kWriteProtectedExit = 150;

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

// The date store's own operations, one by one, on a protected drive.
TEST(CriticalError, TheDateStoreOnAWriteProtectedDriveEndsWith150AndKeepsTheRecord) {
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
      // The store is opened for reading and writing, and its read-only attribute cannot be
      // cleared on a protected disk: the load takes the same way out.
      {"loading a store", [] { LoadDateStamp(); }, true, kWriteProtectedExit},
  };
  const std::string record = "\x0F\x00\x03\x00\xCF\x07\x0E\x00\x1E\x00\x05\x00\x6D\x22\x00\x00";
  const std::string stored(record.data(), 16);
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

}  // namespace
