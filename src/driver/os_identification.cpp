// The DOS version shown for confirmation before the test touches MSDOS.SYS, and the way
// out that undoes the two boot files already replaced.
#include "driver/os_identification.hpp"

#include "driver/modes.hpp"
#include "driver/program_state.hpp"
#include "driver/startup.hpp"
#include "millennium/test_rollback.hpp"
#include "platform/platform.hpp"
#include "screen/colours.hpp"
#include "screen/keys.hpp"
#include "screen/primitives.hpp"

namespace {

// The commands that put the user's boot files back, in this order.
constexpr const char* kUndoReplacements[] = {
    "/c del AUTOEXEC.BAT > NUL",
    "/c del CONFIG.SYS > NUL",
    "/c ren autoexec.Y2K autoexec.bat > NUL",
    "/c ren config.Y2K config.sys > nul",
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
  DrawFramedWindow(13, 9, 67, 16, kBlack, kLightGreen);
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

  WriteCentred(10, "I Believe You Are Running Operating System", kBlack, kLightGreen);
  WriteCentred(14, "Press <Y> to confirm this or <N> to quit program", kBlack, kLightGreen);
  if (WaitForKeyUpper("YN") == 'N') UnidentifiedSystemPrompt();
}

void UnidentifiedSystemPrompt() {
  DrawFramedWindow(10, 5, 70, 20, kBlack, kLightGreen);
  WriteCentred(10, "I cannot identify your operating system!", kBlack, kLightGreen);
  WriteCentred(12, "As long as you are using DOS or Windows 95, Press <C>", kBlack, kLightGreen);
  WriteCentred(14, "to continue otherwise press <E> to exit", kBlack, kLightGreen);
  if (WaitForKeyUpper("CE") == 'C') return;

  EnterDirectory(ProgramState.BootRoot.Chars());
  for (const char* command : kUndoReplacements) RunCommand(command);
  // The test's watch puts back the rest of what it noted: the date store its first record
  // went into, and the boot files' attributes.
  (void)PutBackBeforeTest();
  OrderlyExit();
}
