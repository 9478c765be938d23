#include "screen/clock.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "platform/platform.hpp"
#include "platform/sim/machine.hpp"
#include "screen/primitives.hpp"

namespace {

std::string TickTime(uint8_t high, uint16_t low) {
  char time[9] = "00:00:00";
  FormatTickTime(high, low, time);
  return time;
}

struct TickCase {
  uint8_t High;
  uint16_t Low;
  const char* Expected;
};

std::ostream& operator<<(std::ostream& os, const TickCase& c) {
  return os << "H=" << int(c.High) << " L=" << c.Low << " -> " << c.Expected;
}

TEST(ClockDigits, CountAnHourAs65536TicksAMinuteAs1092AndASecondAs18Point21) {
  const TickCase cases[] = {
      {0, 0, "00:00:00"},        {5, 2000, "05:01:49"},     {0, 18, "00:00:00"},
      {0, 19, "00:00:01"},       {0, 1091, "00:00:59"},     {0, 1092, "00:01:00"},
      {12, 32768, "12:30:00"},   {23, 65519, "23:59:59"},   {9, 10920, "09:10:00"},
      {0x18, 0, "24:00:00"},     {0x18, 0xAF, "24:00:09"},  {0, 65520, "00:60:00"},
      {23, 65535, "23:60:00"},   {10, 1000, "10:00:54"},
  };
  for (const TickCase& c : cases) EXPECT_EQ(TickTime(c.High, c.Low), c.Expected) << c;
}

TEST(ClockDigits, GiveTheWholeSecondsOfTheRemainderDividedBy18Point21ForEveryTickCount) {
  for (uint32_t low = 0; low <= 0xFFFF; ++low) {
    const int seconds = static_cast<int>(std::floor((low % 1092) / 18.21));
    char expected[3] = {static_cast<char>('0' + seconds / 10),
                        static_cast<char>('0' + seconds % 10), 0};
    ASSERT_EQ(TickTime(0, static_cast<uint16_t>(low)).substr(6), expected) << "L=" << low;
  }
}

TEST(ClockDigits, LeaveTheColonsAsTheyStand) {
  char time[9] = "ab?cd?ef";
  FormatTickTime(1, 1092, time);
  EXPECT_STREQ(time, "01?01?00");
}

// The clock on the simulated PC: ticks are delivered to vector 1Ch as simulated time passes.
class OnScreenClock : public ::testing::Test {
 protected:
  void SetUp() override { m.Screen().Fill({'#', 0x1F}); }

  // Runs `body` as a program whose clock starts off.
  sim::RunResult Run(const std::function<void()>& body) {
    return m.Call([&] {
      ResetClockState();
      body();
    });
  }
  // Lets `ticks` timer ticks pass.
  void PassTicks(uint64_t ticks) {
    const uint64_t until = m.TicksDelivered() + ticks;
    while (m.TicksDelivered() < until) PauseMs(1);
  }
  std::string Corner() { return m.Screen().Row(1).substr(71, 8); }
  // What the corner must show for the BIOS tick count now.
  std::string TimeForTicksNow() {
    const uint32_t ticks = m.Clock().Ticks();
    return TickTime(static_cast<uint8_t>(ticks >> 16), static_cast<uint16_t>(ticks));
  }

  sim::Machine m;
};

TEST_F(OnScreenClock, ShowsTheFirstTimeEighteenTicksAfterSwitchingOn) {
  std::string after17, after18, expected;
  Run([&] {
    SwitchClock("ON");
    PassTicks(17);
    after17 = Corner();
    PassTicks(1);
    after18 = Corner();
    expected = TimeForTicksNow();
    SwitchClock("OFF");
  });
  EXPECT_EQ(after17, "########");
  EXPECT_EQ(after18, expected);
  EXPECT_EQ(m.Screen().Row(1).substr(70, 10), "#" + expected + "#");
  for (int x = 72; x <= 79; ++x) EXPECT_EQ(m.Screen().At(x, 1).Attribute, 0x70) << x;
  EXPECT_EQ(m.Screen().At(71, 1).Attribute, 0x1F);
}

TEST_F(OnScreenClock, RedrawsEveryEighteenTicksWithTheBiosCount) {
  m.Clock().Set(1999, 12, 31, 10, 30, 0);
  std::string shown, expected;
  Run([&] {
    SwitchClock("ON");
    PassTicks(18 * 5);
    shown = Corner();
    expected = TimeForTicksNow();
    PassTicks(17);
    EXPECT_EQ(Corner(), shown) << "redrawn before the eighteenth tick";
    SwitchClock("OFF");
  });
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(shown.substr(0, 6), "10:30:");
}

TEST_F(OnScreenClock, ShowsHour24InTheLastTicksBeforeMidnightAndMinute60AtTheEndOfAnHour) {
  struct Case {
    int Hour, Minute, Second;
    const char* Starts;
  };
  // A tick hour is 65,536 ticks, a little short of an hour of the day.
  const Case cases[] = {{23, 59, 58, "24:00:0"}, {0, 59, 58, "00:60:0"}, {13, 59, 53, "13:60:0"}};
  for (const Case& c : cases) {
    m.Clock().Set(1999, 12, 31, c.Hour, c.Minute, c.Second);
    std::string shown;
    Run([&] {
      SwitchClock("ON");
      PassTicks(18);
      shown = Corner();
      SwitchClock("OFF");
    });
    EXPECT_EQ(shown.substr(0, 7), c.Starts) << c.Hour << ":" << c.Minute << ":" << c.Second;
  }
}

TEST_F(OnScreenClock, GoesToMonochromeMemoryWithoutRetraceWaits) {
  m.Screen().SetMode(7);
  uint64_t waits = 0;
  std::string shown, expected;
  Run([&] {
    SwitchClock("ON");
    const uint64_t before = m.Screen().RetraceWaits();
    PassTicks(18);
    waits = m.Screen().RetraceWaits() - before;
    shown = Corner();
    expected = TimeForTicksNow();
    SwitchClock("OFF");
  });
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(waits, 0u);
  EXPECT_EQ(m.Screen().Load(kMonoTextSegment, 71 * 2), 0x7000 | uint8_t(expected[0]));
}

TEST_F(OnScreenClock, WaitsForARetraceBeforeEachOfItsEightCellsOnAColourAdapter) {
  uint64_t waits = 0;
  Run([&] {
    SwitchClock("ON");
    const uint64_t before = m.Screen().RetraceWaits();
    PassTicks(18);
    waits = m.Screen().RetraceWaits() - before;
    SwitchClock("OFF");
  });
  EXPECT_EQ(waits, 8u);
  EXPECT_TRUE(m.Screen().InterruptsEnabled());
}

TEST_F(OnScreenClock, PassesEveryTickOnToTheHandlerItFound) {
  m.SetVector(0x1C, {0x1234, 0x5678});
  FarPointer chain{}, during{}, after{};
  Run([&] {
    SwitchClock("ON");
    during = GetInterruptVector(0x1C);
    chain = m.Tick().Chain;
    SwitchClock("OFF");
    after = GetInterruptVector(0x1C);
  });
  EXPECT_EQ(during.Segment, sim::kTickEntryAddress.Segment);
  EXPECT_EQ(during.Offset, sim::kTickEntryAddress.Offset);
  EXPECT_EQ(chain.Segment, 0x5678);
  EXPECT_EQ(chain.Offset, 0x1234);
  EXPECT_EQ(after.Segment, 0x5678);
  EXPECT_EQ(after.Offset, 0x1234);
}

TEST_F(OnScreenClock, SecondOnDoesNotChainTheClockToItself) {
  FarPointer chain{};
  Run([&] {
    SwitchClock("ON");
    SwitchClock("ON");
    chain = m.Tick().Chain;
    SwitchClock("OFF");
  });
  EXPECT_EQ(chain.Segment, sim::kBiosTickVector.Segment);
  EXPECT_EQ(chain.Offset, sim::kBiosTickVector.Offset);
  EXPECT_FALSE(m.TimerHooked());
  EXPECT_EQ(m.Vector(0x1C).Segment, sim::kBiosTickVector.Segment);
}

TEST_F(OnScreenClock, TakesOnlyTheExactWordsOnAndOff) {
  struct Case {
    const char* Word;
    bool Hooked;
  };
  const Case cases[] = {{"ON", true}, {"on", false}, {"On", false}, {"Off", false},
                        {"OFF", false}, {"", false}, {"ON ", false}, {"ONE", false}};
  for (const Case& c : cases) {
    bool hooked = false;
    Run([&] {
      SwitchClock(c.Word);
      hooked = m.TimerHooked();
      SwitchClock("OFF");
    });
    EXPECT_EQ(hooked, c.Hooked) << '"' << c.Word << '"';
  }
  bool still_hooked = false;
  Run([&] {
    SwitchClock("ON");
    SwitchClock("off");
    SwitchClock("Off");
    still_hooked = m.TimerHooked();
    SwitchClock("OFF");
  });
  EXPECT_TRUE(still_hooked);
}

void MarkEnd() { SetForeground(0x0C); }

TEST_F(OnScreenClock, OffWhileOffLeavesTheEndOfProgramActionAlone) {
  ExitAction left = nullptr;
  Run([&] {
    SetExitAction(MarkEnd);
    SwitchClock("OFF");
    left = CurrentExitAction();
    SwitchClock("ON");
    SwitchClock("OFF");
    EXPECT_EQ(CurrentExitAction(), MarkEnd) << "OFF puts the earlier action back";
  });
  EXPECT_EQ(left, MarkEnd);
}

TEST_F(OnScreenClock, StartsAgainFromMidnightTextAndAFullCountdownWhenSwitchedOnAgain) {
  std::string after17, after18, expected;
  Run([&] {
    SwitchClock("ON");
    PassTicks(10);
    SwitchClock("OFF");
    WriteDirect(72, 1, "########", 15, 1);
    SwitchClock("ON");
    PassTicks(17);
    after17 = Corner();
    PassTicks(1);
    after18 = Corner();
    expected = TimeForTicksNow();
    SwitchClock("OFF");
  });
  EXPECT_EQ(after17, "########");
  EXPECT_EQ(after18, expected);
}

TEST_F(OnScreenClock, ResetClockStateTurnsItOffWithoutTouchingTheVector) {
  bool hooked_after_reset = false, hooked_after_off = false;
  Run([&] {
    SwitchClock("ON");
    ResetClockState();
    hooked_after_reset = m.TimerHooked();
    SwitchClock("OFF");  // off already: nothing to undo
    hooked_after_off = m.TimerHooked();
  });
  EXPECT_TRUE(hooked_after_reset);
  EXPECT_TRUE(hooked_after_off);
}

// Every way the program can end while the clock runs gives the timer tick back, and the
// actions in place before the clock still run.
TEST_F(OnScreenClock, IsUnhookedHoweverTheProgramEnds) {
  struct Case {
    const char* Way;
    std::function<void()> End;
    uint8_t ExitCode;
  };
  const Case cases[] = {
      {"EndProgram", [] { EndProgram(0); }, 0},
      {"the I/O failure path", [] { (void)OpenFile("MISSING.TXT", OpenMode::Read); }, 2},
      {"Ctrl-Break", [this] {
         m.Keys().CtrlBreak();
         (void)WaitKey();
       }, 255},
  };
  for (const Case& c : cases) {
    bool earlier_action_ran = false;
    static bool* ran;
    ran = &earlier_action_ran;
    sim::RunResult r = Run([&] {
      SetExitAction([] { *ran = true; });
      SwitchClock("ON");
      PassTicks(20);
      c.End();
    });
    EXPECT_EQ(r.Ended, sim::RunEnd::Exited) << c.Way;
    EXPECT_EQ(r.ExitCode, c.ExitCode) << c.Way;
    EXPECT_FALSE(r.TimerLeftHooked) << c.Way;
    EXPECT_EQ(m.Vector(0x1C).Segment, sim::kBiosTickVector.Segment) << c.Way;
    EXPECT_EQ(m.Vector(0x1C).Offset, sim::kBiosTickVector.Offset) << c.Way;
    EXPECT_TRUE(earlier_action_ran) << c.Way;
  }
}

// The leaving rule of the chain: the clock switched off while an action linked after it is
// still in place leaves that action in the chain, and runs nothing of its own at the end.
TEST_F(OnScreenClock, OffBeforeALaterLinkKeepsThatLinkAndRunsNothingOfItsOwn) {
  static ExitLink later;
  static int later_ran;
  later = ExitLink();
  later_ran = 0;
  bool hooked_after_off = true;
  sim::RunResult r = Run([&] {
    SwitchClock("ON");
    Link(later, [] {
      if (LeaveAtEnd(later)) ++later_ran;
    });
    SwitchClock("OFF");
    hooked_after_off = m.TimerHooked();
    SwitchClock("ON");  // wanted where it stands, not linked a second time
    SwitchClock("OFF");
    EndProgram(0);
  });
  EXPECT_EQ(r.Ended, sim::RunEnd::Exited);
  EXPECT_FALSE(hooked_after_off);
  EXPECT_FALSE(r.TimerLeftHooked);
  EXPECT_EQ(m.Vector(0x1C).Offset, sim::kBiosTickVector.Offset);
  EXPECT_EQ(later_ran, 1);
}

}  // namespace
