#include "screen/boot_file_messages.hpp"

#include "platform/platform.hpp"
#include "screen/any_key.hpp"
#include "screen/boot_file_message_lines.hpp"
#include "screen/colours.hpp"
#include "screen/packed_text.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"

namespace {

// The refusal about a boot file the test could not save varies in three of its lines.
constexpr const char kNotSavedHeading[] = "Your Boot File Could Not Be Saved:";
constexpr const char kNotSavedResult[] = "The Test Has Stopped - Nothing Was Replaced.";
constexpr const char kNotSavedAdvice[] = "Please Check COMSPEC And The Boot Disk.";
constexpr const char kNoMemoryHeading[] = "Not Enough Memory To Keep A Copy Of:";
constexpr const char kWrittenBackResult[] = "It Was Written Back - Nothing Was Replaced.";
constexpr const char kNotAllBackResult[] = "The Test Has Stopped - Not All Could Be Put Back.";
constexpr const char kRecoverAdvice[] = "Please Run  KARDOLEN Recover  Now.";
constexpr const char kPressAKey[] = "Press A Key";

void DrawRefusalWindow(const Text& file) {
  DrawFramedWindow(10, 5, 70, 20, kBlack, kLightGreen);
  WriteCentred(kRefusalFileRow, file, kRed, kLightGreen);
}

// The other refusals share the window: the file in red, then the packed lines around it
// (texts: boot_file_message_lines.hpp), the key to press last.
void ShowRefusal(const Text& file, const uint8_t* lines) {
  DrawRefusalWindow(file);
  SetForeground(kBlack);
  WritePackedPlacedLines(lines);
  WaitForAnyKey();
}
}  // namespace

void ShowLeftoverCopy(const char* copy) { ShowRefusal(Text(copy), kPackedLeftoverCopy); }

void ShowBootFileNotSaved(const BootFile& file, NotSavedReason reason, PutBackOutcome outcome) {
  Text what(file.Name);
  what.Append(" -> ");
  what.Append(file.Copy);
  const char* heading = reason == NotSavedReason::NoMemory ? kNoMemoryHeading : kNotSavedHeading;
  const char* result = reason == NotSavedReason::WrittenBack ? kWrittenBackResult : kNotSavedResult;
  const char* advice = kNotSavedAdvice;
  if (outcome == PutBackOutcome::NotAllBack) {
    result = kNotAllBackResult;
    advice = kRecoverAdvice;
  }
  DrawRefusalWindow(what);
  WriteCentred(8, heading, kBlack, kLightGreen);
  WriteCentred(12, result, kBlack, kLightGreen);
  WriteCentred(14, advice, kBlack, kLightGreen);
  WriteCentred(17, kPressAKey, kBlack, kLightGreen);
  WaitForAnyKey();
}

void ShowNotInBootRoot(const Text& expected) { ShowRefusal(expected, kPackedNotInBootRoot); }

void ShowStoreNotKept() { ShowRefusal(Text("DATETIME.Y2K"), kPackedStoreNotKept); }
