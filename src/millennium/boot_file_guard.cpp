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

bool MayDeleteBootFile(const BootFile& file) {
  return FileExists(file.Copy) ||
         FileHoldsLines(file.Name, *file.Replacement, LineMatch::WholeFile);
}

void PutBootFilesBack() {
  // Decide both before deleting either: the order of the commands stays as it always was.
  const bool delete_autoexec = MayDeleteBootFile(kAutoexecBootFile);
  const bool delete_config = MayDeleteBootFile(kConfigBootFile);
  if (delete_autoexec) RunCommand(kAutoexecBootFile.DeleteTail);
  if (delete_config) RunCommand(kConfigBootFile.DeleteTail);
  RunCommand(kAutoexecBootFile.RenameBackTail);
  RunCommand(kConfigBootFile.RenameBackTail);
}

void PutMsdosSysBack() {
  // Without its copy, a user's MSDOS.SYS is the only start-up file DOS 7 has.
  if (!MayDeleteBootFile(kMsdosBootFile)) return;
  SetFileAttributes(kMsDosSysName, kAttrNormal);
  RunCommand(kMsdosBootFile.DeleteTail);
  RunCommand(kMsdosBootFile.RenameBackTail);
  SetFileAttributes(kMsDosSysName, kAttrReadOnly | kAttrHidden | kAttrSystem);
}
