// The crash sweep: every starting state, every job, the power cut right after each write
// the job makes and once in the middle of it; the user switches on again and goes on as a
// user would. No user file may be lost, the machine must boot into the user's own files
// and the clock must end near the real time.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "base/program_state.hpp"
#include "boot_file_samples.hpp"
#include "checker/checker.hpp"
#include "platform/platform.hpp"
#include "reliability_support.hpp"
#include "sim_fixture.hpp"

namespace {

using reliability::Fault;
using reliability::Interruption;
using reliability::Job;
using reliability::Outcome;
using reliability::StartState;

std::string Where(const StartState& s, Job job, const Fault& f) {
  return std::string(s.Name) + " / " + reliability::JobName(job) + " / " + f.Describe();
}

// The problems found, grouped by state, job and kind of problem (numbers left out), each
// with its count and the first run that showed it.
struct Tally {
  uint64_t runs = 0, cut_points = 0, files_lost = 0, files_not_back = 0, other = 0, leftovers = 0;
  struct Group {
    uint64_t count = 0;
    std::string example;
  };
  std::map<std::string, Group> groups;

  static std::string Kind(const std::string& problem) {
    std::string kind;
    for (char c : problem.substr(0, 90)) kind += std::isdigit(static_cast<unsigned char>(c)) ? '#' : c;
    return kind;
  }
  void Add(const StartState& s, Job job, const Fault& f, const Outcome& out) {
    ++runs;
    files_lost += out.Lost.size();
    files_not_back += out.NotBack.size();
    other += out.Other.size();
    leftovers += out.Leftovers.size();
    auto note = [&](const std::string& label, const std::vector<std::string>& problems) {
      for (const std::string& p : problems) {
        Group& g = groups[std::string(s.Name) + " / " + reliability::JobName(job) + ": " + label +
                          Kind(p)];
        if (g.count++ == 0) g.example = Where(s, job, f) + "\n" + out.Describe() + out.Trace;
      }
    };
    note("LOST ", out.Lost);
    note("NOT BACK ", out.NotBack);
    note("", out.Other);
    note("HARMLESS ", out.Leftovers);
  }
  std::string Report() const {
    std::string text;
    for (const auto& [kind, g] : groups) text += std::to_string(g.count) + " x " + kind + "\n";
    text += "\nthe first run of each:\n";
    for (const auto& [kind, g] : groups) text += "---- " + kind + "\n" + g.example + "\n";
    return text;
  }
};

TEST(CrashSweep, EveryJobWithoutAFaultEndsWithTheUsersFilesAndClockIntact) {
  Tally tally;
  for (const StartState& s : reliability::StartStates())
    for (Job job : reliability::Jobs())
      if (reliability::Applies(s, job)) tally.Add(s, job, Fault{}, reliability::RunJob(s, job, Fault{}));
  EXPECT_EQ(tally.files_lost, 0u) << tally.Report();
  EXPECT_EQ(tally.files_not_back, 0u) << tally.Report();
  EXPECT_EQ(tally.other, 0u) << tally.Report();
}

TEST(CrashSweep, APowerCutAtAnyWriteLosesNoFileAndLeavesAMachineThatBoots) {
  Tally tally;
  uint64_t clock_cut_points = 0;
  for (const StartState& s : reliability::StartStates()) {
    for (Job job : reliability::Jobs()) {
      if (!reliability::Applies(s, job)) continue;
      const reliability::Outcome dry = reliability::RunJob(s, job, Fault{});
      for (uint64_t w = 1; w <= dry.JobWrites; ++w) {
        ++tally.cut_points;
        for (sim::CutEffect effect : {sim::CutEffect::Lost, sim::CutEffect::Partial}) {
          Fault f;
          f.What = Interruption::PowerCut;
          f.Write = w;
          f.Effect = effect;
          tally.Add(s, job, f, reliability::RunJob(s, job, f));
        }
      }
      // Between the clock calls too: a clock the test set by half is no verdict's.
      for (uint64_t c = 1; c <= dry.JobClockChanges; ++c) {
        ++clock_cut_points;
        Fault f;
        f.What = Interruption::PowerCut;
        f.ClockChange = c;
        tally.Add(s, job, f, reliability::RunJob(s, job, f));
      }
    }
  }
  const std::string summary =
      "crash sweep: " + std::to_string(reliability::StartStates().size()) + " states x " +
      std::to_string(reliability::Jobs().size()) + " jobs, " + std::to_string(tally.cut_points) +
      " cut points x 2 (after, in the middle) + " + std::to_string(clock_cut_points) +
      " before a clock change = " + std::to_string(tally.runs) +
      " runs, files lost: " + std::to_string(tally.files_lost) +
      ", files not back in place: " + std::to_string(tally.files_not_back) +
      ", other faults: " + std::to_string(tally.other) +
      "; part-written batch files that run nothing, where the user had none: " +
      std::to_string(tally.leftovers);
  std::cout << summary << std::endl;
  // ctest runs the suites side by side and keeps their output; make test prints this file.
  std::ofstream("crash_sweep_figures.txt") << summary << "\n";
  if (tally.leftovers > 0) std::cout << tally.Report();
  ::testing::Test::RecordProperty("crash_sweep", summary);
  EXPECT_EQ(tally.files_lost, 0u) << tally.Report();
  EXPECT_EQ(tally.files_not_back, 0u) << tally.Report();
  EXPECT_EQ(tally.other, 0u) << tally.Report();
}

// The disk fills up at any write of a job (what was written before stays): the run stops
// with DOS's disk-full error or goes on past a write it may lose, and the user's files,
// the boot, the store and the clock come through as after a power cut. A test stopped so
// before its restart says it put everything back.
TEST(CrashSweep, AFullDiskAtAnyWriteLosesNoFileAndPutsABrokenOffTestBack) {
  Tally tally;
  uint64_t broken_off = 0;
  for (const StartState& s : reliability::StartStates()) {
    for (Job job : reliability::Jobs()) {
      if (!reliability::Applies(s, job)) continue;
      const uint64_t writes = reliability::RunJob(s, job, Fault{}).JobWrites;
      for (uint64_t w = 1; w <= writes; ++w) {
        Fault f;
        f.What = Interruption::DriveFault;
        f.Drive = sim::DriveFault::Full;
        f.Write = w;
        const Outcome out = reliability::RunJob(s, job, f);
        tally.Add(s, job, f, out);
        if (job == Job::Recover || job == Job::MenuInstall || out.JobRuns.empty()) continue;
        const reliability::RunRecord& first = out.JobRuns.front();
        if (first.Result.Ended != sim::RunEnd::Exited || first.Result.ExitCode == 0) continue;
        ++broken_off;
        EXPECT_EQ(first.Result.ExitCode, 101) << Where(s, job, f);
        EXPECT_NE(first.ScreenAtEnd.find("The test was broken off - nothing was changed."),
                  std::string::npos)
            << Where(s, job, f) << first.ScreenAtEnd;
      }
    }
  }
  std::cout << "full-disk sweep: " << tally.runs << " runs, tests broken off before the restart: "
            << broken_off << std::endl;
  EXPECT_GT(broken_off, 0u);
  EXPECT_EQ(tally.files_lost, 0u) << tally.Report();
  EXPECT_EQ(tally.files_not_back, 0u) << tally.Report();
  EXPECT_EQ(tally.other, 0u) << tally.Report();
}

}  // namespace

// ---- the faults the sweep found, one run each, kept so that each stays mended.
namespace {

const std::string kTestConfig = kTestConfigFile;

class SweptFault : public SimTest {};

TEST_F(SweptFault, RecoverPutsBackAutoexecWhenTheUserHadNoConfigSys) {
  PutInterruptedTest(machine, InterruptedTest().At(TestStep::Started).WithoutConfig());
  Keys().Type("x");
  (void)Run(" Recover");
  EXPECT_EQ(machine.Disk().TryContents("AUTOEXEC.BAT"), kUserAutoexec) << Listing();
  EXPECT_FALSE(Has("AUTOEXEC.Y2K"));
}

TEST_F(SweptFault, RecoverRemovesACopyThatKeptTheReadOnlyAttribute) {
  PutInterruptedTest(machine, InterruptedTest().At(TestStep::Started));
  File("AUTOEXEC.Y2K", kUserAutoexec, kAttrReadOnly);
  Keys().Type("x");
  (void)Run(" Recover");
  EXPECT_EQ(machine.Disk().TryContents("AUTOEXEC.BAT"), kUserAutoexec);
  EXPECT_FALSE(Has("AUTOEXEC.Y2K")) << Listing();
  EXPECT_EQ(AttributesOf("AUTOEXEC.BAT"), kAttrReadOnly);
}

TEST_F(SweptFault, RecoverOnAFullDiskPutsTheBootFilesBackByRenaming) {
  PutInterruptedTest(machine, InterruptedTest().At(TestStep::Started));
  machine.Disk().SetFreeBytes(0);
  Keys().Type("xx");
  (void)Run(" Recover");
  EXPECT_TRUE(UserBootFilesBack());
}

TEST_F(SweptFault, ACutBetweenTheRenameAndTheReplacementOfMsdosSysCanBeRecovered) {
  Dos(7, 10);
  PutInterruptedTest(machine, InterruptedTest().At(TestStep::Started));
  File("MSDOS.Y2K", kUserMsdos);  // the rename keeps attributes 0
  Keys().Type(" \r\x1bxx");
  const sim::BootLog boot = Boot(2);
  Keys().Type("xx");
  (void)Run(" Recover");
  EXPECT_EQ(machine.Disk().TryContents("MSDOS.SYS"), kUserMsdos) << boot.Describe() << Listing();
  EXPECT_EQ(machine.Disk().TryContents("AUTOEXEC.BAT"), kUserAutoexec);
}

// The writer sends the test's AUTOEXEC.BAT in one write, so a cut cannot leave it short of
// its last line end: such a file, and the CONFIG.SYS beside it, may be the user's own.
TEST_F(SweptFault, TheSecondStageLeavesAFirstPartItsWriterCannotLeave) {
  Clock(1999, 3, 15, 14, 30, 5);
  File("AUTOEXEC.BAT", "@Echo Off\r\nCls\r\nKardolen Stage_2");  // no last line end
  File("CONFIG.SYS", kTestConfig);
  File("DATETIME.Y2K", TestRecordBytes({15, 3, 1999, 14, 30, 5}), 7);
  Clock(1999, 12, 31, 23, 59, 59);
  const std::string before = Listing();
  const sim::BootLog boot = Boot(1);
  EXPECT_FALSE(boot.StoppedAtLimit) << boot.Describe();
  EXPECT_EQ(Listing(), before) << boot.Describe();
  EXPECT_EQ(machine.Clock().Date(), (sim::CivilDate{2000, 1, 1}))
      << "no test of this program's moved it";
}

TEST_F(SweptFault, ADateStoreTornByACutStillLetsTheSecondStagePutTheFilesBack) {
  PutInterruptedTest(machine, InterruptedTest().At(TestStep::Started));
  File("DATETIME.Y2K", StoreBytes({15, 3, 1999, 14, 30, 5, 8813}).substr(0, 8));
  Keys().Type(" \r\x1bxx");
  const sim::BootLog boot = Boot(2);
  EXPECT_TRUE(UserBootFilesBack()) << boot.Describe();
}

TEST_F(SweptFault, AnInstallationStoppedByAFullDiskLeavesNoWorkFile) {
  File("AUTOEXEC.BAT", kUserAutoexec);
  machine.Disk().SetFreeBytes(40);
  KeysToMenu().Down().Down().Enter().Type("yy");
  Keys().Up().Enter();
  const sim::RunResult run = Run("");
  EXPECT_EQ(run.ExitCode, 101) << run.Describe();
  EXPECT_FALSE(Has("AUTOEXEC.Y2K")) << Listing();
  EXPECT_EQ(Contents("AUTOEXEC.BAT"), kUserAutoexec);
}

// The second stage puts the clock back, and says so in the store, before the files.
TEST_F(SweptFault, RecoverFinishesASecondStageCutBetweenItsRenames) {
  File("AUTOEXEC.BAT", kUserAutoexec);
  File("CONFIG.Y2K", kUserConfig);
  File("DATETIME.Y2K", TestRecordBytes({15, 3, 1999, 14, 30, 5}, TestStep::ClockBackPassed), 7);
  Clock(1999, 3, 15, 14, 33, 20);
  Keys().Type("xx");
  (void)Run(" Recover");
  EXPECT_EQ(machine.Disk().TryContents("CONFIG.SYS"), kUserConfig) << Listing();
  EXPECT_EQ(machine.Clock().Date(), (sim::CivilDate{1999, 3, 15})) << machine.Clock().Describe();
  EXPECT_EQ(machine.Clock().Time().Minute, 33) << "the clock is back already: not set again";
}

TEST_F(SweptFault, RecoverNeverWaitsAtACopyPromptItHidesBehindNul) {
  Clock(1999, 3, 15, 14, 30, 5);
  File("AUTOEXEC.BAT", kUserAutoexec);
  File("CONFIG.SYS", kUserConfig);
  KeysToMenu().Down().Enter().Type("cy").Enter();
  // The store's record (six writes) and the two renames, then the replacement AUTOEXEC.BAT
  // is created empty.
  machine.CutPowerAtWrite(9, sim::CutEffect::Partial);
  ASSERT_EQ(Run("").Ended, sim::RunEnd::PowerCut);
  ASSERT_EQ(machine.Disk().TryContents("AUTOEXEC.BAT"), "") << Listing();
  ASSERT_EQ(machine.Disk().TryContents("AUTOEXEC.Y2K"), kUserAutoexec);
  (void)Boot();
  Keys().Clear();
  // No key: a recovery that works asks nothing.
  EXPECT_NO_THROW((void)Run(" Recover"));
  EXPECT_TRUE(UserBootFilesBack());
}

// A stamp saved over the last one: wherever the power fails, the store left still loads.
TEST(DateStoreUnderPowerCut, ASaveCutAnywhereLeavesAStoreThatLoadsAtTheNextBoot) {
  const std::string old_record = StoreBytes({15, 3, 1999, 14, 30, 5, 8813});
  auto save = [] {
    ProgramState = ProgramStateRecord();
    ProgramState.Stamp.Year = 1999;
    ProgramState.Stamp.Month = 6;
    ProgramState.Stamp.Day = 20;
    ProgramState.Stamp.Hour = 8;
    ProgramState.StoredDayNumber = 8910;
    SaveDateStamp();
    EndProgram(0);
  };
  uint64_t writes = 0;
  {
    sim::Machine dry;
    dry.Disk().Put("DATETIME.Y2K", old_record, 7);
    (void)dry.Call(save);
    writes = dry.WriteCount();
  }
  ASSERT_GT(writes, 2u);
  for (uint64_t w = 1; w <= writes; ++w) {
    for (sim::CutEffect effect : {sim::CutEffect::Lost, sim::CutEffect::Partial}) {
      sim::Machine m;
      m.Disk().Put("DATETIME.Y2K", old_record, 7);
      m.CutPowerAtWrite(w, effect);
      EXPECT_EQ(m.Call(save).Ended, sim::RunEnd::PowerCut) << w;
      (void)m.Boot();
      const sim::RunResult load = m.Call([] {
        LoadDateStamp();
        EndProgram(0);
      });
      EXPECT_EQ(load.ExitCode, 0) << "cut at write " << w
                                  << (effect == sim::CutEffect::Partial ? " (half)" : "")
                                  << m.Disk().Listing();
      EXPECT_EQ(m.Disk().Contents("DATETIME.Y2K").size() % 16, 0u) << w;
    }
  }
}

TEST_F(SweptFault, ACutInTheSecondStageNeverLeavesTheClockInTheNewYear) {
  const StartState& both = reliability::StartStates()[2];
  ASSERT_STREQ(both.Name, "both boot files");
  const uint64_t writes = reliability::RunJob(both, Job::TestPassed, Fault{}).JobWrites;
  for (uint64_t w = 1; w <= writes; ++w) {
    Fault f;
    f.What = Interruption::PowerCut;
    f.Write = w;
    const Outcome out = reliability::RunJob(both, Job::TestPassed, f);
    for (const std::string& problem : out.Other)
      EXPECT_EQ(problem.find("the clock shows"), std::string::npos) << f.Describe() << ": " << problem;
  }
}

}  // namespace
