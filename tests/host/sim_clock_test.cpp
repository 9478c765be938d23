// The simulated clock: DOS's date and time rules, the century models across the roll and
// across a restart, the BIOS tick count, and the timer tick at 18.2 Hz.
#include <gtest/gtest.h>

#include "platform/platform.hpp"
#include "sim_fixture.hpp"

namespace {

class SimClockTest : public SimTest {
 protected:
  // Reads the date inside a program run, so the answer comes through DOS's clock read and not
  // straight from the simulated clock. That read has a side effect: it takes the midnight flag, so
  // a test of the flag must look at it before calling this.
  ClockDate DateSeenByDos() {
    ClockDate date{};
    (void)machine.Call([&date] { date = ReadClockDate(); });
    return date;
  }
};

// The date expected after the roll out of 1999 under one model. The running test and the restart
// test share the table, so both ways across midnight must give the same answer.
struct CenturyCase {
  sim::CenturyModel Model;
  int Year, Month, Day;
  const char* Why;
};
constexpr CenturyCase kCenturyCases[] = {
    {sim::CenturyModel::Correct, 2000, 1, 1, "a sound clock"},
    {sim::CenturyModel::ResetTo1980, 1980, 1, 1, "DOS's answer to a BIOS year of 1900"},
    {sim::CenturyModel::StaysIn1999, 1999, 1, 1, "a clock that keeps its century"},
    {sim::CenturyModel::SkipsLeapDay2000, 2000, 1, 1, "a clock without 29 February 2000"},
};

// The second trap of 2000: a clock that takes it for a century year without a leap day.
TEST_F(SimClockTest, OnlyTheLeapDayModelSkips29February2000) {
  // ResetTo1980 gets 29 February here because the clock is set in 2000 already: the roll that this
  // model spoils never takes place.
  const struct {
    sim::CenturyModel Model;
    sim::Date After;
  } cases[] = {
      {sim::CenturyModel::Correct, {2000, 2, 29}},
      {sim::CenturyModel::ResetTo1980, {2000, 2, 29}},
      {sim::CenturyModel::SkipsLeapDay2000, {2000, 3, 1}},
  };
  for (const auto& c : cases) {
    Clock(2000, 2, 28, 23, 59, 59).Model(c.Model);
    // From 23:59:59, 1500 ms ends half a second into the next day, so exactly one midnight is
    // crossed.
    machine.AdvanceTime(1500);
    EXPECT_EQ(machine.Clock().Date(), c.After) << static_cast<int>(c.Model);
  }
  Clock(2004, 2, 28, 23, 59, 59).Model(sim::CenturyModel::SkipsLeapDay2000);
  machine.AdvanceTime(1500);
  EXPECT_EQ(machine.Clock().Date(), (sim::Date{2004, 2, 29})) << "only 2000's";
}

TEST_F(SimClockTest, TheCenturyModelDecidesTheDateAfterTheRollWhileRunning) {
  for (const CenturyCase& c : kCenturyCases) {
    // The machine is shared by all the cases, so each one must set the clock back to the last
    // second of 1999 and choose its model anew.
    Clock(1999, 12, 31, 23, 59, 59).Model(c.Model);
    machine.AdvanceTime(1500);
    ClockDate d = DateSeenByDos();
    EXPECT_EQ(d.Year, c.Year) << c.Why;
    EXPECT_EQ(d.Month, c.Month) << c.Why;
    EXPECT_EQ(d.Day, c.Day) << c.Why;
  }
}

TEST_F(SimClockTest, TheCenturyModelDecidesTheDateAfterACrossTheRollRestart) {
  for (const CenturyCase& c : kCenturyCases) {
    Clock(1999, 12, 31, 23, 59, 59).Model(c.Model);
    sim::RunResult run = machine.Call([] { RestartMachine(); });
    // Stops the test if the run ended in another way, because the boot below would then not follow
    // a restart.
    ASSERT_EQ(run.Ended, sim::RunEnd::Restarted) << run.Describe();
    (void)Boot();  // the boot itself takes the clock past midnight
    ClockDate d = DateSeenByDos();
    EXPECT_EQ(d.Year, c.Year) << c.Why;
    EXPECT_EQ(d.Month, c.Month) << c.Why;
    EXPECT_EQ(d.Day, c.Day) << c.Why;
  }
}

TEST_F(SimClockTest, OnlyTheRollOutOf1999IsAffectedByTheModel) {
  Clock(2000, 12, 31, 23, 59, 59).Model(sim::CenturyModel::ResetTo1980);
  machine.AdvanceTime(2000);
  EXPECT_EQ(machine.Clock().Date(), (sim::Date{2001, 1, 1}));
  // No model is chosen again here. The roll into 29 February 1996 has to come out right with
  // ResetTo1980 as the last model set.
  Clock(1996, 2, 28, 23, 59, 59);
  machine.AdvanceTime(2000);
  EXPECT_EQ(machine.Clock().Date(), (sim::Date{1996, 2, 29}));
}

struct DateCase {
  uint16_t Year, Month, Day;
  bool Accepted;
};
// The accepted years are 1980 to 2099, tested on both edges. 28 February 1900 is a real day
// refused for its year alone, while 29 February 1999 and 31 April 1998 are refused for the day.
constexpr DateCase kDateCases[] = {
    {1980, 1, 1, true},    {2099, 12, 31, true}, {1979, 12, 31, false}, {2100, 1, 1, false},
    {2000, 2, 29, true},   {1900, 2, 28, false}, {1999, 2, 29, false},  {1996, 2, 29, true},
    {1998, 4, 31, false},  {1998, 13, 1, false}, {1998, 0, 10, false},  {1998, 6, 0, false},
};

TEST_F(SimClockTest, DosRefusesInvalidDatesSilently) {
  for (const DateCase& c : kDateCases) {
    // A known date goes in before each write. A refused write reports nothing, so the only sign of
    // it is that 15 June 1998 still stands.
    Clock(1998, 6, 15);
    (void)machine.Call([&c] { WriteClockDate(c.Year, c.Month, c.Day); });
    sim::Date want = c.Accepted ? sim::Date{c.Year, c.Month, c.Day} : sim::Date{1998, 6, 15};
    EXPECT_EQ(machine.Clock().Date(), want) << c.Day << "/" << c.Month << "/" << c.Year;
  }
}

struct TimeCase {
  uint16_t Hour, Minute, Second, Hundredths;
  bool Accepted;
};
constexpr TimeCase kTimeCases[] = {
    {23, 59, 59, 99, true}, {0, 0, 0, 0, true},     {24, 0, 0, 0, false},
    {12, 60, 0, 0, false},  {12, 0, 60, 0, false},  {12, 0, 0, 100, false},
};

TEST_F(SimClockTest, DosRefusesInvalidTimesSilently) {
  for (const TimeCase& c : kTimeCases) {
    Clock(1998, 6, 15, 8, 30, 0);
    (void)machine.Call([&c] { WriteClockTime(c.Hour, c.Minute, c.Second, c.Hundredths); });
    sim::TimeOfDay t = machine.Clock().Time();
    if (c.Accepted) {
      // Packs the time into one number so that a single comparison covers three fields: 23:59:59
      // becomes 235959.
      EXPECT_EQ(t.Hour * 10000 + t.Minute * 100 + t.Second, c.Hour * 10000 + c.Minute * 100 + c.Second);
      EXPECT_EQ(t.Hundredths, c.Hundredths);
    } else {
      // After a refusal the clock must still show 8:30, packed as 8 * 100 + 30 = 830. Seconds are
      // left out of this comparison.
      EXPECT_EQ(t.Hour * 100 + t.Minute, 830) << c.Hour << ":" << c.Minute << ":" << c.Second;
    }
  }
}

TEST_F(SimClockTest, TheDayOfWeekFollowsTheDate) {
  // Days count from Sunday as 0, so Tuesday 1 January 1980 is 2 and Saturday 1 January 2000 is 6.
  struct Case {
    sim::Date Date;
    int DayOfWeek;
  } cases[] = {{{1980, 1, 1}, 2}, {{1999, 12, 31}, 5}, {{2000, 1, 1}, 6}, {{2000, 2, 29}, 2}};
  for (const Case& c : cases) {
    Clock(c.Date.Year, c.Date.Month, c.Date.Day);
    EXPECT_EQ(DateSeenByDos().DayOfWeek, c.DayOfWeek) << c.Date.Year << "-" << c.Date.Month;
  }
}

TEST_F(SimClockTest, TheBiosTickCountRunsFromMidnightAndWrapsThere) {
  Clock(1998, 6, 15, 0, 0, 0);
  EXPECT_EQ(machine.Clock().Ticks(), 0u);
  Clock(1998, 6, 15, 1, 0, 0);
  // A day has 0x1800B0 ticks, which is 1573040. One hour is a 24th of that, cut to the whole
  // number 65543.
  EXPECT_EQ(machine.Clock().Ticks(), 0x1800B0u / 24);
  Clock(1998, 6, 15, 23, 59, 59, 99);
  uint32_t low = 0, high = 0;
  (void)machine.Call([&] {
    // The count does not fit in 16 bits, so it is read as two words and joined below. The last
    // count of the day, 0x1800AF, is 0x18 in the high word and 0x00AF in the low one.
    low = ReadBiosWord(kBiosTickLow);
    high = ReadBiosWord(kBiosTickHigh);
  });
  EXPECT_EQ(high << 16 | low, 0x1800AFu);
  machine.AdvanceTime(100);
  // The clock stood at 23:59:59.99, so 100 ms leads to about 90 ms past midnight. At some 55 ms a
  // tick that is one or two ticks, not a count that ran on from the day before.
  EXPECT_LT(machine.Clock().Ticks(), 3u);
  EXPECT_TRUE(machine.Clock().MidnightFlag());
  EXPECT_EQ(machine.Clock().Date(), (sim::Date{1998, 6, 16}));
  (void)DateSeenByDos();
  EXPECT_FALSE(machine.Clock().MidnightFlag()) << "DOS takes the flag on a clock read";
}

// Shared by the tests that hook CountTick, so each of them sets it to zero before its run.
int g_ticks_seen = 0;
void CountTick() { ++g_ticks_seen; }

TEST_F(SimClockTest, PausesAndKeyWaitsDeliverTicksAt18Point2HertzToTheHookedHandler) {
  g_ticks_seen = 0;
  Keys().Wait(10000).Press('x');
  sim::RunResult run = machine.Call([] {
    // The old vector is fetched while the arguments are evaluated, before the new one is stored,
    // so TickEntry receives the handler that was there first.
    SetInterruptVector(0x1C, TickEntry(CountTick, GetInterruptVector(0x1C)));
    PauseMs(10000);
    (void)WaitKey();
    // The vector must go back before the program returns, or the run would report the timer as
    // left hooked.
    SetInterruptVector(0x1C, sim::kBiosTickVector);
  });
  ASSERT_EQ(run.Ended, sim::RunEnd::Returned) << run.Describe();
  // 20 s of pauses and waits, plus the key's own 100 ms: 18.2065 ticks a second.
  EXPECT_NEAR(g_ticks_seen, 20.1 * 18.2065, 1.5);
  EXPECT_FALSE(run.TimerLeftHooked);
}

TEST_F(SimClockTest, AHandlerSeesTheTimeOfItsOwnTick) {
  // Static, because the handler below captures nothing and can still reach them. They outlive the
  // test body, which is why they are assigned again before use.
  static uint32_t last_ticks;
  static bool in_order;
  last_ticks = 0;
  in_order = true;
  Clock(1998, 6, 15, 0, 0, 0);
  (void)machine.Call([] {
    SetInterruptVector(0x1C, TickEntry(
                                 [] {
                                   // The low word is enough: starting from midnight, three seconds
                                   // bring about 54 ticks, far below 65536. The first tick must
                                   // read 1, one more than the 0 set above.
                                   uint32_t now = ReadBiosWord(kBiosTickLow);
                                   in_order = in_order && now == last_ticks + 1;
                                   last_ticks = now;
                                 },
                                 sim::kBiosTickVector));
    PauseMs(3000);
  });
  EXPECT_TRUE(in_order) << "each tick is delivered with the count it brings";
  // Guards against an empty success, since in_order would also stay true if the handler had never
  // run.
  EXPECT_GT(last_ticks, 50u);
}

TEST_F(SimClockTest, AProgramThatEndsWithTheTimerHookedIsCaughtAndUnhooked) {
  g_ticks_seen = 0;
  sim::RunResult run = machine.Call([] {
    SetInterruptVector(0x1C, TickEntry(CountTick, GetInterruptVector(0x1C)));
    EndProgram(0);
  });
  EXPECT_TRUE(run.TimerLeftHooked);
  EXPECT_FALSE(machine.TimerHooked());
  // A second would bring about 18 ticks to a handler that was still hooked, so a count of zero
  // shows that it is gone.
  machine.AdvanceTime(1000);
  EXPECT_EQ(g_ticks_seen, 0);
}

TEST_F(SimClockTest, TheCommandInterpreterTakesHalfASecond) {
  Clock(1998, 6, 15, 10, 0, 0);
  (void)machine.Call([] { ExecuteProgram(Text("C:\\COMMAND.COM"), "/c rem"); });
  EXPECT_EQ(machine.Clock().MsOfDay(), 10u * 3600000 + sim::kExecuteMs);
}

}  // namespace

namespace {

TEST_F(SimClockTest, AProgramThatPollsTheTickCountSeesItMoveInsteadOfHanging) {
  uint32_t start = 0, later = 0;
  (void)machine.Call([&] {
    start = ReadBiosWord(kBiosTickLow);
    // The loop does nothing but read, so the reads themselves must let time pass. The limit of a
    // million polls turns a clock that stands still into a failed test instead of an endless one.
    for (int polls = 0; polls < 1000000 && (later = ReadBiosWord(kBiosTickLow)) == start; ++polls) {
    }
  });
  EXPECT_EQ(later, start + 1);
}

}  // namespace

namespace {

TEST_F(SimClockTest, ADayPassesWithTheBiosCountOfTicksHookedOrNot) {
  for (bool hooked : {false, true}) {
    Clock(1998, 6, 15, 0, 0, 0);
    uint64_t before = machine.TicksDelivered();
    if (hooked) {
      machine.Tick().Handler = [] {};
      // Hooks the vector from outside, with no program run, after the handler is in place.
      machine.SetVector(0x1C, sim::kTickEntryAddress);
    }
    EXPECT_EQ(machine.TimerHooked(), hooked);
    machine.AdvanceTime(sim::kMsPerDay);
    // The count of ticks delivered is compared as a difference, because the second turn of the
    // loop starts with the first turn's ticks already counted.
    EXPECT_EQ(machine.TicksDelivered() - before, sim::kTicksPerDay) << "hooked " << hooked;
    EXPECT_EQ(machine.Clock().Date(), (sim::Date{1998, 6, 16}));
    machine.SetVector(0x1C, sim::kBiosTickVector);
  }
}

}  // namespace
