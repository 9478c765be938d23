#include "millennium/test_rollback.hpp"

#include "base/count_of.hpp"
#include "checker/checker.hpp"
#include "platform/platform.hpp"
#include "screen/colours.hpp"

namespace {

constexpr const char kNothingChanged[] = "The test was broken off - nothing was changed.";
constexpr const char kRunRecover[] =
    "The test was broken off - not all could be put back: run  KARDOLEN Recover";

// Long enough for the records of any store the program writes.
constexpr uint16_t kStoreBytesKept = 512;

struct FileBefore {
  bool Existed;
  uint8_t Attributes;
};

enum class StoreBefore : uint8_t { Absent, Kept, LeftAlone };

const BootFile* const kFiles[] = {&kAutoexecBootFile, &kConfigBootFile, &kMsdosBootFile};

struct RollbackState {
  bool Armed;
  bool WithMsdos;
  FileBefore Files[CountOf(kFiles)];  // as kFiles
  StoreBefore Store;
  uint8_t StoreAttributes;
  uint16_t StoreLength;
  uint8_t StoreBytes[kStoreBytesKept];
};
RollbackState g_rollback;

ExitLink g_rollback_at_end;
ExitLink g_not_all_back_at_end;

FileBefore Note(const char* name) {
  const AttributeResult found = GetFileAttributes(name);
  return FileBefore{found.Error == 0, found.Attributes};
}

// A store that is there but cannot be read (a directory of that name) is never touched:
// the test's first write to it fails before anything else has changed.
bool NoteStore() {
  const AttributeResult found = GetFileAttributes(kDateStoreFileName);
  g_rollback.Store = StoreBefore::Absent;
  g_rollback.StoreLength = 0;
  if (found.Error != 0) return true;
  g_rollback.StoreAttributes = found.Attributes;
  g_rollback.Store = StoreBefore::LeftAlone;
  const FileResult opened = TryOpenFile(kDateStoreFileName, OpenMode::Read);
  if (opened.Error != 0) return true;
  uint16_t length = 0;
  bool fits = true;
  for (;;) {
    if (length == kStoreBytesKept) {
      uint8_t spare;
      const IoResult more = TryReadFile(opened.Handle, &spare, 1);
      fits = more.Error == 0 && more.Count == 0;
      break;
    }
    const IoResult read = TryReadFile(opened.Handle, g_rollback.StoreBytes + length,
                                      static_cast<uint16_t>(kStoreBytesKept - length));
    if (read.Error != 0) {
      fits = false;
      break;
    }
    if (read.Count == 0) break;
    length = static_cast<uint16_t>(length + read.Count);
  }
  (void)TryCloseFile(opened.Handle);
  if (!fits) return false;
  g_rollback.Store = StoreBefore::Kept;
  g_rollback.StoreLength = length;
  return true;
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

bool PutStoreBack() {
  switch (g_rollback.Store) {
    case StoreBefore::LeftAlone:
      return true;
    case StoreBefore::Absent:
      if (!FileExists(kDateStoreFileName)) return true;
      (void)TrySetFileAttributes(kDateStoreFileName, kAttrNormal);
      return TryDeleteFile(kDateStoreFileName) == 0;
    case StoreBefore::Kept:
      break;
  }
  (void)TrySetFileAttributes(kDateStoreFileName, kAttrNormal);
  const FileResult created = TryCreateFile(kDateStoreFileName);
  if (created.Error != 0) return false;
  const IoResult written = TryWriteFile(created.Handle, g_rollback.StoreBytes, g_rollback.StoreLength);
  const uint16_t closed = TryCloseFile(created.Handle);
  const uint16_t protect = TrySetFileAttributes(kDateStoreFileName, g_rollback.StoreAttributes);
  return written.Error == 0 && written.Count == g_rollback.StoreLength && closed == 0 &&
         protect == 0;
}

// MSDOS.SYS first and AUTOEXEC.BAT last, as the second stage goes: what is left half done
// then still boots into DOS.
bool PutEverythingBack() {
  bool all_back = true;
  for (int i = 2; i >= 0; --i) {
    if (i == 2 && !g_rollback.WithMsdos) continue;
    all_back = PutFileBack(*kFiles[i], g_rollback.Files[i]) && all_back;
  }
  // While a file is still the test's, its record stays: the second stage and Recover know
  // the test by it, and its date is no earlier than the one it replaced.
  return all_back && PutStoreBack();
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
  const bool all_back = PutEverythingBack();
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
  if (!NoteStore()) return false;
  g_rollback.WithMsdos = msdos == WithMsdosSys::Yes;
  for (uint8_t i = 0; i < CountOf(kFiles); ++i) g_rollback.Files[i] = Note(kFiles[i]->Name);
  g_rollback.Armed = true;
  Link(g_rollback_at_end, RollBackAtEnd);
  return true;
}

bool PutBackBeforeTest() {
  if (!g_rollback.Armed) return true;
  Disarm();
  if (PutEverythingBack()) return true;
  Link(g_not_all_back_at_end, SayNotAllBackAtEnd);
  return false;
}

void DisarmTestRollback() { Disarm(); }

void ResetTestRollback() {
  g_rollback.Armed = false;
  g_rollback_at_end.State = g_not_all_back_at_end.State = ExitLinkState::Out;
}
