/*
 * Draws each refusal in the same order: frame, file name in red, black lines from packed text,
 * then a wait for a key. A message with fixed wording hands one packed block to ShowRefusal, while
 * ShowBootFileNotSaved picks heading, result and advice separately and draws the three in turn.
 */
#include "screen/boot_file_messages.hpp"

#include "base/program_state.hpp"
#include "platform/platform.hpp"
#include "screen/any_key.hpp"
#include "screen/boot_file_message_lines.hpp"
#include "screen/colours.hpp"
#include "screen/packed_text.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"

namespace {

void DrawRefusalWindow(const Text& file) {
  DrawPackedWindow(kPackedMessageFrame);
  WriteCentred(kRefusalFileRow, file, kRed, kLightGreen);
}

// The other refusals share the window: the file in red, then the packed lines around it
// (texts: boot_file_message_lines.hpp), the key to press last.
void ShowRefusal(const Text& file, const uint8_t* lines) {
  DrawRefusalWindow(file);
  // This form of WritePackedPlacedLines takes no colours, so black has to be set first.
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
  // The three varying lines: boot_file_message_lines.hpp.
  const uint8_t* heading =
      reason == NotSavedReason::NoMemory ? kPackedNoMemoryHeading : kPackedNotSavedHeading;
  const uint8_t* result =
      reason == NotSavedReason::WrittenBack ? kPackedWrittenBackResult : kPackedNotSavedResult;
  const uint8_t* advice = kPackedNotSavedAdvice;
  // NotAllBack overrides the result chosen from the reason, even WrittenBack, but leaves the
  // heading: NoMemory with NotAllBack shows the memory heading, then the not-all-back result and
  // the Recover advice.
  if (outcome == PutBackOutcome::NotAllBack) {
    result = kPackedNotAllBackResult;
    advice = kPackedRecoverAdvice;
  }
  DrawRefusalWindow(what);
  SetForeground(kBlack);
  WritePackedPlacedLines(heading);
  WritePackedPlacedLines(result);
  WritePackedPlacedLines(advice);
  WaitForAnyKey();
}

void ShowNotInBootRoot(const Text& expected) { ShowRefusal(expected, kPackedNotInBootRoot); }

void ShowStoreNotKept() { ShowRefusal(Text(kDateStoreFileName), kPackedStoreNotKept); }
