// The keyboard script: characters, extended keys as 0 and a scan code, waits, Ctrl-Break,
// and a script that runs out failing the test with the screen it stopped on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.hpp"
#include "sim_fixture.hpp"

namespace {

// Feeds scripted keys to the program's key reads and checks the codes, the clock and the way a run
// ends. A test fills Keys() first and then reads inside machine.Call; the script is used up in
// order, and a read beyond its end throws instead of waiting.
class SimKeyboardTest : public SimTest {};

TEST_F(SimKeyboardTest, ExtendedKeysArriveAsZeroThenTheirScanCode) {
  Keys().Type("aZ").Up().Down().Left().Right().PageUp().PageDown().Enter().Escape();
  std::vector<int> codes;
  (void)machine.Call([&codes] {
    // Two letters, six extended keys of two codes each, then Enter and Escape make 2 + 12 + 2 = 16
    // reads; a seventeenth would throw.
    for (int i = 0; i < 16; ++i) codes.push_back(WaitKey());
  });
  EXPECT_EQ(codes, (std::vector<int>{'a', 'Z', 0, 72, 0, 80, 0, 75, 0, 77, 0, 73, 0, 81, 13, 27}));
  EXPECT_TRUE(Keys().Empty());
}

TEST_F(SimKeyboardTest, AScriptThatRunsOutFailsAtOnceNamingTheScreen) {
  Keys().Enter();
  machine.Screen().Put(1, 1, {'Q', 0x07});
  try {
    (void)machine.Call([] {
      (void)WaitKey();
      (void)WaitKey();
    });
    FAIL() << "the second key read must throw";
  } catch (const sim::KeysExhausted& e) {
    std::string message = e.what();
    EXPECT_NE(message.find("after the script's 1 keys"), std::string::npos) << message;
    EXPECT_NE(message.find("|Q   "), std::string::npos) << message;
  }
}

TEST_F(SimKeyboardTest, KeyReadsAndScriptedWaitsMoveTheClockOn) {
  Clock(1998, 6, 15, 10, 0, 0);
  Keys().SetKeyIntervalMs(250);
  Keys().Press('a').Wait(60000).Press('b');
  (void)machine.Call([] {
    (void)WaitKey();
    (void)WaitKey();
  });
  // 10:00:00 is 36,000,000 ms; the wait adds 60,000 and the two keys 250 each, which gives
  // 36,060,500.
  EXPECT_EQ(machine.Clock().MsOfDay(), 10u * 3600000 + 60000 + 500);
}

TEST_F(SimKeyboardTest, CtrlBreakShowsCaretCAndEndsWith255AfterTheExitActions) {
  // It is static so that a lambda without captures can set it, and it is cleared below because it
  // keeps its value if the test is repeated.
  static bool action_ran;
  action_ran = false;
  Keys().CtrlBreak();
  sim::RunResult run = machine.Call([] {
    InitConsole();
    SetExitAction([] { action_ran = true; });
    (void)WaitKey();
  });
  EXPECT_EQ(run.Ended, sim::RunEnd::Exited);
  EXPECT_EQ(run.ExitCode, 255);
  EXPECT_TRUE(action_ran);
  EXPECT_EQ(Row(1).substr(0, 2), "^C") << Screen();
}

}  // namespace
