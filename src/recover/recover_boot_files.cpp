// Recover mode: put the boot files back from the .Y2K copies of a test that was
// interrupted before its second stage, and set the clock back.
#include "checker/autoexec_prefix.hpp"
#include "driver/modes.hpp"
#include "driver/program_state.hpp"
#include "driver/startup.hpp"
#include "millennium/any_key.hpp"
#include "millennium/boot_file_guard.hpp"
#include "millennium/boot_files.hpp"
#include "millennium/clock_restore.hpp"
#include "millennium/file_bytes.hpp"
#include "millennium/test_record.hpp"
#include "platform/platform.hpp"
#include "screen/clock.hpp"
#include "screen/cursor_at_end.hpp"
#include "screen/primitives.hpp"

namespace {

struct Backup {
  const char* Copy;
  const char* Name;
  const char* CopyBackTail;
  const char* DeleteCopyTail;
  const BootFile* File;
};
const Backup kAutoexecBackup = {"AutoExec.Y2K", "AUTOEXEC.BAT",
                                "/c copy autoexec.y2k autoexec.bat > nul", "/c del autoexec.y2k",
                                &kAutoexecBootFile};
const Backup kConfigBackup = {"Config.Y2K", "CONFIG.SYS", "/c copy config.y2k config.sys > nul",
                              "/c del config.y2k", &kConfigBootFile};
const Backup kMsdosBackup = {"MsDos.Y2K", "MSDOS.SYS", "/c Copy MsDos.y2k MsDos.Sys > Nul",
                             "/c del msdos.y2k", &kMsdosBootFile};
constexpr uint8_t kSystemFileAttributes = kAttrReadOnly | kAttrHidden | kAttrSystem;

bool CanOpen(const char* name) {
  FileResult opened = TryOpenFile(name, OpenMode::Read);
  if (opened.Error != 0) return false;
  CloseFile(opened.Handle);
  return true;
}

[[noreturn]] void RecoveryImpossible() {
  SwitchClock("ON");
  SetCursorVisible(0);
  ShowCursorWhenProgramEnds();
  WriteCentred(12, "Recovery Impossible - Press A Key", 0, 10);
  ProgramState.LastKey = WaitKey();
  SetCursorVisible(1);
  OrderlyExit();
}

// Where the test's own replacement (whole or cut short) or nothing stands, the backup is
// renamed back as the second stage does: that needs no room on the disk, and COPY of DOS
// 6.2 and later would ask unseen, behind "> nul", before overwriting. Otherwise the backup
// is copied over what stands there, and deleted only once the boot file holds its bytes (a
// read-only file or a full disk makes the copy fail, and the command reports nothing).
// True when it is back.
bool PutBack(const Backup& backup) {
  const BootFile& file = *backup.File;
  if (MayRenameCopyBack(file)) {
    (void)TryDeleteFile(backup.Name);
    RunCommand(file.RenameBackTail);
    return FileExists(backup.Name) && !FileExists(backup.Copy);
  }
  RunCommand(backup.CopyBackTail);
  if (!FilesHoldSameBytes(backup.Copy, backup.Name)) return false;
  RunCommand(backup.DeleteCopyTail);
  return true;
}

// A boot file the user did not have gets no copy, but the test still wrote its
// replacement there; nothing of the user's is lost by removing it whole. A first part of
// it is left: without a copy beside it, it may be a file of the user's.
bool IsReplacementWithoutCopy(const Backup& backup) {
  return !CanOpen(backup.Copy) && FileExists(backup.Name) && HoldsWholeReplacement(*backup.File);
}
void RemoveReplacementWithoutCopy(const Backup& backup) {
  if (!IsReplacementWithoutCopy(backup)) return;
  (void)TrySetFileAttributes(backup.Name, kAttrNormal);
  (void)TryDeleteFile(backup.Name);
}

// Each copy that stands is put back; the others' boot files are left as they are but for
// the test's own replacements. True when every copy that stood is back.
bool PutBackWhereCopied(const Backup& backup) {
  if (!CanOpen(backup.Copy)) {
    RemoveReplacementWithoutCopy(backup);
    return true;
  }
  return PutBack(backup);
}

// The test writes its first record before it renames anything and keeps one of its own
// there until the second stage has put the clock back.
bool TestMayBeInFlight() {
  const TestStep step = ReadTestRecord().Step;
  return step == TestStep::Started || step == TestStep::ClockMoved ||
         step == TestStep::Unreadable;
}

// The installation's work file bears the name of the test's backup of AUTOEXEC.BAT. Beside
// the test's whole replacement, or while the store says a test is under way (neither the
// test nor the installation starts beside an AutoExec.Y2K, and the installation writes
// its own record first), it can only be that backup, whatever it holds (the checker's
// lines too). Otherwise one that holds what the installation writes from the AUTOEXEC.BAT
// beside it is its unfinished work: whole, it takes AUTOEXEC.BAT's place as the
// installation meant (which is also what putting a backup of the same bytes back would
// do); cut short, it is removed, since AUTOEXEC.BAT still holds every byte of it but the
// checker's lines. True when a work file was dealt with.
bool FinishUnfinishedInstallation() {
  if (!FileExists(kAutoexecBackup.Name) || HoldsWholeReplacement(kAutoexecBootFile)) return false;
  if (TestMayBeInFlight()) return false;
  const WorkFileState state = UnfinishedInstallation();
  if (state == WorkFileState::NotAnInstallation) return false;

  if (state == WorkFileState::Whole && TryDeleteFile(kAutoexecBackup.Name) == 0) {
    ProgramState.ComSpecPath = ReadEnvironment("ComSpec");
    RunCommand(kAutoexecBootFile.RenameBackTail);
    if (FileExists(kAutoexecBackup.Name)) return true;
  }
  SetFileAttributes(kAutoexecWorkFile, kAttrNormal);
  (void)TryDeleteFile(kAutoexecWorkFile);
  return true;
}

}  // namespace

void RecoverBootFiles() {
  WindowsGuard();
  DrawSplash();
  DrawFramedWindow(20, 5, 60, 19, 0, 10);
  DosVersion version = QueryDosVersion();
  ProgramState.DosMajor = version.Major;
  ProgramState.DosMinor = version.Minor;
  const bool with_msdos = ProgramState.DosMajor == 7;
  const bool finished_installation = FinishUnfinishedInstallation();
  const bool something_to_put_back =
      CanOpen(kAutoexecBackup.Copy) || CanOpen(kConfigBackup.Copy) ||
      (with_msdos && CanOpen(kMsdosBackup.Copy)) || IsReplacementWithoutCopy(kAutoexecBackup) ||
      IsReplacementWithoutCopy(kConfigBackup) ||
      (with_msdos && IsReplacementWithoutCopy(kMsdosBackup));
  if (!something_to_put_back) {
    if (!finished_installation) RecoveryImpossible();
    ClearScreenForDos();
    return;
  }

  WriteCentred(12, "Recovering System Files - Please Wait", 0, 10);
  // Only a clock this test set, and nobody has put back since, is set back: the store may
  // hold the checker's day, an earlier test's record, or nothing readable at all.
  const TestRecord record = ReadTestRecord();
  if (record.Step == TestStep::ClockMoved) {
    const uint16_t error = TrySaveTestRecord(TestStep::ClockBack, record.Stamp, SetClockBackFrom);
    if (error != 0) FailIo("Write DATETIME.Y2K", error);
  } else if (record.Step == TestStep::Started) {
    // Broken off before the clock was moved: the test is over once its files are back.
    const uint16_t error = TrySaveTestRecord(TestStep::ClockBack, record.Stamp);
    if (error != 0) FailIo("Write DATETIME.Y2K", error);
  }
  ProgramState.ComSpecPath = ReadEnvironment("ComSpec");

  // MSDOS.SYS first: while the test's AUTOEXEC.BAT still stands, a power cut in the middle
  // of it leads to the second stage at the next boot, before Windows can start.
  bool all_back = true;
  if (with_msdos) {
    if (CanOpen(kMsdosBackup.Copy)) {
      SetFileAttributes(kMsDosSysName, kAttrNormal);
      all_back = PutBack(kMsdosBackup);
    } else {
      RemoveReplacementWithoutCopy(kMsdosBackup);
    }
    // DOS 7 wants its start-up file read-only, hidden and system, also when a run cut
    // short by the power left it plain.
    if (FileExists(kMsDosSysName)) SetFileAttributes(kMsDosSysName, kSystemFileAttributes);
  }
  // AUTOEXEC.BAT last: until its copy is back, a cut leaves a copy for the next Recover or
  // the test's AUTOEXEC.BAT for the second stage.
  all_back = PutBackWhereCopied(kConfigBackup) && all_back;
  all_back = PutBackWhereCopied(kAutoexecBackup) && all_back;
  if (!all_back) {
    ClearRegion(21, 6, 59, 18, 10);
    WriteCentred(12, "A Copy Could Not Be Put Back", 0, 10);
    WriteCentred(14, "It Is Kept - Press A Key", 0, 10);
    WaitForAnyKey();
  }

  ClearScreenForDos();
}
