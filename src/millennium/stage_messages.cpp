#include "millennium/stage_messages.hpp"

#include "platform/platform.hpp"
#include "screen/any_key.hpp"
#include "screen/clock.hpp"
#include "screen/colours.hpp"
#include "screen/primitives.hpp"

namespace {
constexpr const char kNoTestInProgress[] =
    "No millennium test is in progress - nothing was changed.";
constexpr const char kNoTestButLeft[] = "No test is in progress, but ";
constexpr const char kStandsRunRecover[] = " stands: run  KARDOLEN Recover";

constexpr const char kBrokenOffHeading[] = "The Test Was Broken Off Before The Restart";
constexpr const char kClockNotChanged[] = "The Clock Was Not Changed.";
constexpr const char kStoreHeading[] = "The Date Store DATETIME.Y2K Cannot Be Read";
constexpr const char kClockLeft[] = "The Clock Was Left As It Is.";
constexpr const char kNoRecordHeading[] = "DATETIME.Y2K Holds No Record Of The Test";
constexpr const char kClockMovingHeading[] = "The Test Was Cut Off While Setting The Clock";
constexpr const char kClockSetBack[] = "The Clock Was Set Back As It Was Before The Test.";
constexpr const char kFilesBack[] = "Your Boot Files Are Back In Place.";
constexpr const char kLeftRunRecover[] = " Is Left - Run  KARDOLEN Recover";
constexpr const char kPressAKey[] = "Press A Key To Restart";
constexpr const char kSecondNotMadeHeading[] = "The Year 2000 Came; 29th Feb 2000 Was Not Checked";


void ShowStageMessage(const char* heading, const char* clock, const char* left) {
  DrawFramedWindow(10, 5, 70, 20, kBlack, kLightGreen);
  WriteCentred(8, heading, kBlack, kLightGreen);
  Text files = kFilesBack;
  if (left != nullptr) {
    files = left;
    files.Append(kLeftRunRecover);
  }
  WriteCentred(11, files.Chars(), kBlack, kLightGreen);
  WriteCentred(13, clock, kBlack, kLightGreen);
  WriteCentred(17, kPressAKey, kBlack, kLightGreen);
  WaitForAnyKey();
}
}  // namespace

void EndWithNoTestInProgress(const char* left) {
  SwitchClock("OFF");
  ClearScreenForDos();
  SetCursorVisible(1);
  if (left == nullptr) {
    WriteString(kNoTestInProgress);
  } else {
    WriteString(kNoTestButLeft);
    WriteString(left);
    WriteString(kStandsRunRecover);
  }
  WriteLineEnd();
  EndProgram(0);
}

void ShowTestBrokenOff(const char* left) {
  ShowStageMessage(kBrokenOffHeading, kClockNotChanged, left);
}

void ShowStoreUnreadable(const char* left) { ShowStageMessage(kStoreHeading, kClockLeft, left); }

void ShowNoTestRecord(const char* left) { ShowStageMessage(kNoRecordHeading, kClockLeft, left); }

void ShowClockSetBackWithoutVerdict(const char* left) {
  ShowStageMessage(kClockMovingHeading, kClockSetBack, left);
}

void ShowSecondPointNotMade(const char* left) {
  ShowStageMessage(kSecondNotMadeHeading, kClockSetBack, left);
}

// The line goes where the console now stands, after DOS's "^C".
void SaySecondPointNotMade(const char* left) {
  InitConsole();
  SetForeground(kLightGrey);
  SetBackground(kBlack);
  WriteString(kSecondNotMadeHeading);
  WriteLineEnd();
  if (left == nullptr) return;
  WriteString(left);
  WriteString(kStandsRunRecover);
  WriteLineEnd();
}
