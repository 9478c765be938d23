#include "millennium/boot_file_guard.hpp"

#include "driver/program_state.hpp"
#include "driver/startup.hpp"
#include "platform/platform.hpp"

const char* FindLeftoverCopy(WithMsdosSys msdos) {
  if (FileExists(kAutoexecBootFile.Copy)) return kAutoexecBootFile.Copy;
  if (FileExists(kConfigBootFile.Copy)) return kConfigBootFile.Copy;
  if (msdos == WithMsdosSys::Yes && FileExists(kMsdosBootFile.Copy)) return kMsdosBootFile.Copy;
  return nullptr;
}

bool StandsAsCopy(const BootFile& file) {
  return !FileExists(file.Name) && FileExists(file.Copy);
}

bool HoldsTestReplacement(const BootFile& file) {
  return FileHoldsLines(file.Name, *file.Replacement, LineMatch::WholeOrCutShort);
}

bool MayDeleteBootFile(const BootFile& file) {
  return FileExists(file.Copy) || HoldsTestReplacement(file);
}

namespace {
// A command with nothing to act on would only print its complaint over the screen.
bool ShouldDelete(const BootFile& file) {
  return FileExists(file.Name) && MayDeleteBootFile(file);
}
}  // namespace

void PutBootFilesBack() {
  // Decide both before deleting either: the order of the commands stays as it always was.
  const bool delete_autoexec = ShouldDelete(kAutoexecBootFile);
  const bool delete_config = ShouldDelete(kConfigBootFile);
  const bool rename_autoexec = FileExists(kAutoexecBootFile.Copy);
  const bool rename_config = FileExists(kConfigBootFile.Copy);
  if (delete_autoexec) RunCommand(kAutoexecBootFile.DeleteTail);
  if (delete_config) RunCommand(kConfigBootFile.DeleteTail);
  if (rename_autoexec) RunCommand(kAutoexecBootFile.RenameBackTail);
  if (rename_config) RunCommand(kConfigBootFile.RenameBackTail);
}

void PutMsdosSysBack() {
  // Without its copy, a user's MSDOS.SYS is the only start-up file DOS 7 has.
  const bool delete_msdos = ShouldDelete(kMsdosBootFile);
  const bool rename_msdos = FileExists(kMsdosBootFile.Copy);
  if (delete_msdos || rename_msdos) {
    SetFileAttributes(kMsDosSysName, kAttrNormal);
    if (delete_msdos) RunCommand(kMsdosBootFile.DeleteTail);
    if (rename_msdos) RunCommand(kMsdosBootFile.RenameBackTail);
  }
  // Also after a run cut short between the rename and this, which left it plain.
  if (FileExists(kMsDosSysName))
    SetFileAttributes(kMsDosSysName, kAttrReadOnly | kAttrHidden | kAttrSystem);
}
