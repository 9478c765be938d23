/*
 * Fills one window layout with fixed strings and a single variable line: a file name, a path, or a
 * name and its copy. The public functions only choose the strings, while ShowRefusal does the
 * drawing and returns once a key is pressed. No result comes back, so stopping the work is left to
 * the caller.
 */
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

constexpr const char kNotInRootHeading[] = "Please Start This Program As";
constexpr const char kNotInRootMeaning[] = "The Test And The Date Checker Run It From There.";
constexpr const char kNothingChanged[] = "Nothing Was Changed.";

constexpr const char kStoreHeading[] = "The Date Store Is Too Long To Keep Safe:";
constexpr const char kStoreAdvice[] = "Please Delete It, Then Start Again.";

constexpr const char kPressAKey[] = "Press A Key";

// Both refusals share one window: a heading, the file in red, what it means, what to do.
void ShowRefusal(const char* heading, const Text& file, const char* meaning,
                 const char* advice) {
  // The text rows 8 to 17 lie inside the frame's rows 5 to 20; a line added later must stay within
  // them too.
  DrawFramedWindow(10, 5, 70, 20, 0, 10);
  WriteCentred(8, heading, 0, 10);
  WriteCentred(10, file, 4, 10);
  WriteCentred(12, meaning, 0, 10);
  WriteCentred(14, advice, 0, 10);
  WriteCentred(17, kPressAKey, 0, 10);
  WaitForAnyKey();
}
}  // namespace

void ShowLeftoverCopy(const char* copy) {
  ShowRefusal(kLeftoverHeading, Text(copy), kLeftoverWarning, kLeftoverAdvice);
}

void ShowBootFileNotSaved(const BootFile& file) {
  // Names both ends of the failed step, as in "AUTOEXEC.BAT -> AUTOEXEC.Y2K".
  Text what(file.Name);
  what.Append(" -> ");
  what.Append(file.Copy);
  ShowRefusal(kNotSavedHeading, what, kNotSavedResult, kNotSavedAdvice);
}

void ShowNotInBootRoot(const Text& expected) {
  ShowRefusal(kNotInRootHeading, expected, kNotInRootMeaning, kNothingChanged);
}

void ShowStoreNotKept() {
  // The advice row is taken by what to do, so the assurance that nothing changed moves up to the
  // meaning row.
  ShowRefusal(kStoreHeading, Text("DATETIME.Y2K"), kNothingChanged, kStoreAdvice);
}
