// The boot-time date check, run as "KARDOLEN DateChk" on the simulated PC.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "checker/checker.hpp"
#include "checker/date_stamp.hpp"
#include "checker/day_number.hpp"
#include "platform/sim/machine.hpp"
#include "screen_snapshot.hpp"
#include "sim_fixture.hpp"

namespace {

using sim::CivilDate;

int32_t NumberOf(const CivilDate& d) {
  return DayNumberOf(static_cast<uint16_t>(d.Year), static_cast<uint16_t>(d.Month),
                     static_cast<uint16_t>(d.Day));
}

std::string Text(const CivilDate& d) {
  char text[16];
  snprintf(text, sizeof text, "%02d.%02d.%04d", d.Day, d.Month, d.Year);
  return text;
}

// A stamp of that date, its own day number and the given time.
DateStamp StampOf(const CivilDate& d, int32_t number, uint16_t hour = 8, uint16_t minute = 45,
                  uint16_t second = 30) {
  return {static_cast<uint16_t>(d.Day), static_cast<uint16_t>(d.Month),
          static_cast<uint16_t>(d.Year), hour, minute, second, number};
}
DateStamp RecordedOn(const CivilDate& d) { return StampOf(d, NumberOf(d)); }

std::string Describe(const DateStamp& s) {
  char text[64];
  snprintf(text, sizeof text, "%02u.%02u.%04u %02u:%02u:%02u #%d", s.Day, s.Month, s.Year, s.Hour,
           s.Minute, s.Second, static_cast<int>(s.DayNumber));
  return text;
}

class BootDateCheckOnTheSim : public ::testing::Test {
 protected:
  void SetClock(const CivilDate& d) { machine_.Clock().Set(d.Year, d.Month, d.Day, 12, 0, 0); }
  void PutStore(const DateStamp& stamp) {
    machine_.Disk().Put(kDateStoreFileName, StoreBytes(stamp), 7);
  }
  // The store as "dd.mm.yyyy hh:mm:ss #number", or what is wrong with it.
  std::string Stored() {
    const std::optional<std::string> bytes = machine_.Disk().TryContents(kDateStoreFileName);
    if (!bytes) return "no store";
    if (bytes->size() != kDateStampSize) return "a store of " + std::to_string(bytes->size()) + " bytes";
    return Describe(DecodeDateStamp(reinterpret_cast<const uint8_t*>(bytes->data())));
  }
  std::string ClockDate() { return Text(machine_.Clock().Date()); }
  bool Proposed() { return !machine_.Screen().Tones().empty(); }

  // One boot-time check to its end, which is always the same: exit code 0, the screen
  // cleared in 7 on 0, the cursor shown, every scripted key used.
  void RunCheck() {
    const size_t tones_before = machine_.Screen().Tones().size();
    sim::RunResult r = machine_.Run(" DateChk");
    tones_ = machine_.Screen().Tones().size() - tones_before;
    EXPECT_EQ(r.Ended, sim::RunEnd::Exited) << r.Describe();
    EXPECT_EQ(r.ExitCode, 0) << r.Describe();
    EXPECT_EQ(r.FilesLeftOpen, 0u);
    EXPECT_EQ(machine_.Keys().Remaining(), 0u) << "keys the check did not read";
    ExpectScreenClearedInGreyWithTheCursorShown();
    EXPECT_EQ(machine_.Disk().AttributesOf(kDateStoreFileName), 7);
  }

  void ExpectScreenClearedInGreyWithTheCursorShown() {
    sim::TextScreen& screen = machine_.Screen();
    for (int y = 1; y <= 25; ++y) {
      ASSERT_EQ(screen.Row(y), std::string(80, ' ')) << "row " << y << "\n" << screen.Dump();
      for (uint8_t a : screen.RowAttributes(y)) ASSERT_EQ(a, 0x07) << "row " << y;
    }
    EXPECT_FALSE(screen.CursorHidden());
  }

  // Runs the check up to its first key read and leaves the screen as it stood there.
  void RunCheckUntilItWaitsForAKey() {
    machine_.Keys().Clear();
    EXPECT_THROW(machine_.Run(" DateChk"), sim::KeysExhausted);
  }

  sim::Machine machine_;
  size_t tones_ = 0;
};

TEST_F(BootDateCheckOnTheSim, WithNoStoreCreatesOneRecordingTodayWithoutAQuestion) {
  SetClock({1999, 3, 15});
  RunCheck();
  EXPECT_EQ(tones_, 0u);
  EXPECT_EQ(Stored(), "15.03.1999 00:00:00 #8813");
  EXPECT_EQ(ClockDate(), "15.03.1999");
}

struct BootCase {
  const char* What;
  std::optional<DateStamp> Store;
  CivilDate Clock;
  bool Proposed;
};

std::ostream& operator<<(std::ostream& os, const BootCase& c) { return os << c.What; }

TEST_F(BootDateCheckOnTheSim, ProposesOnlyWhenTheClocksDayNumberIsBelowTheRecordedOne) {
  const BootCase cases[] = {
      {"after an installation (day number 0)", StampOf({1999, 6, 1}, 0, 0, 0, 0), {1999, 6, 1}, false},
      {"the recorded date itself", RecordedOn({1999, 6, 1}), {1999, 6, 1}, false},
      {"a day after the recorded date", RecordedOn({1999, 6, 1}), {1999, 6, 2}, false},
      {"a day behind the recorded date", RecordedOn({1999, 6, 2}), {1999, 6, 1}, true},
      {"years behind, in 1980", RecordedOn({1999, 12, 31}), {1980, 1, 1}, true},
      {"31 Dec 1992 against 1 Jan 1993: equal numbers", RecordedOn({1993, 1, 1}), {1992, 12, 31}, false},
      {"29 Feb 2000 against 1 Mar 2000: equal numbers", RecordedOn({2000, 3, 1}), {2000, 2, 29}, false},
      {"31 Oct 2064 goes on above 30 Oct 2064 (32,767)", StampOf({2064, 10, 30}, 32767),
       {2064, 10, 31}, false},
      {"a day behind, across 31 Oct 2064", RecordedOn({2064, 10, 31}), {2064, 10, 30}, true},
      {"15 June 2070 after 1 June 2070", RecordedOn({2070, 6, 1}), {2070, 6, 15}, false},
      {"a day behind in 2070", RecordedOn({2070, 6, 15}), {2070, 6, 14}, true},
      {"31 Dec 2099 after 1 Jan 2065", RecordedOn({2065, 1, 1}), {2099, 12, 31}, false},
      // A record whose date is not a date counts as none, whatever its day number.
      {"month 65535", StampOf({2001, 65535, 10}, 30000), {1999, 6, 1}, false},
      {"day 65535", StampOf({2001, 6, 65535}, 30000), {1999, 6, 1}, false},
      {"year 65535", StampOf({65535, 6, 15}, 30000), {1999, 6, 1}, false},
      {"month 0", StampOf({2001, 0, 10}, 30000), {1999, 6, 1}, false},
      {"day 0", StampOf({2001, 6, 0}, 30000), {1999, 6, 1}, false},
      {"31 April", StampOf({2001, 4, 31}, 30000), {1999, 6, 1}, false},
      {"29 February 2001", StampOf({2001, 2, 29}, 30000), {1999, 6, 1}, false},
      {"1979, before the clock's first year", StampOf({1979, 6, 1}, 30000), {1999, 6, 1}, false},
      {"2100, after the clock's last year", StampOf({2100, 6, 1}, 30000), {1999, 6, 1}, false},
      {"29 February 2040 is a date", RecordedOn({2040, 2, 29}), {2040, 2, 28}, true},
      {"31 December 2099 is a date", RecordedOn({2099, 12, 31}), {2099, 12, 30}, true},
  };
  for (const BootCase& c : cases) {
    SCOPED_TRACE(c.What);
    machine_.Disk().Remove(kDateStoreFileName);
    if (c.Store) PutStore(*c.Store);
    SetClock(c.Clock);
    if (c.Proposed) machine_.Keys().Enter();  // accept the recorded date as it is

    RunCheck();

    EXPECT_EQ(tones_ != 0, c.Proposed);
    const DateStamp& before = *c.Store;
    if (c.Proposed) {
      const CivilDate recorded = {before.Year, before.Month, before.Day};
      EXPECT_EQ(ClockDate(), Text(recorded)) << "Enter sets the clock to the recorded date";
      EXPECT_EQ(Stored(), Describe(RecordedOn(recorded)));
    } else {
      EXPECT_EQ(ClockDate(), Text(c.Clock)) << "the clock is left alone";
      EXPECT_EQ(Stored(), Describe(StampOf(c.Clock, NumberOf(c.Clock), before.Hour, before.Minute,
                                           before.Second)))
          << "today with its number; the stored time passes through";
    }
  }
}

TEST_F(BootDateCheckOnTheSim, TheProposalShowsTheRecordedDateInItsFrameWithTheMarkerUnderTheDay) {
  PutStore(RecordedOn({1999, 6, 20}));
  SetClock({1999, 3, 15});
  RunCheckUntilItWaitsForAKey();

  sim::TextScreen& screen = machine_.Screen();
  // The same screen as the emulated PC shows, colours included: the frame and the words
  // green (2), the date light green (10), the marker red (4), all on black.
  EXPECT_TRUE(snapshot::MatchesFile(screen, "datechk_proposal.txt"));
  EXPECT_TRUE(screen.CursorHidden());
  // The tone has sounded: 400 Hz for one second, before the first key is read.
  const auto& tones = screen.Tones();
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_EQ(tones[0].Hertz, 400);
  EXPECT_EQ(tones[1].Hertz, 0);
  EXPECT_EQ(tones[1].AtMs - tones[0].AtMs, 1000u);
}

TEST_F(BootDateCheckOnTheSim, KeysMoveTheProposedDateAndTheStampKeepsTheRecordedTime) {
  PutStore(StampOf({1999, 6, 20}, NumberOf({1999, 6, 20}), 23, 1, 2));
  SetClock({1980, 1, 1});
  machine_.Keys().Up().Up().Right().Up().Right().Up().Enter();  // 22:07:2000

  RunCheck();

  EXPECT_EQ(ClockDate(), "22.07.2000");
  EXPECT_EQ(Stored(), Describe(StampOf({2000, 7, 22}, NumberOf({2000, 7, 22}), 23, 1, 2)));
}

// Standard input redirected (a boot batch run with < NUL): the proposal still reads the
// keyboard, and Ctrl-Break still ends the check with 255.
TEST_F(BootDateCheckOnTheSim, WithInputRedirectedStillProposesAndReadsTheKeyboard) {
  PutStore(StampOf({1999, 6, 20}, NumberOf({1999, 6, 20}), 23, 1, 2));
  SetClock({1980, 1, 1});
  machine_.SetInputRedirected(true);
  machine_.Keys().Up().Right().Up().Enter();  // 21:07:1999
  RunCheck();
  EXPECT_EQ(ClockDate(), "21.07.1999");

  SetClock({1980, 1, 1});
  machine_.Keys().Up().CtrlBreak();
  const sim::RunResult r = machine_.Run(" DateChk");
  EXPECT_EQ(r.Ended, sim::RunEnd::Exited) << r.Describe();
  EXPECT_EQ(r.ExitCode, 255);
}

// A disk that cannot be written: the check still reads the record, proposes where the clock
// went back and sets the date taken; then it ends with the failure's line alone on the
// screen given back to DOS, and the store is kept.
TEST_F(BootDateCheckOnTheSim, OnAWriteProtectedDiskStillProposesAndEndsWithTheFailuresLine) {
  struct Case {
    const char* what;
    CivilDate clock;
    int keys;  // Up presses before Enter; -1: no proposal, no key
    const char* clock_after;
  };
  const Case cases[] = {
      {"the clock went back", {1980, 1, 1}, 1, "21.06.1999"},
      {"the clock went on", {2000, 3, 15}, -1, "15.03.2000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutStore(RecordedOn({1999, 6, 20}));
    const std::string kept = machine_.Disk().Contents(kDateStoreFileName);
    SetClock(c.clock);
    machine_.Disk().SetWriteProtected(true);
    machine_.Keys().Clear();
    if (c.keys >= 0) {
      for (int i = 0; i < c.keys; ++i) machine_.Keys().Up();
      machine_.Keys().Enter();
    }
    const size_t tones_before = machine_.Screen().Tones().size();
    const sim::RunResult r = machine_.Run(" DateChk");
    EXPECT_EQ(r.Ended, sim::RunEnd::Exited) << r.Describe();
    EXPECT_EQ(r.ExitCode, 150);
    EXPECT_EQ(machine_.Screen().Tones().size() - tones_before, c.keys >= 0 ? 2u : 0u);
    EXPECT_EQ(machine_.Keys().Remaining(), 0u);
    EXPECT_EQ(ClockDate(), c.clock_after);
    sim::TextScreen& screen = machine_.Screen();
    for (int y = 1; y <= 25; ++y) {
      const std::string line = y == 1 ? "I/O error 150 changing DATETIME.Y2K: the disk is write-protected" : "";
      EXPECT_EQ(screen.Row(y), line + std::string(80 - line.size(), ' ')) << screen.Dump();
    }
    EXPECT_EQ(screen.CursorRow(), 2);
    EXPECT_FALSE(screen.CursorHidden());
    EXPECT_EQ(machine_.Disk().Contents(kDateStoreFileName), kept);
    machine_.Disk().SetWriteProtected(false);
  }
}

TEST_F(BootDateCheckOnTheSim, ADateTheClockRefusesLeavesTheClockAndRecordsTheClocksDate) {
  // 31:03:2000 moved to 31:04:2000, which April does not have.
  PutStore(RecordedOn({2000, 3, 31}));
  SetClock({2000, 1, 15});
  machine_.Keys().Right().Up().Enter();

  RunCheck();

  EXPECT_EQ(ClockDate(), "15.01.2000");
  EXPECT_EQ(Stored(), Describe(RecordedOn({2000, 1, 15})));

  // The next boot finds the clock where it was recorded and asks nothing.
  RunCheck();
  EXPECT_EQ(tones_, 0u);
}

TEST_F(BootDateCheckOnTheSim, AYearPastTheClocksLastIsRefusedTheSameWay) {
  PutStore(RecordedOn({2099, 12, 30}));
  SetClock({2099, 1, 1});
  machine_.Keys().Left().Up().Enter();  // 30:12:2100

  RunCheck();

  EXPECT_EQ(ClockDate(), "01.01.2099");
  EXPECT_EQ(Stored(), Describe(RecordedOn({2099, 1, 1})));
}

TEST_F(BootDateCheckOnTheSim, ABrokenStoreEndsTheCheckWithTheReadErrorAndKeepsTheStore) {
  machine_.Disk().Put(kDateStoreFileName, std::string(20, '\x01'), 7);
  SetClock({1999, 3, 15});
  sim::RunResult r = machine_.Run(" DateChk");
  EXPECT_EQ(r.Ended, sim::RunEnd::Exited);
  EXPECT_EQ(r.ExitCode, 100);
  EXPECT_EQ(machine_.Disk().Contents(kDateStoreFileName), std::string(20, '\x01'));
  EXPECT_EQ(ClockDate(), "15.03.1999");
}

// Several boots through AUTOEXEC.BAT: the clock falls back, the check proposes the last
// date, the user moves it forward, and the boots after that go through without a word.
TEST_F(BootDateCheckOnTheSim, GuardsTheDateAcrossBootsWhenTheClockFallsBack) {
  machine_.Disk().Put("AUTOEXEC.BAT", "@Echo Off\r\nKardolen DateChk\r\nEcho Ready\r\n");
  SetClock({1999, 12, 30});

  sim::BootLog first = machine_.Boot();
  ASSERT_EQ(first.Runs.size(), 1u) << first.Describe();
  EXPECT_EQ(first.Runs[0].ExitCode, 0);
  EXPECT_EQ(Stored(), "30.12.1999 00:00:00 #9103");

  // The battery fails: the clock comes up in 1980.
  SetClock({1980, 1, 1});
  machine_.Keys().Up().Up().Up().Enter();  // 30:12:1999 -> 02:01:2000
  sim::BootLog second = machine_.Boot();
  ASSERT_EQ(second.Runs.size(), 1u) << second.Describe();
  EXPECT_EQ(second.Runs[0].ExitCode, 0);
  EXPECT_TRUE(Proposed());
  EXPECT_EQ(ClockDate(), "02.01.2000");
  EXPECT_EQ(Stored(), "02.01.2000 00:00:00 #9106");

  // A day later the clock is right and nothing is asked.
  const size_t tones = machine_.Screen().Tones().size();
  machine_.AdvanceTime(sim::kMsPerDay);
  sim::BootLog third = machine_.Boot();
  ASSERT_EQ(third.Runs.size(), 1u) << third.Describe();
  EXPECT_EQ(third.Runs[0].ExitCode, 0);
  EXPECT_EQ(machine_.Screen().Tones().size(), tones);
  EXPECT_EQ(ClockDate(), "03.01.2000");
  EXPECT_EQ(Stored(), "03.01.2000 00:00:00 #9107");
}

// A power cut at any write of the check: the user's own files are never touched, and the
// next boot's check still ends, recording today or stopping at the cut-short store.
TEST(BootDateCheckPowerCut, LeavesTheUsersFilesWholeAndTheNextCheckEndsAtAnyWrite) {
  const std::string autoexec = "@Echo Off\r\nKardolen DateChk\r\nPath C:\\DOS\r\n";
  uint64_t writes = 0;
  {
    sim::Machine clean;
    clean.Disk().Put("AUTOEXEC.BAT", autoexec);
    clean.Disk().Put(kDateStoreFileName, StoreBytes(RecordedOn({1999, 6, 1})), 7);
    clean.Clock().Set(1999, 6, 2, 12, 0, 0);
    const uint64_t before = clean.WriteCount();
    ASSERT_EQ(clean.Run(" DateChk").ExitCode, 0);
    writes = clean.WriteCount() - before;
  }
  ASSERT_GT(writes, 0u);
  for (sim::CutEffect effect : {sim::CutEffect::Lost, sim::CutEffect::Partial}) {
    for (uint64_t n = 1; n <= writes; ++n) {
      SCOPED_TRACE("cut at write " + std::to_string(n) +
                   (effect == sim::CutEffect::Lost ? " (lost)" : " (partial)"));
      sim::Machine m;
      m.Disk().Put("AUTOEXEC.BAT", autoexec);
      m.Disk().Put(kDateStoreFileName, StoreBytes(RecordedOn({1999, 6, 1})), 7);
      m.Clock().Set(1999, 6, 2, 12, 0, 0);
      m.CutPowerAtWrite(m.WriteCount() + n, effect);
      EXPECT_EQ(m.Run(" DateChk").Ended, sim::RunEnd::PowerCut);

      sim::BootLog log = m.Boot();
      ASSERT_EQ(log.Runs.size(), 1u) << log.Describe();
      EXPECT_EQ(log.Runs[0].Ended, sim::RunEnd::Exited) << log.Describe();
      const std::string store = m.Disk().Contents(kDateStoreFileName);
      if (store.size() % kDateStampSize == 0) {
        EXPECT_EQ(log.Runs[0].ExitCode, 0) << log.Describe();
      } else {
        EXPECT_EQ(log.Runs[0].ExitCode, 100) << "a store cut short cannot be read";
      }
      EXPECT_EQ(m.Disk().Contents("AUTOEXEC.BAT"), autoexec);
      EXPECT_TRUE(m.Disk().Has("KARDOLEN.EXE"));
    }
  }
}

}  // namespace
