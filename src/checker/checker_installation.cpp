#include "checker/checker_installation.hpp"

#include "base/program_state.hpp"
#include "checker/autoexec_prefix.hpp"
#include "checker/checker.hpp"
#include "platform/platform.hpp"
#include "screen/any_key.hpp"
#include "screen/boot_file_messages.hpp"
#include "screen/colours.hpp"
#include "screen/keys.hpp"
#include "screen/packed_text.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"

namespace {

// A store this installation makes and cannot write (a full disk) is removed again when the
// program ends there, rather than left empty.
ExitLink g_new_store_at_end;
void RemoveUnwrittenStore() {
  if (!LeaveAtEnd(g_new_store_at_end)) return;
  (void)TrySetFileAttributes(kDateStoreFileName, kAttrNormal);
  (void)TryDeleteFile(kDateStoreFileName);
}

// The store is never moved back: a record of a later day than the clock's stays (the clock
// may be the one that fell back; a record that is no date at all is the date check's to
// pass over). Otherwise the record is today's, 00:00:00, day number 0, as the interactive
// mode's ProgramState stands.
void RecordInstallationDay() {
  const bool made_here = !FileExists(kDateStoreFileName);
  if (made_here) {
    Link(g_new_store_at_end, RemoveUnwrittenStore);
  } else {
    (void)CutBackTornStore();
    LoadDateStamp();
  }
  StampFields& stamp = ProgramState.Stamp;
  const uint32_t stored = static_cast<uint32_t>(stamp.Year) << 16 | stamp.Month << 8 | stamp.Day;
  const ClockDate today = ReadClockDateIntoStamp();
  if (stored > (static_cast<uint32_t>(today.Year) << 16 | today.Month << 8 | today.Day)) return;
  stamp.Hour = stamp.Minute = stamp.Second = 0;
  ProgramState.StoredDayNumber = 0;
  EnsureDateStore();
  SaveDateStamp();
  if (made_here) Unlink(g_new_store_at_end);
}

}  // namespace

void ShowInstallingNotice() {
  DrawPackedWindow(kPackedInstallingWindow);  // texts: checker_installation_lines.hpp
}

void ShowInstallComplete() {
  DrawPackedWindow(kPackedInstallCompleteWindow);
  if (WaitForKeyUpper("YN") == 'N') return;
  SetFileAttributes(kProgramFileName, kAttrHidden);
  SetCursorVisible(0);
  RestartMachine();
}

void InstallChecker() {
  SetCursorVisible(0);
  // Refuse before the stamp is written: nothing may change while a test's backup of
  // AUTOEXEC.BAT is waiting to be put back.
  if (FileExists(kAutoexecWorkFile)) {
    ShowLeftoverCopy(kAutoexecBootFile.Copy);
    return;
  }
  if (RefuseReadOnlyAutoexec()) return;
  ShowInstallingNotice();
  RecordInstallationDay();
  if (PrefixAutoexec(MayCreate::AfterAsking) != InstallOutcome::Installed) return;
  PauseMs(3000);
  ShowInstallComplete();
  WaitForAnyKey();
  SetFileAttributes(kProgramFileName, kAttrHidden);
  SetCursorVisible(0);
}
