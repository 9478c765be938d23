// The program on a monochrome adapter (video mode 7, text at B000h): every screen lands in
// the monochrome memory exactly as it does on a colour screen, the colour memory is never
// touched, and no write waits for the colour adapter's retrace (port 3DAh is not there).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "checker/date_stamp.hpp"
#include "checker/date_store.hpp"
#include "checker/day_number.hpp"
#include "sim_fixture.hpp"

namespace {

constexpr uint16_t kMarker = 0x10B1;  // what the colour memory holds before the run

struct Screens {
  std::string Text[25];
  std::vector<uint8_t> Attributes[25];
  sim::RunEnd Ended = sim::RunEnd::Returned;
  bool WaitedForKey = false;
  uint64_t RetraceWaits = 0;
  uint32_t StrayWrites = 0;
  uint32_t ColourCellsChanged = 0;
  uint8_t ModeAfter = 0;
};

struct Case {
  const char* Name;
  const char* Tail;
  std::function<void(SimTest&)> Facts;
};

std::string StoreOf(uint16_t day, uint16_t month, uint16_t year) {
  return StoreBytes({day, month, year, 8, 45, 30, DayNumberOf(year, month, day)});
}

// A fresh simulated PC for each run (SimTest is its machine plus the fact helpers).
class MonochromeTest : public SimTest {
 public:
  // One run of the case on a fresh machine in `mode`, to its end or its first key wait the
  // script does not cover.
  static Screens RunIn(uint8_t mode, const Case& c) {
    MonochromeTest pc;
    // The same picture left on either screen by whatever ran before.
    pc.machine.Screen().Fill({0xB1, 0x10});  // mode 3: into B800h
    if (mode == 7) {
      pc.machine.Screen().SetMode(7);
      pc.machine.Screen().Fill({0xB1, 0x10});
    }
    c.Facts(pc);
    Screens s;
    try {
      s.Ended = pc.Run(c.Tail).Ended;
    } catch (const sim::KeysExhausted&) {
      s.WaitedForKey = true;
    }
    sim::TextScreen& screen = pc.machine.Screen();
    for (int y = 1; y <= 25; ++y) {
      s.Text[y - 1] = screen.Row(y);
      s.Attributes[y - 1] = screen.RowAttributes(y);
    }
    s.RetraceWaits = screen.RetraceWaits();
    s.StrayWrites = screen.StrayWrites();
    if (mode == 7) {
      for (uint16_t offset = 0; offset < 4000; offset += 2)
        if (screen.Load(0xB800, offset) != kMarker) ++s.ColourCellsChanged;
    }
    s.ModeAfter = screen.Mode();
    last_dump_ = screen.Dump();
    return s;
  }
  void TestBody() override {}
  static std::string last_dump_;
};
std::string MonochromeTest::last_dump_;

const Case kCases[] = {
    {"start-up to the main menu", "",
     // two seconds at the menu, so that the on-screen clock has written its time
     [](SimTest& pc) { pc.KeysToMenu().Wait(2000); }},
    {"the date check's proposal", " DateChk",
     [](SimTest& pc) {
       pc.File(kDateStoreFileName, StoreOf(20, 7, 1999), 7).Clock(1980, 1, 1, 0, 0, 5);
     }},
    {"the date check after the proposal is accepted", " DateChk",
     [](SimTest& pc) {
       pc.File(kDateStoreFileName, StoreOf(20, 7, 1999), 7).Clock(1980, 1, 1, 0, 0, 5);
       pc.Keys().Up().Enter();
     }},
    {"the instructions left with Esc", "", [](SimTest& pc) { pc.Keys().Escape(); }},
};

TEST(MonochromeAdapter, EveryScreenIsDrawnIntoB000hAsOnAColourScreen) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    const Screens colour = MonochromeTest::RunIn(3, c);
    const Screens mono = MonochromeTest::RunIn(7, c);
    const std::string mono_dump = MonochromeTest::last_dump_;
    EXPECT_EQ(mono.WaitedForKey, colour.WaitedForKey);
    EXPECT_EQ(mono.Ended, colour.Ended);
    for (int y = 1; y <= 25; ++y) {
      EXPECT_EQ(mono.Text[y - 1], colour.Text[y - 1]) << "row " << y << "\n" << mono_dump;
      EXPECT_EQ(mono.Attributes[y - 1], colour.Attributes[y - 1]) << "row " << y;
    }
    EXPECT_EQ(mono.ModeAfter, 7) << "the program must not switch a monochrome adapter";
    EXPECT_EQ(mono.ColourCellsChanged, 0u) << "cells written to B800h";
    EXPECT_EQ(mono.StrayWrites, 0u);
  }
}

TEST(MonochromeAdapter, NoWriteWaitsForTheColourAdaptersRetrace) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(MonochromeTest::RunIn(7, c).RetraceWaits, 0u);
  }
  // The colour screen of the same start-up does wait, so the count above means something.
  EXPECT_GT(MonochromeTest::RunIn(3, kCases[0]).RetraceWaits, 0u);
}

TEST(MonochromeAdapter, TheOnScreenClockRunsInB000h) {
  // The menu after the start-up: the clock has written the time into row 1, 72-79.
  const Screens mono = MonochromeTest::RunIn(7, kCases[0]);
  const std::string clock = mono.Text[0].substr(71, 8);
  ASSERT_TRUE(mono.WaitedForKey);
  EXPECT_TRUE(clock[2] == ':' && clock[5] == ':') << "row 1 ends in [" << clock << "]\n"
                                                   << MonochromeTest::last_dump_;
  for (int i : {0, 1, 3, 4, 6, 7}) EXPECT_TRUE(clock[i] >= '0' && clock[i] <= '9') << clock;
}

}  // namespace
