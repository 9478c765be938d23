// Recover mode: put the boot files back from the .Y2K copies of a test that was
// interrupted before its second stage, and set the clock back.
#include "recover/recover.hpp"

#include "base/boot_files.hpp"
#include "base/program_state.hpp"
#include "checker/checker.hpp"
#include "millennium/millennium.hpp"
#include "platform/platform.hpp"
#include "screen/any_key.hpp"
#include "screen/clock.hpp"
#include "screen/colours.hpp"
#include "screen/cursor_at_end.hpp"
#include "screen/input_guard.hpp"
#include "screen/orderly_exit.hpp"
#include "screen/packed_text.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"
#include "screen/splash.hpp"
#include "screen/windows_guard.hpp"

namespace {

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
  WritePackedPlacedLines(kPackedRecoveryImpossible, kBlack, kLightGreen);  // recover_lines.hpp
  ProgramState.LastKey = WaitKey();
  SetCursorVisible(1);
  OrderlyExit();
}

// A drive that fails (not ready, write-protected) ends the run with its code; any other
// refusal is the caller's to weigh.
uint16_t RenameUnlessTheDriveFails(const char* from, const char* to) {
  const uint16_t error = TryRenameFile(from, to);
  if (error >= kErrorDevice) FailIo("renaming", from, error);
  return error;
}

// The names the user's own boot files were kept under, for the screen.
struct KeptAsideFiles {
  const char* Names[3];
  uint8_t Count;
};

// Where the test's own replacement (whole or cut short) or nothing stands, it makes way for
// the copy. Any other file there is the user's own, made after the test broke off: it is
// kept under its KeptAside name first. The renames are the program's own (int 21h 56h):
// they need no room on the disk, keep the attributes, and print nothing over the screen.
// True when the copy is back.
bool PutBack(const BootFile& file, KeptAsideFiles& kept) {
  if (MayRenameCopyBack(file)) {
    (void)TryDeleteFile(file.Name);
  } else if (FileExists(file.Name)) {
    if (RenameUnlessTheDriveFails(file.Name, file.KeptAside) != 0) return false;
    kept.Names[kept.Count++] = file.KeptAside;
  }
  return RenameUnlessTheDriveFails(file.Copy, file.Name) == 0;
}

// A boot file the user did not have gets no copy, but the test still wrote its
// replacement there; nothing of the user's is lost by removing it whole. A first part of
// it is left: without a copy beside it, it may be a file of the user's.
bool IsReplacementWithoutCopy(const BootFile& file) {
  return !CanOpen(file.Copy) && FileExists(file.Name) && HoldsWholeReplacement(file);
}
void RemoveReplacementWithoutCopy(const BootFile& file) {
  if (!IsReplacementWithoutCopy(file)) return;
  (void)TrySetFileAttributes(file.Name, kAttrNormal);
  (void)TryDeleteFile(file.Name);
}

// Each copy that stands is put back; the others' boot files are left as they are but for
// the test's own replacements. True when every copy that stood is back.
bool PutBackWhereCopied(const BootFile& file, KeptAsideFiles& kept_aside) {
  if (!CanOpen(file.Copy)) {
    RemoveReplacementWithoutCopy(file);
    return true;
  }
  return PutBack(file, kept_aside);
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
  if (!FileExists(kAutoexecBootFile.Name) || HoldsWholeReplacement(kAutoexecBootFile))
    return false;
  if (WhatTestMayHaveLeft(ReadTestRecord().Step) != TestLeft::Nothing) return false;
  const WorkFileState state = UnfinishedInstallation();
  if (state == WorkFileState::NotAnInstallation) return false;

  if (state == WorkFileState::Whole && TryDeleteFile(kAutoexecBootFile.Name) == 0 &&
      RenameUnlessTheDriveFails(kAutoexecWorkFile, kAutoexecBootFile.Name) == 0)
    return true;
  SetFileAttributes(kAutoexecWorkFile, kAttrNormal);
  (void)TryDeleteFile(kAutoexecWorkFile);
  return true;
}

}  // namespace

void RecoverBootFiles() {
  WindowsGuard();
  InputGuard();
  DrawSplash();
  DrawPackedWindow(kPackedRecoverFrame);  // recover_lines.hpp
  DosVersion version = QueryDosVersion();
  ProgramState.DosMajor = version.Major;
  ProgramState.DosMinor = version.Minor;
  const bool with_msdos = ProgramState.DosMajor == 7;
  const bool finished_installation = FinishUnfinishedInstallation();
  const bool something_to_put_back =
      CanOpen(kAutoexecBootFile.Copy) || CanOpen(kConfigBootFile.Copy) ||
      (with_msdos && CanOpen(kMsdosBootFile.Copy)) || IsReplacementWithoutCopy(kAutoexecBootFile) ||
      IsReplacementWithoutCopy(kConfigBootFile) ||
      (with_msdos && IsReplacementWithoutCopy(kMsdosBootFile));
  // A store torn by a cut in the test's first write would stop every later DateChk's load.
  (void)CutBackTornStore();
  if (!something_to_put_back) {
    if (!finished_installation) RecoveryImpossible();
    ClearScreenForDos();
    return;
  }

  WritePackedPlacedLines(kPackedRecovering, kBlack, kLightGreen);  // texts: recover_lines.hpp
  // Only a clock this test set, and nobody has put back since, is set back: the store may
  // hold the checker's day, an earlier test's record, or nothing readable at all.
  const TestRecord record = ReadTestRecord();
  if (WhatTestMayHaveLeft(record.Step) == TestLeft::FilesAndClock) {
    // The record only once both clock calls are done: a cut between them leaves the old
    // one, and the next run sets the clock again.
    SetClockBackFrom(record.Stamp);
    WriteLastRecord(record.Stamp, DayNumberOfStep(TestStep::ClockSetBack));
  } else if (record.Step == TestStep::Started) {
    // Broken off before the clock was moved: the test is over once its files are back.
    WriteLastRecord(record.Stamp, DayNumberOfStep(TestStep::ClockBack));
  }
  // MSDOS.SYS first: while the test's AUTOEXEC.BAT still stands, a power cut in the middle
  // of it leads to the second stage at the next boot, before Windows can start.
  bool all_back = true;
  KeptAsideFiles kept_aside{};
  if (with_msdos) {
    if (CanOpen(kMsdosBootFile.Copy)) {
      SetFileAttributes(kMsdosBootFile.Name, kAttrNormal);
      all_back = PutBack(kMsdosBootFile, kept_aside);
    } else {
      RemoveReplacementWithoutCopy(kMsdosBootFile);
    }
    // DOS 7 wants its start-up file read-only, hidden and system, also when a run cut
    // short by the power left it plain.
    if (FileExists(kMsdosBootFile.Name))
      SetFileAttributes(kMsdosBootFile.Name, kMsdosBootFile.Attributes);
  }
  // AUTOEXEC.BAT last: until its copy is back, a cut leaves a copy for the next Recover or
  // the test's AUTOEXEC.BAT for the second stage.
  all_back = PutBackWhereCopied(kConfigBootFile, kept_aside) && all_back;
  all_back = PutBackWhereCopied(kAutoexecBootFile, kept_aside) && all_back;
  if (!all_back) {
    ClearRegion(21, 6, 59, 18, kLightGreen);
    WritePackedPlacedLines(kPackedCopyNotPutBack, kBlack, kLightGreen);
    WaitForAnyKey();
  }
  if (kept_aside.Count != 0) {
    ClearRegion(21, 6, 59, 18, kLightGreen);
    WritePackedPlacedLines(kPackedNewerFilesKept, kBlack, kLightGreen);
    for (uint8_t i = 0; i < kept_aside.Count; ++i)
      WriteCentred(static_cast<uint8_t>(12 + i), kept_aside.Names[i], kRed, kLightGreen);
    WritePackedPlacedLines(kPackedNewerFilesKeptKey, kBlack, kLightGreen);
    WaitForAnyKey();
  }

  ClearScreenForDos();
}
