// The millennium test's first half: save the boot files as .Y2K copies, put the
// replacements in their place, record the date and time, set the clock to the last second
// of 1999 and restart.
#include "base/file_bytes.hpp"
#include "base/program_state.hpp"
#include "base/run_command.hpp"
#include "checker/checker.hpp"
#include "millennium/boot_file_guard.hpp"
#include "millennium/millennium.hpp"
#include "millennium/os_identification.hpp"
#include "millennium/records.hpp"
#include "millennium/rollback.hpp"
#include "millennium/rollover_points.hpp"
#include "millennium/screens_before_restart.hpp"
#include "platform/platform.hpp"
#include "screen/boot_file_messages.hpp"
#include "screen/clock.hpp"
#include "screen/keys.hpp"
#include "screen/orderly_exit.hpp"
#include "screen/primitives.hpp"

namespace {


WithMsdosSys MsdosSysFor(uint8_t dos_major) {
  return dos_major == 7 ? WithMsdosSys::Yes : WithMsdosSys::No;
}

void ReadDosVersion() {
  DosVersion version = QueryDosVersion();
  ProgramState.DosMajor = version.Major;
  ProgramState.DosMinor = version.Minor;
}

// A copy from an earlier test may be the user's only copy: the renames would fail on it
// and the replacements would then overwrite the user's own file.
void RefuseLeftoverCopies() {
  ReadDosVersion();
  const char* leftover = FindLeftoverCopy(MsdosSysFor(ProgramState.DosMajor));
  if (leftover == nullptr) return;
  ShowLeftoverCopy(leftover);
  OrderlyExit();
}

// The date the store vouched for before the test: the test's records replace the
// checker's, so none of them may carry an earlier date for the next boot's check.
DateStamp g_known_good;

void ReadClockNoEarlierThanKnownGood() {
  ReadClockDateIntoStamp();
  ReadClockTimeIntoStamp();
  StampFields& now = ProgramState.Stamp;
  const DateStamp today{now.Day, now.Month, now.Year, 0, 0, 0, 0};
  if (KnownGoodDayNumber(g_known_good) <= KnownGoodDayNumber(today)) return;
  now.Day = g_known_good.Day;
  now.Month = g_known_good.Month;
  now.Year = g_known_good.Year;
}

// From here until the clock is set, however the program ends, the PC is put back as it
// was. The store first holds the test's own record, so that a cut from now on leaves a
// test the second stage and Recover know for this one; a write that fails stops the test
// with nothing renamed.
void StartWatchedTest() {
  if (!ArmTestRollback(MsdosSysFor(ProgramState.DosMajor))) {
    ShowStoreNotKept();
    OrderlyExit();
  }
  g_known_good = ReadTestRecord().Stamp;
  ReadClockNoEarlierThanKnownGood();
  ProgramState.StoredDayNumber = DayNumberOfStep(TestStep::Started);
  SaveDateStamp();
}

// A refusal after the watch began: everything back first, then the message, which says
// that nothing was replaced only when everything is back.
[[noreturn]] void StopWithNothingChanged(const BootFile& unsaved, NotSavedReason reason) {
  const bool all_back = PutBackBeforeTest();
  ShowBootFileNotSaved(unsaved, reason, all_back ? PutBackOutcome::AllBack : PutBackOutcome::NotAllBack);
  OrderlyExit();
}

// The rename runs through the command interpreter, which reports nothing, and a DOS that
// cannot rename in a full root may delete the file instead: the file's bytes are kept in
// DOS memory until the rename is seen done, and written back when it left neither name. A
// file that is not there is not renamed: the interpreter would only print its error.
void SaveAsCopy(const BootFile& file) {
  if (!FileExists(file.Name)) return;
  KeptFile kept;
  if (!KeepFileBytes(file.Name, kept)) StopWithNothingChanged(file, NotSavedReason::NoMemory);
  RunCommand(file.SaveTail);
  if (StandsAsCopy(file)) {
    ReleaseKeptFile(kept);
    return;
  }
  // A file that could not be written back is missed by the put-back, and the screen says so.
  NotSavedReason reason = NotSavedReason::NotRenamed;
  if (!FileExists(file.Name) && !FileExists(file.Copy) && WriteKeptFile(kept, file.Name))
    reason = NotSavedReason::WrittenBack;
  ReleaseKeptFile(kept);
  StopWithNothingChanged(file, reason);
}

// A replacement that cannot be written (a full disk) stops the program; its end puts the
// user's files back.
void WriteReplacement(const BootFile& file) {
  const uint16_t error = TryWriteLineFile(file.Name, *file.Replacement);
  if (error != 0) FailIo("writing", file.Name, error);
}

void ReplaceMsdosSys() {
  // Its copy stays plain, as DOS 7 needs none of the three attributes on it.
  if (FileExists(kMsdosBootFile.Name)) SetFileAttributes(kMsdosBootFile.Name, kAttrNormal);
  SaveAsCopy(kMsdosBootFile);
  WriteReplacement(kMsdosBootFile);
  SetFileAttributes(kMsdosBootFile.Name, kMsdosBootFile.Attributes);
}

// From the moment the clock may have been touched the second stage or Recover puts
// things back.
void MoveClockBeforeTheFirstPoint(const DateStamp&) {
  DisarmTestRollback();
  MoveClockBefore(kRolloverPoints[kFirstPoint]);
}

// The record the second stage sets the clock back from, written over the test's first
// one; the clock is set right after it.
void RecordDateAndTimeAndMoveClock() {
  ReadClockNoEarlierThanKnownGood();
  const StampFields& now = ProgramState.Stamp;
  const DateStamp stamp{now.Day, now.Month, now.Year, now.Hour, now.Minute, now.Second, 0};
  RecordClockMove(stamp, TestStep::ClockMoving, TestStep::ClockMoved, MoveClockBeforeTheFirstPoint);
}

}  // namespace

void RunMillenniumTest() {
  FillDesktop();
  ShowTestDisclaimer();
  if (WaitForKeyUpper("CE") == 'E') OrderlyExit();

  if (!EnterBootRootOfProgram()) OrderlyExit();
  RefuseLeftoverCopies();
  StartWatchedTest();
  SaveAsCopy(kAutoexecBootFile);
  SaveAsCopy(kConfigBootFile);
  WriteReplacement(kAutoexecBootFile);
  WriteReplacement(kConfigBootFile);

  IdentifyOperatingSystem();
  ReadDosVersion();
  if (ProgramState.DosMajor == 7) ReplaceMsdosSys();

  ShowTestProgress();
  RecordDateAndTimeAndMoveClock();
  SwitchClock("OFF");
  RestartMachine();
}
