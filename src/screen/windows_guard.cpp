// The guard that keeps the program out of Windows: Windows leaves lower-case variables in
// the environment of the programs it runs ("windir", and DOS 7's own "winbootdir").
#include "screen/windows_guard.hpp"

#include "platform/platform.hpp"
#include "screen/packed_text.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"

namespace {

// A whole variable, however long: the tail of a long PATH ("...windows\command") is no
// variable of Windows'. Reads beyond the block's limit give 0, so the search ends.
uint16_t NextEntry(uint16_t entry) {
  while (EnvironmentByte(entry) != 0) ++entry;
  return static_cast<uint16_t>(entry + 1);
}

uint16_t EntryScore(uint16_t entry) {
  if (EnvironmentByte(entry) != 'w') return 0;
  switch (EnvironmentByte(static_cast<uint16_t>(entry + 3))) {
    case 'b':
      return 1;
    case 'd':
      return 2;
    default:
      return 0;
  }
}

}  // namespace

uint16_t DetectWindows() {
  uint16_t score = 0;
  // Reads beyond the block's limit give 0, so the walk always ends.
  for (uint16_t entry = 0; EnvironmentByte(entry) != 0; entry = NextEntry(entry))
    score = static_cast<uint16_t>(score + EntryScore(entry));
  return score == 0 ? 0 : static_cast<uint16_t>(score - 1);
}

void WindowsGuard() {
  if (DetectWindows() == 0) return;
  ClearScreenForDos();
  WritePackedPlacedLines(kPackedWindowsRefusal);  // texts: windows_guard_lines.hpp
  // The DOS prompt that follows starts on a line of its own, below the message.
  PlaceCursor(1, 6);
  // Nothing to undo: the clock is not running yet and nothing has been changed.
  EndProgram(0);
}
