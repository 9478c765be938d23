#include "screen/boot_file_messages.hpp"

#include "platform/platform.hpp"
#include "screen/any_key.hpp"
#include "screen/colours.hpp"
#include "screen/primitives.hpp"

namespace {
constexpr const char kLeftoverHeading[] = "A Copy Left By An Earlier Test Is Still Here:";
constexpr const char kLeftoverWarning[] = "It May Be The Only Copy Of Your Own Boot File.";
constexpr const char kLeftoverAdvice[] = "Run  KARDOLEN Recover  To Put It Back First.";

constexpr const char kNotSavedHeading[] = "Your Boot File Could Not Be Saved:";
constexpr const char kNotSavedResult[] = "The Test Has Stopped - Nothing Was Replaced.";
constexpr const char kNotSavedAdvice[] = "Please Check COMSPEC And The Boot Disk.";
constexpr const char kNoMemoryHeading[] = "Not Enough Memory To Keep A Copy Of:";
constexpr const char kWrittenBackResult[] = "It Was Written Back - Nothing Was Replaced.";
constexpr const char kNotAllBackResult[] = "The Test Has Stopped - Not All Could Be Put Back.";
constexpr const char kRecoverAdvice[] = "Please Run  KARDOLEN Recover  Now.";

constexpr const char kNotInRootHeading[] = "Please Start This Program As";
constexpr const char kNotInRootMeaning[] = "The Test And The Date Checker Run It From There.";
constexpr const char kNothingChanged[] = "Nothing Was Changed.";

constexpr const char kStoreHeading[] = "The Date Store Is Too Long To Keep Safe:";
constexpr const char kStoreAdvice[] = "Please Delete It, Then Start Again.";

constexpr const char kPressAKey[] = "Press A Key";

// Both refusals share one window: a heading, the file in red, what it means, what to do.
void ShowRefusal(const char* heading, const Text& file, const char* meaning,
                 const char* advice) {
  DrawFramedWindow(10, 5, 70, 20, kBlack, kLightGreen);
  WriteCentred(8, heading, kBlack, kLightGreen);
  WriteCentred(10, file, kRed, kLightGreen);
  WriteCentred(12, meaning, kBlack, kLightGreen);
  WriteCentred(14, advice, kBlack, kLightGreen);
  WriteCentred(17, kPressAKey, kBlack, kLightGreen);
  WaitForAnyKey();
}
}  // namespace

void ShowLeftoverCopy(const char* copy) {
  ShowRefusal(kLeftoverHeading, Text(copy), kLeftoverWarning, kLeftoverAdvice);
}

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
  ShowRefusal(heading, what, result, advice);
}

void ShowNotInBootRoot(const Text& expected) {
  ShowRefusal(kNotInRootHeading, expected, kNotInRootMeaning, kNothingChanged);
}

void ShowStoreNotKept() {
  ShowRefusal(kStoreHeading, Text("DATETIME.Y2K"), kNothingChanged, kStoreAdvice);
}
