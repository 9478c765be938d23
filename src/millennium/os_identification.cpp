// The DOS version shown for confirmation before the test touches MSDOS.SYS, and the way
// out that undoes the two boot files already replaced.
#include "millennium/os_identification.hpp"

#include "base/program_state.hpp"
#include "base/run_command.hpp"
#include "millennium/rollback.hpp"
#include "platform/platform.hpp"
#include "screen/colours.hpp"
#include "screen/keys.hpp"
#include "screen/orderly_exit.hpp"
#include "screen/packed_text.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"

namespace {

// The commands that put the user's boot files back, in this order.
constexpr const char* kUndoReplacements[] = {
    kAutoexecBootFile.LeaveDeleteTail,
    kConfigBootFile.LeaveDeleteTail,
    kAutoexecBootFile.LeaveRenameBackTail,
    kConfigBootFile.LeaveRenameBackTail,
};

void WriteVersionLine(const char* prefix, const Text& rest) {
  SetForeground(kBlack);
  SetBackground(kLightGreen);
  PlaceCursor(35, 12);
  WriteString(prefix);
  WriteString(rest);
  WriteLineEnd();
}

}  // namespace

void IdentifyOperatingSystem() {
  DrawPackedWindow(kPackedOsConfirmationFrame);  // texts: os_identification_lines.hpp
  DosVersion version = QueryDosVersion();
  ProgramState.DosMajor = version.Major;
  ProgramState.DosMinor = version.Minor;

  if (version.Major >= 1 && version.Major <= 6) {
    Text number = IntToText(version.Major);
    number.Append('.');
    number.Append(IntToText(version.Minor));
    WriteVersionLine("DOS Version : ", number);
  } else if (version.Major == 7) {
    WriteVersionLine("Windows 95", Text());
  } else {
    UnidentifiedSystemPrompt();
    return;
  }

  WritePackedPlacedLines(kPackedOsConfirmation, kBlack, kLightGreen);
  if (WaitForKeyUpper("YN") == 'N') UnidentifiedSystemPrompt();
}

void UnidentifiedSystemPrompt() {
  DrawPackedWindow(kPackedUnidentifiedSystemWindow);
  if (WaitForKeyUpper("CE") == 'C') return;

  EnterDirectory(ProgramState.BootRoot.Chars());
  for (const char* command : kUndoReplacements) RunCommand(command);
  // The test's watch puts back the rest of what it noted: the date store its first record
  // went into, and the boot files' attributes.
  (void)PutBackBeforeTest();
  OrderlyExit();
}
