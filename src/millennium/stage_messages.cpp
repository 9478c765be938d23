#include "millennium/stage_messages.hpp"

#include "millennium/any_key.hpp"
#include "platform/platform.hpp"
#include "screen/clock.hpp"
#include "screen/primitives.hpp"

namespace {
constexpr const char kNoTestInProgress[] =
    "No millennium test is in progress - nothing was changed.";

constexpr const char kBrokenOffHeading[] = "The Test Was Broken Off Before The Restart";
constexpr const char kClockNotChanged[] = "The Clock Was Not Changed.";
constexpr const char kStoreHeading[] = "The Date Store DATETIME.Y2K Cannot Be Read";
constexpr const char kClockLeft[] = "The Clock Was Left As It Is.";
constexpr const char kFilesBack[] = "Your Boot Files Are Back In Place.";
constexpr const char kPressAKey[] = "Press A Key To Restart";

void ShowStageMessage(const char* heading, const char* clock) {
  DrawFramedWindow(10, 5, 70, 20, 0, 10);
  WriteCentred(8, heading, 0, 10);
  WriteCentred(11, kFilesBack, 0, 10);
  WriteCentred(13, clock, 0, 10);
  WriteCentred(17, kPressAKey, 0, 10);
  WaitForAnyKey();
}
}  // namespace

void EndWithNoTestInProgress() {
  SwitchClock("OFF");
  ClearScreenForDos();
  SetCursorVisible(1);
  WriteString(kNoTestInProgress);
  WriteLineEnd();
  EndProgram(0);
}

void ShowTestBrokenOff() { ShowStageMessage(kBrokenOffHeading, kClockNotChanged); }

void ShowStoreUnreadable() { ShowStageMessage(kStoreHeading, kClockLeft); }
