// The millennium test's second half, run by the replacement AUTOEXEC.BAT after the
// restart: judge the year, put the clock and the boot files back, give the verdict.
#include "driver/modes.hpp"
#include "driver/program_state.hpp"
#include "driver/startup.hpp"
#include "millennium/boot_file_guard.hpp"
#include "millennium/clock_restore.hpp"
#include "millennium/stage_messages.hpp"
#include "millennium/test_passed.hpp"
#include "millennium/test_record.hpp"
#include "platform/platform.hpp"
#include "screen/clock.hpp"
#include "screen/cursor_at_end.hpp"
#include "screen/primitives.hpp"

namespace {

void PutEverythingBack() {
  // MSDOS.SYS before AUTOEXEC.BAT: a power cut while it is away would otherwise boot
  // Windows, whose guard stops this stage and Recover alike; with the replacement
  // AUTOEXEC.BAT still there, this stage runs again before Windows starts.
  if (ProgramState.DosMajor == 7) PutMsdosSysBack();
  PutBootFilesBack();
}

// The user's own configuration boots next; the batch file this stage was started from
// is gone from under it.
[[noreturn]] void RestartIntoUsersFiles() {
  SwitchClock("OFF");
  RestartMachine();
}

}  // namespace

void CompleteTest() {
  WindowsGuard();
  SwitchClock("ON");
  // The year the clock reached, before anything sets the clock back.
  const uint16_t reached_year = ReadClockDateIntoStamp().Year;
  ProgramState.ComSpecPath = ReadEnvironment("ComSpec");
  SetCursorVisible(0);
  ShowCursorWhenProgramEnds();

  FindBootRoot();
  EnterDirectory(ProgramState.BootRoot.Chars());
  DosVersion version = QueryDosVersion();
  ProgramState.DosMajor = version.Major;
  ProgramState.DosMinor = version.Minor;

  // A test is in progress only while its AUTOEXEC.BAT stands whole beside a record of its
  // own; run by hand on any other day, this stage must change nothing.
  const TestRecord record = ReadTestRecord();
  if (!HoldsWholeReplacement(kAutoexecBootFile) || record.Step == TestStep::NotTheTests)
    EndWithNoTestInProgress();
  DrawSplash();

  switch (record.Step) {
    case TestStep::Unreadable:
      (void)CutBackTornStore();
      PutEverythingBack();
      ShowStoreUnreadable();
      RestartIntoUsersFiles();
    case TestStep::ClockMoved: {
      // The clock first, and the store says so (with the verdict) the moment before: a
      // power cut from here on brings this stage again, which then neither sets the clock
      // twice nor judges a clock it has set itself. A store that cannot take it stops the
      // stage with the clock and the files as they are, for the next boot to finish.
      ProgramState.TestPassed = reached_year == 2000;
      const uint16_t error = TrySaveTestRecord(
          ProgramState.TestPassed ? TestStep::ClockBackPassed : TestStep::ClockBackFailed,
          record.Stamp, SetClockBackFrom);
      if (error != 0) FailIo("Write DATETIME.Y2K", error);
      break;
    }
    case TestStep::ClockBackPassed:
    case TestStep::ClockBackFailed:
      ProgramState.TestPassed = record.Step == TestStep::ClockBackPassed;
      break;
    default:
      // Broken off before the clock was moved (or put back by Recover already); once its
      // files are back the test is over.
      if (record.Step == TestStep::Started) {
        const uint16_t error = TrySaveTestRecord(TestStep::ClockBack, record.Stamp);
        if (error != 0) FailIo("Write DATETIME.Y2K", error);
      }
      PutEverythingBack();
      ShowTestBrokenOff();
      RestartIntoUsersFiles();
  }

  PutEverythingBack();
  if (ProgramState.TestPassed) {
    ShowTestPassed();
  } else {
    InstallAfterFailedTest();
  }
  SetFileAttributes(kProgramFileName, kAttrNormal);
  RestartIntoUsersFiles();
}
