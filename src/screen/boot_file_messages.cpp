#include "screen/boot_file_messages.hpp"

#include "platform/platform.hpp"
#include "screen/any_key.hpp"
#include "screen/boot_file_message_lines.hpp"
#include "screen/colours.hpp"
#include "screen/packed_text.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"

namespace {

// All refusals share one window: the file in red, then the packed lines around it (texts:
// boot_file_message_lines.hpp), the key to press last.
void ShowRefusal(const Text& file, const uint8_t* lines) {
  DrawFramedWindow(10, 5, 70, 20, kBlack, kLightGreen);
  WriteCentred(kRefusalFileRow, file, kRed, kLightGreen);
  SetForeground(kBlack);
  WritePackedPlacedLines(lines);
  WaitForAnyKey();
}
}  // namespace

void ShowLeftoverCopy(const char* copy) { ShowRefusal(Text(copy), kPackedLeftoverCopy); }

void ShowBootFileNotSaved(const BootFile& file) {
  Text what(file.Name);
  what.Append(" -> ");
  what.Append(file.Copy);
  ShowRefusal(what, kPackedBootFileNotSaved);
}

void ShowNotInBootRoot(const Text& expected) { ShowRefusal(expected, kPackedNotInBootRoot); }

void ShowStoreNotKept() { ShowRefusal(Text("DATETIME.Y2K"), kPackedStoreNotKept); }
