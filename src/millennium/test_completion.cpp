// The millennium test's second half, run by the replacement AUTOEXEC.BAT after the
// restart: judge the year, put the clock and the boot files back, give the verdict.
#include "driver/modes.hpp"
#include "driver/program_state.hpp"
#include "driver/startup.hpp"
#include "millennium/boot_file_guard.hpp"
#include "millennium/clock_restore.hpp"
#include "millennium/test_passed.hpp"
#include "platform/platform.hpp"
#include "screen/clock.hpp"
#include "screen/cursor_at_end.hpp"
#include "screen/primitives.hpp"

namespace {
// Must come before RestoreClock, which changes the date.
void JudgeTestDate() {
  ProgramState.TestPassed = ReadClockDateIntoStamp().Year == 2000;
}
}  // namespace

void CompleteTest() {
  WindowsGuard();
  SwitchClock("ON");
  JudgeTestDate();
  ProgramState.ComSpecPath = ReadEnvironment("ComSpec");
  SetCursorVisible(0);
  ShowCursorWhenProgramEnds();
  // The clock first: a power cut before the boot files are back then starts this stage
  // again, instead of leaving the user's own boot with the clock in the new year.
  RestoreClock();
  DrawSplash();

  FindBootRoot();
  EnterDirectory(ProgramState.BootRoot.Chars());
  DosVersion version = QueryDosVersion();
  ProgramState.DosMajor = version.Major;
  ProgramState.DosMinor = version.Minor;
  // MSDOS.SYS before AUTOEXEC.BAT: a power cut while it is away would otherwise boot
  // Windows, whose guard stops this stage and Recover alike; with the replacement
  // AUTOEXEC.BAT still there, this stage runs again before Windows starts.
  if (ProgramState.DosMajor == 7) PutMsdosSysBack();
  PutBootFilesBack();

  if (ProgramState.TestPassed) {
    ShowTestPassed();
  } else {
    InstallAfterFailedTest();
  }
  SetFileAttributes(kProgramFileName, kAttrNormal);
  SwitchClock("OFF");
  RestartMachine();
}
