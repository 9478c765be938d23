// The millennium test's first half: save the boot files as .Y2K copies, put the
// replacements in their place, record the date and time, set the clock to the last second
// of 1999 and restart.
#include "checker/date_store.hpp"
#include "driver/modes.hpp"
#include "driver/program_state.hpp"
#include "driver/startup.hpp"
#include "millennium/boot_file_guard.hpp"
#include "millennium/boot_file_messages.hpp"
#include "millennium/test_screens.hpp"
#include "platform/platform.hpp"
#include "screen/clock.hpp"
#include "screen/keys.hpp"
#include "screen/primitives.hpp"

namespace {

constexpr const char kRenameAutoexec[] = "/c Ren Autoexec.Bat Autoexec.Y2K";
constexpr const char kRenameConfig[] = " /c Ren Config.Sys Config.Y2K";
constexpr const char kRenameMsdosSys[] = "/c Ren MsDos.Sys MsDos.Y2K";
constexpr uint8_t kSystemFileAttributes = kAttrReadOnly | kAttrHidden | kAttrSystem;

void ReadDosVersion() {
  DosVersion version = QueryDosVersion();
  ProgramState.DosMajor = version.Major;
  ProgramState.DosMinor = version.Minor;
}

// A copy from an earlier test may be the user's only copy: the renames would fail on it
// and the replacements would then overwrite the user's own file.
void RefuseLeftoverCopies() {
  ReadDosVersion();
  const char* leftover =
      FindLeftoverCopy(ProgramState.DosMajor == 7 ? WithMsdosSys::Yes : WithMsdosSys::No);
  if (leftover == nullptr) return;
  ShowLeftoverCopy(leftover);
  OrderlyExit();
}

void RenameBack(const BootFile& file) {
  if (StandsAsCopy(file)) {
    Text tail("/c ren ");
    tail.Append(file.Copy);
    tail.Append(' ');
    tail.Append(file.Name);
    tail.Append(" > NUL");
    RunCommand(tail.Chars());
  }
}

// The renames run through the command interpreter, which reports nothing; only what
// stands in the directory afterwards tells whether each file is safe as its copy. A file
// that is not there is not renamed: the interpreter would only print its error.
void SaveAutoexecAndConfig() {
  const bool had_autoexec = FileExists(kAutoexecBootFile.Name);
  const bool had_config = FileExists(kConfigBootFile.Name);
  if (had_autoexec) RunCommand(kRenameAutoexec);
  if (had_config) RunCommand(kRenameConfig);
  const BootFile* unsaved = nullptr;
  if (had_config && !StandsAsCopy(kConfigBootFile)) unsaved = &kConfigBootFile;
  if (had_autoexec && !StandsAsCopy(kAutoexecBootFile)) unsaved = &kAutoexecBootFile;
  if (unsaved == nullptr) return;
  if (had_autoexec) RenameBack(kAutoexecBootFile);
  if (had_config) RenameBack(kConfigBootFile);
  ShowBootFileNotSaved(*unsaved);
  OrderlyExit();
}

// A replacement that cannot be written (a full disk) would leave the machine to boot
// without the user's files: they are put back before the program stops.
void WriteReplacement(const BootFile& file) {
  const uint16_t error = TryWriteLineFile(file.Name, *file.Replacement);
  if (error == 0) return;
  (void)TryDeleteFile(file.Name);
  if (&file == &kMsdosBootFile) {
    RenameBack(kMsdosBootFile);
    SetFileAttributes(kMsDosSysName, kSystemFileAttributes);
  }
  PutBootFilesBack();
  FailIo("Write", error);
}

void ReplaceMsdosSys() {
  const AttributeResult before = GetFileAttributes(kMsDosSysName);
  if (before.Error == 0) {
    SetFileAttributes(kMsDosSysName, kAttrNormal);
    RunCommand(kRenameMsdosSys);
  }
  if (before.Error == 0 && !StandsAsCopy(kMsdosBootFile)) {
    // Put MSDOS.SYS back as it was, then the two files already replaced.
    RenameBack(kMsdosBootFile);
    SetFileAttributes(kMsDosSysName, before.Attributes);
    PutBootFilesBack();
    ShowBootFileNotSaved(kMsdosBootFile);
    OrderlyExit();
  }
  WriteReplacement(kMsdosBootFile);
  SetFileAttributes(kMsDosSysName, kSystemFileAttributes);
}

void RecordDateAndTime() {
  ReadClockDateIntoStamp();
  ReadClockTimeIntoStamp();
  SaveDateStamp();
}

}  // namespace

void RunMillenniumTest() {
  FillDesktop();
  ShowTestDisclaimer();
  if (WaitForKeyUpper("CE") == 'E') OrderlyExit();

  FindBootRoot();
  EnterDirectory(ProgramState.BootRoot.Chars());
  RefuseLeftoverCopies();
  SaveAutoexecAndConfig();
  WriteReplacement(kAutoexecBootFile);
  WriteReplacement(kConfigBootFile);

  IdentifyOperatingSystem();
  ReadDosVersion();
  if (ProgramState.DosMajor == 7) ReplaceMsdosSys();

  ShowTestProgress();
  RecordDateAndTime();
  WriteClockDate(1999, 12, 31);
  WriteClockTime(23, 59, 59, 0);
  SwitchClock("OFF");
  RestartMachine();
}
