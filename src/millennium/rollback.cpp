#include "millennium/rollback.hpp"

#include "base/count_of.hpp"
#include "checker/checker.hpp"
#include "platform/platform.hpp"
#include "screen/colours.hpp"

namespace {

constexpr const char kNothingChanged[] = "The test was broken off - nothing was changed.";
constexpr const char kRunRecover[] =
    "The test was broken off - not all could be put back: run  KARDOLEN Recover";

struct FileBefore {
  bool Existed;
  uint8_t Attributes;
};

const BootFile* const kFiles[] = {&kAutoexecBootFile, &kConfigBootFile, &kMsdosBootFile};

struct RollbackState {
  bool Armed;
  bool WithMsdos;
  FileBefore Files[CountOf(kFiles)];  // as kFiles
  SavedStore Store;
};
RollbackState g_rollback;

ExitLink g_rollback_at_end;
ExitLink g_not_all_back_at_end;

FileBefore Note(const char* name) {
  const AttributeResult found = GetFileAttributes(name);
  return FileBefore{found.Error == 0, found.Attributes};
}

bool PutFileBack(const BootFile& file, const FileBefore& before) {
  if (FileExists(file.Copy)) {
    // The copy is this run's own rename of the user's file; what stands in its place is the
    // test's replacement, whole or torn.
    if (FileExists(file.Name) && HasVerifiedCopy(file)) {
      (void)TrySetFileAttributes(file.Name, kAttrNormal);
      (void)TryDeleteFile(file.Name);
    }
    (void)TryRenameFile(file.Copy, file.Name);
  } else if (!before.Existed && FileExists(file.Name)) {
    (void)TrySetFileAttributes(file.Name, kAttrNormal);
    (void)TryDeleteFile(file.Name);
  }
  const AttributeResult now = GetFileAttributes(file.Name);
  if (before.Existed && now.Error == 0 && now.Attributes != before.Attributes)
    (void)TrySetFileAttributes(file.Name, before.Attributes);
  const AttributeResult after = GetFileAttributes(file.Name);
  return (after.Error == 0) == before.Existed &&
         (!before.Existed || after.Attributes == before.Attributes) && !FileExists(file.Copy);
}

// MSDOS.SYS first and AUTOEXEC.BAT last, as the second stage goes: what is left half done
// then still boots into DOS.
bool PutBootFilesAndStoreBack() {
  bool all_back = true;
  for (int i = CountOf(kFiles) - 1; i >= 0; --i) {
    if (kFiles[i] == &kMsdosBootFile && !g_rollback.WithMsdos) continue;
    all_back = PutFileBack(*kFiles[i], g_rollback.Files[i]) && all_back;
  }
  // While a file is still the test's, its record stays: the second stage and Recover know
  // the test by it, and its date is no earlier than the one it replaced.
  return all_back && TryPutStoreBack(g_rollback.Store);
}

// The line goes where the console now stands: DOS may have put its "^C" there itself.
void WriteEndLine(const char* line) {
  InitConsole();
  SetForeground(kLightGrey);
  SetBackground(kBlack);
  WriteString(line);
  WriteLineEnd();
}

// The end-of-program action: the program ends before the restart without having put
// things back itself, so it was broken off. Once disarmed it only passes on.
void RollBackAtEnd() {
  if (!LeaveAtEnd(g_rollback_at_end) || !g_rollback.Armed) return;
  g_rollback.Armed = false;
  const bool all_back = PutBootFilesAndStoreBack();
  WriteEndLine(all_back ? kNothingChanged : kRunRecover);
}

// After a way out the user chose or the program refused on, what could not be put back is
// said once the screen is given back to DOS.
void SayNotAllBackAtEnd() {
  if (LeaveAtEnd(g_not_all_back_at_end)) WriteEndLine(kRunRecover);
}

void Disarm() {
  g_rollback.Armed = false;
  Unlink(g_rollback_at_end);
}

}  // namespace

bool ArmTestRollback(WithMsdosSys msdos) {
  if (g_rollback.Armed) return true;
  if (!TryKeepStore(g_rollback.Store)) return false;
  g_rollback.WithMsdos = msdos == WithMsdosSys::Yes;
  for (uint8_t i = 0; i < CountOf(kFiles); ++i) g_rollback.Files[i] = Note(kFiles[i]->Name);
  g_rollback.Armed = true;
  Link(g_rollback_at_end, RollBackAtEnd);
  return true;
}

bool PutBackBeforeTest() {
  if (!g_rollback.Armed) return true;
  Disarm();
  if (PutBootFilesAndStoreBack()) return true;
  Link(g_not_all_back_at_end, SayNotAllBackAtEnd);
  return false;
}

void DisarmTestRollback() { Disarm(); }

void ResetTestRollback() {
  g_rollback.Armed = false;
  g_rollback_at_end.State = g_not_all_back_at_end.State = ExitLinkState::Out;
}
