#include "millennium/boot_file_messages.hpp"

#include "millennium/any_key.hpp"
#include "platform/platform.hpp"
#include "screen/primitives.hpp"

namespace {
constexpr const char kLeftoverHeading[] = "A Copy Left By An Earlier Test Is Still Here:";
constexpr const char kLeftoverWarning[] = "It May Be The Only Copy Of Your Own Boot File.";
constexpr const char kLeftoverAdvice[] = "Run  KARDOLEN Recover  To Put It Back First.";

constexpr const char kNotSavedHeading[] = "Your Boot File Could Not Be Saved:";
constexpr const char kNotSavedResult[] = "The Test Has Stopped - Nothing Was Replaced.";
constexpr const char kNotSavedAdvice[] = "Please Check COMSPEC And The Boot Disk.";

constexpr const char kPressAKey[] = "Press A Key";
}  // namespace

void ShowLeftoverCopy(const char* copy) {
  DrawFramedWindow(10, 5, 70, 20, 0, 10);
  WriteCentred(8, kLeftoverHeading, 0, 10);
  WriteCentred(10, copy, 4, 10);
  WriteCentred(12, kLeftoverWarning, 0, 10);
  WriteCentred(14, kLeftoverAdvice, 0, 10);
  WriteCentred(17, kPressAKey, 0, 10);
  WaitForAnyKey();
}

void ShowBootFileNotSaved(const BootFile& file) {
  Text what(file.Name);
  what.Append(" -> ");
  what.Append(file.Copy);
  DrawFramedWindow(10, 5, 70, 20, 0, 10);
  WriteCentred(8, kNotSavedHeading, 0, 10);
  WriteCentred(10, what, 4, 10);
  WriteCentred(12, kNotSavedResult, 0, 10);
  WriteCentred(14, kNotSavedAdvice, 0, 10);
  WriteCentred(17, kPressAKey, 0, 10);
  WaitForAnyKey();
}
