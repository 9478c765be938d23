/*
 * Tells the user how a test that cannot be finished or judged has ended, in a window or at the DOS
 * prompt. The window functions each choose a heading and a clock text for one shared routine,
 * which adds the state of the boot files and returns after a key. A null `left` means no file of
 * the test's remains. These functions only report, so the files and the clock must be dealt with
 * before the call.
 */
#include "millennium/stage_messages.hpp"

#include "platform/platform.hpp"
#include "screen/any_key.hpp"
#include "screen/clock.hpp"
#include "screen/colours.hpp"
#include "screen/packed_text.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"

namespace {
constexpr const char kNoTestInProgress[] =
    "No millennium test is in progress - nothing was changed.";
// The file's name goes between this text and the next, so the spaces at their joins must stay.
constexpr const char kNoTestButLeft[] = "No test is in progress, but ";
constexpr const char kStandsRunRecover[] = " stands: run  KARDOLEN Recover";

// The headings and the clock's lines (with the key): stage_message_lines.hpp.
constexpr const uint8_t* kBrokenOffHeading = kPackedBrokenOffHeading;
constexpr const uint8_t* kClockNotChanged = kPackedClockNotChanged;
constexpr const uint8_t* kStoreHeading = kPackedStoreHeading;
constexpr const uint8_t* kClockLeft = kPackedClockLeft;
constexpr const uint8_t* kNoRecordHeading = kPackedNoRecordHeading;
constexpr const uint8_t* kClockMovingHeading = kPackedClockMovingHeading;
constexpr const uint8_t* kClockSetBack = kPackedClockSetBack;
constexpr const char kLeftRunRecover[] = " Is Left - Run  KARDOLEN Recover";
// Also said at the DOS prompt after a break, so it stays a plain text.
constexpr const char kSecondNotMadeHeading[] = "The Year 2000 Came; 29th Feb 2000 Was Not Checked";
constexpr uint8_t kHeadingRow = 8;

// `heading` packed, or `heading_text` when it is given.
void ShowStageMessage(const uint8_t* heading, const uint8_t* clock, const char* left,
                      const char* heading_text = nullptr) {
  DrawPackedWindow(kPackedMessageFrame);
  // Tested first because ShowSecondPointNotMade passes a null `heading`, which must not reach the
  // packed writer.
  if (heading_text != nullptr) {
    WriteCentred(kHeadingRow, heading_text, kBlack, kLightGreen);
  } else {
    WritePackedPlacedLines(heading);
  }
  if (left == nullptr) {
    WritePackedPlacedLines(kPackedFilesBack);
  } else {
    // The name varies, so the line is built here, on the row the packed line would take:
    // "AUTOEXEC.BAT Is Left - Run  KARDOLEN Recover".
    Text files = left;
    files.Append(kLeftRunRecover);
    WriteCentred(11, files, kBlack, kLightGreen);
  }
  WritePackedPlacedLines(clock);
  WaitForAnyKey();
}
}  // namespace

void EndWithNoTestInProgress(const char* left) {
  SwitchClock("OFF");
  ClearScreenForDos();
  // CompleteTest hides the cursor before it comes here.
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
  ShowStageMessage(nullptr, kClockSetBack, left, kSecondNotMadeHeading);
}

// The line goes where the console now stands, after DOS's "^C".
void SaySecondPointNotMade(const char* left) {
  InitConsole();
  SetForeground(kLightGrey);
  SetBackground(kBlack);
  WriteString(kSecondNotMadeHeading);
  WriteLineEnd();
  // With nothing left the heading is the whole message; otherwise a second line names the file and
  // Recover.
  if (left == nullptr) return;
  WriteString(left);
  WriteString(kStandsRunRecover);
  WriteLineEnd();
}
