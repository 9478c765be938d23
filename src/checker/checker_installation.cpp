#include "checker/checker_installation.hpp"

#include "checker/autoexec_prefix.hpp"
#include "checker/date_store.hpp"
#include "driver/modes.hpp"
#include "driver/program_state.hpp"
#include "millennium/any_key.hpp"
#include "millennium/boot_file_messages.hpp"
#include "platform/platform.hpp"
#include "screen/colours.hpp"
#include "screen/keys.hpp"
#include "screen/primitives.hpp"

namespace {
void RecordInstallationDay() {
  EnsureDateStore();
  ReadClockDateIntoStamp();
  SaveDateStamp();
}
}  // namespace

void ShowInstallingNotice() {
  DrawFramedWindow(20, 8, 60, 16, kYellow, kRed);
  WriteCentred(12, "Installing Date Checker - Please Wait", kYellow, kRed);
}

void ShowInstallComplete() {
  DrawFramedWindow(10, 6, 70, 18, kYellow, kRed);
  WriteCentred(8, "Installation Complete - Press A Key", kYellow, kRed);
  WriteCentred(10, "Note - Your Computer Needs To", kYellow, kRed);
  WriteCentred(11, "Re-Boot For Changes To Take Place", kYellow, kRed);
  WriteCentred(13, "Do You Want Me To Do That For You (Y/N)?", kYellow, kRed);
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
    ShowLeftoverCopy("AUTOEXEC.Y2K");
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
