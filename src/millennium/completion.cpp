// The millennium test's second half, run by the replacement AUTOEXEC.BAT after each
// restart: judge the date the clock reached; after the first point, move the clock before
// the second and restart once more; after the last, put the clock and the boot files back
// and give the verdict.
#include "base/boot_root.hpp"
#include "base/long_date.hpp"
#include "base/program_state.hpp"
#include "checker/checker.hpp"
#include "millennium/boot_file_guard.hpp"
#include "millennium/clock_restore.hpp"
#include "millennium/millennium.hpp"
#include "millennium/passed_screen.hpp"
#include "millennium/records.hpp"
#include "millennium/rollover_points.hpp"
#include "millennium/screens_before_restart.hpp"
#include "millennium/stage_messages.hpp"
#include "platform/platform.hpp"
#include "screen/clock.hpp"
#include "screen/cursor_at_end.hpp"
#include "screen/primitives.hpp"
#include "screen/splash.hpp"
#include "screen/windows_guard.hpp"

namespace {

void PutMsdosSysAndBootFilesBack() {
  // MSDOS.SYS before AUTOEXEC.BAT: a power cut while it is away would otherwise boot
  // Windows, whose guard stops this stage and Recover alike; with the replacement
  // AUTOEXEC.BAT still there, this stage runs again before Windows starts.
  if (ProgramState.DosMajor == 7) PutMsdosSysBack();
  PutBootFilesBack();
}

// The first file of the test's that still stands where it should not: a copy of a boot
// file, or a whole replacement; nullptr when there is none.
const char* TestFileLeft() {
  const BootFile* const files[] = {&kAutoexecBootFile, &kConfigBootFile, &kMsdosBootFile};
  for (const BootFile* file : files) {
    if (file == &kMsdosBootFile && ProgramState.DosMajor != 7) continue;
    if (FileExists(file->Copy)) return file->Copy;
    if (HoldsWholeReplacement(*file)) return file->Name;
  }
  return nullptr;
}

// The user's own configuration boots next; the batch file this stage was started from
// is gone from under it.
[[noreturn]] void RestartIntoUsersFiles() {
  SwitchClock("OFF");
  RestartMachine();
}

// Between the second restart's warning and the clock's change: a break puts everything
// back, the clock too, for the test has moved it once already.
DateStamp g_second_record;
ExitLink g_second_warning;

void PutBackAtSecondWarning() {
  if (!LeaveAtEnd(g_second_warning)) return;
  WriteLastRecord(g_second_record, DayNumberOfStep(TestStep::SecondNotMade), SetClockBackFrom);
  PutMsdosSysAndBootFilesBack();
  SaySecondPointNotMade(TestFileLeft());
}

void MoveClockBeforeTheSecondPoint(const DateStamp&) {
  Unlink(g_second_warning);
  MoveClockBefore(kRolloverPoints[kSecondPoint]);
}

// The first point passed: the same records and clock calls as before the first restart,
// for the second point.
[[noreturn]] void RestartForTheSecondPoint(const DateStamp& stamp) {
  DrawSplash();
  g_second_record = stamp;
  Link(g_second_warning, PutBackAtSecondWarning);
  ShowSecondRestartWarning();
  RecordClockMove(stamp, TestStep::SecondMoving, TestStep::SecondMoved,
                  MoveClockBeforeTheSecondPoint);
  // The test's AUTOEXEC.BAT boots into this stage once more.
  SwitchClock("OFF");
  RestartMachine();
}

// The line of the verdict that says the second point failed: the date the clock showed
// instead, when this run saw it.
constexpr const char kSecondPointMissed[] = "The Clock Did Not Show 29th Feb 2000";
Text g_second_point_line;
const char* SecondPointLine(const ClockDate& reached) {
  g_second_point_line = "The Clock Showed ";
  g_second_point_line.Append(FormatLongDate(reached.Year, reached.Month, reached.Day));
  g_second_point_line.Append(", Not 29th Feb 2000");
  return g_second_point_line.Chars();
}

}  // namespace

void CompleteTest() {
  g_second_warning = ExitLink{};  // a run before this one on the same machine left it as it was
  WindowsGuard();
  SwitchClock("ON");
  // The date the clock reached, before anything sets the clock back.
  const ClockDate reached = ReadClockDateIntoStamp();
  ProgramState.ComSpecPath = ReadEnvironment("ComSpec");
  SetCursorVisible(0);
  ShowCursorWhenProgramEnds();

  FindBootRoot();
  EnterDirectory(ProgramState.BootRoot.Chars());
  DosVersion version = QueryDosVersion();
  ProgramState.DosMajor = version.Major;
  ProgramState.DosMinor = version.Minor;

  // A test is in progress only while its AUTOEXEC.BAT stands whole; run by hand on any
  // other day, this stage changes nothing, but says so only when nothing of a test stands.
  if (!HoldsWholeReplacement(kAutoexecBootFile)) EndWithNoTestInProgress(TestFileLeft());
  const TestRecord record = ReadTestRecord();

  const char* second_failed = nullptr;  // the verdict's line when the second point failed
  // Each way out without a verdict: the clock as the record allows, the title bar drawn
  // from that clock, the files back, and a word on what is left.
  switch (record.Step) {
    case TestStep::NotTheTests:
      // The test's files stand, but the store lost its record (deleted, or put back by a
      // rollback): the files go back; the clock has nothing to be set back from.
      DrawSplash();
      PutMsdosSysAndBootFilesBack();
      ShowNoTestRecord(TestFileLeft());
      RestartIntoUsersFiles();
    case TestStep::Unreadable:
      (void)CutBackTornStore();
      DrawSplash();
      PutMsdosSysAndBootFilesBack();
      ShowStoreUnreadable(TestFileLeft());
      RestartIntoUsersFiles();
    case TestStep::ClockMoving:
    case TestStep::SecondMoving:
    case TestStep::ClockSetBack: {
      // Cut off somewhere between the record and the clock's last call: the clock may hold
      // anything from the user's time to the moment the test sets, so nothing is judged.
      // Set back once more when this stage runs again: a cut between its own two clock
      // calls leaves the date without the time.
      if (record.Step != TestStep::ClockSetBack) {
        WriteLastRecord(record.Stamp, DayNumberOfStep(TestStep::ClockSetBack), SetClockBackFrom);
      } else {
        SetClockBackFrom(record.Stamp);
      }
      DrawSplash();
      PutMsdosSysAndBootFilesBack();
      ShowClockSetBackWithoutVerdict(TestFileLeft());
      RestartIntoUsersFiles();
    }
    case TestStep::ClockMoved:
      // The clock first, and the store says so (with the verdict) the moment before: a
      // power cut from here on brings this stage again, which then never judges a clock it
      // has set itself. A store that cannot take it stops the stage with the clock and the
      // files as they are, for the next boot to finish.
      if (PassedAt(kRolloverPoints[kFirstPoint], reached)) RestartForTheSecondPoint(record.Stamp);
      ProgramState.TestPassed = false;
      WriteLastRecord(record.Stamp, DayNumberOfStep(TestStep::ClockBackFailed), SetClockBackFrom);
      break;
    case TestStep::SecondMoved: {
      ProgramState.TestPassed = PassedAt(kRolloverPoints[kSecondPoint], reached);
      if (!ProgramState.TestPassed) second_failed = SecondPointLine(reached);
      const TestStep judged =
          ProgramState.TestPassed ? TestStep::ClockBackPassed : TestStep::SecondBackFailed;
      WriteLastRecord(record.Stamp, DayNumberOfStep(judged), SetClockBackFrom);
      break;
    }
    case TestStep::ClockBackPassed:
    case TestStep::ClockBackFailed:
    case TestStep::SecondBackFailed:
      // Run again after a cut: the clock once more, since the cut may have come between
      // the date and the time.
      ProgramState.TestPassed = record.Step == TestStep::ClockBackPassed;
      if (record.Step == TestStep::SecondBackFailed) second_failed = kSecondPointMissed;
      SetClockBackFrom(record.Stamp);
      break;
    case TestStep::SecondNotMade:
      SetClockBackFrom(record.Stamp);
      DrawSplash();
      PutMsdosSysAndBootFilesBack();
      ShowSecondPointNotMade(TestFileLeft());
      RestartIntoUsersFiles();
    case TestStep::Started:
    case TestStep::ClockBack:
      // Broken off before the clock was moved (or put back by Recover already); once its
      // files are back the test is over.
      if (record.Step == TestStep::Started)
        WriteLastRecord(record.Stamp, DayNumberOfStep(TestStep::ClockBack));
      DrawSplash();
      PutMsdosSysAndBootFilesBack();
      ShowTestBrokenOff(TestFileLeft());
      RestartIntoUsersFiles();
  }

  // The title bar shows the clock as it is now, set back.
  DrawSplash();
  PutMsdosSysAndBootFilesBack();
  if (ProgramState.TestPassed) {
    ShowTestPassed();
  } else {
    InstallAfterFailedTest(second_failed);
  }
  SetFileAttributes(kProgramFileName, kAttrNormal);
  RestartIntoUsersFiles();
}
