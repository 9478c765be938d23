#include "millennium/boot_file_guard.hpp"

#include "base/program_state.hpp"
#include "base/run_command.hpp"
#include "platform/platform.hpp"

const char* FindLeftoverCopy(WithMsdosSys msdos) {
  if (FileExists(kAutoexecBootFile.Copy)) return kAutoexecBootFile.Copy;
  if (FileExists(kConfigBootFile.Copy)) return kConfigBootFile.Copy;
  if (msdos == WithMsdosSys::Yes && FileExists(kMsdosBootFile.Copy)) return kMsdosBootFile.Copy;
  return nullptr;
}

namespace {
// Kept in blocks of 512 bytes, each from a paragraph of its own.
constexpr uint16_t kKeptBlock = 512;
constexpr uint16_t kParagraphBytes = 16;
// The most a block of DOS memory holds: 65,535 paragraphs.
constexpr uint32_t kMostKept = 0xFFFFul * kParagraphBytes - kKeptBlock;
}  // namespace

bool KeepFileBytes(const char* name, KeptFile& kept) {
  kept.Segment = 0;
  kept.Length = 0;
  kept.Attributes = GetFileAttributes(name).Attributes;
  const FileResult opened = TryOpenFile(name, OpenMode::Read);
  if (opened.Error != 0) return false;
  const SeekResult end = TrySeekFile(opened.Handle, 0, SeekFrom::End);
  bool whole = end.Error == 0 && end.Position <= kMostKept &&
               TrySeekFile(opened.Handle, 0, SeekFrom::Start).Error == 0;
  if (whole) {
    kept.Segment = AllocateMemory(
        static_cast<uint16_t>((end.Position / kKeptBlock + 1) * (kKeptBlock / kParagraphBytes)));
    whole = kept.Segment != 0;
  }
  uint8_t block[kKeptBlock];
  while (whole) {
    const IoResult read = TryReadFile(opened.Handle, block, kKeptBlock);
    whole = read.Error == 0 && kept.Length + read.Count <= end.Position;
    if (!whole) break;
    StoreFarBytes(static_cast<uint16_t>(kept.Segment + kept.Length / kParagraphBytes), block,
                  read.Count);
    kept.Length += read.Count;
    if (read.Count < kKeptBlock) break;
  }
  (void)TryCloseFile(opened.Handle);
  whole = whole && kept.Length == end.Position;
  if (!whole) ReleaseKeptFile(kept);
  return whole;
}

bool WriteKeptFile(const KeptFile& kept, const char* name) {
  const FileResult created = TryCreateFile(name);
  if (created.Error != 0) return false;
  bool whole = true;
  uint8_t block[kKeptBlock];
  for (uint32_t done = 0; whole && done < kept.Length; done += kKeptBlock) {
    const uint16_t count =
        static_cast<uint16_t>(kept.Length - done < kKeptBlock ? kept.Length - done : kKeptBlock);
    LoadFarBytes(static_cast<uint16_t>(kept.Segment + done / kParagraphBytes), block, count);
    const IoResult written = TryWriteFile(created.Handle, block, count);
    whole = written.Error == 0 && written.Count == count;
  }
  whole = TryCloseFile(created.Handle) == 0 && whole;
  return whole && TrySetFileAttributes(name, kept.Attributes) == 0;
}

void ReleaseKeptFile(KeptFile& kept) {
  if (kept.Segment != 0) FreeMemory(kept.Segment);
  kept.Segment = 0;
}

bool StandsAsCopy(const BootFile& file) {
  return !FileExists(file.Name) && FileExists(file.Copy);
}

bool HasVerifiedCopy(const BootFile& file) {
  const FileResult opened = TryOpenFile(file.Copy, OpenMode::Read);
  if (opened.Error != 0) return false;
  uint8_t buffer[512];
  IoResult read;
  do {
    read = TryReadFile(opened.Handle, buffer, sizeof buffer);
  } while (read.Error == 0 && read.Count != 0);
  const uint16_t closed = TryCloseFile(opened.Handle);
  return read.Error == 0 && closed == 0;
}

bool HoldsWholeReplacement(const BootFile& file) {
  return FileHoldsLines(file.Name, *file.Replacement, LineMatch::WholeFile);
}

namespace {
// A first part of the replacement that ends where one of the writer's writes ended.
bool HoldsTornReplacement(const BootFile& file) {
  const FileResult opened = TryOpenFile(file.Name, OpenMode::Read);
  if (opened.Error != 0) return false;
  const SeekResult end = TrySeekFile(opened.Handle, 0, SeekFrom::End);
  (void)TryCloseFile(opened.Handle);
  if (end.Error != 0 || end.Position % kLineFileWriteBytes != 0) return false;
  return FileHoldsLines(file.Name, *file.Replacement, LineMatch::WholeOrCutShort);
}
}  // namespace

bool HoldsTestReplacement(const BootFile& file) {
  if (HoldsWholeReplacement(file)) return true;
  return HoldsTornReplacement(file) && HasVerifiedCopy(file);
}

bool MayRenameCopyBack(const BootFile& file) {
  if (!HasVerifiedCopy(file)) return false;
  return !FileExists(file.Name) ||
         FileHoldsLines(file.Name, *file.Replacement, LineMatch::WholeOrCutShort);
}

bool MayDeleteBootFile(const BootFile& file) {
  return HasVerifiedCopy(file) || HoldsWholeReplacement(file);
}

namespace {
// A command with nothing to act on would only print its complaint over the screen.
bool ShouldDelete(const BootFile& file) {
  return FileExists(file.Name) && MayDeleteBootFile(file);
}
void PutBack(const BootFile& file) {
  const bool rename = FileExists(file.Copy);
  if (ShouldDelete(file)) RunCommand(file.DeleteTail);
  if (rename) RunCommand(file.RenameBackTail);
}
}  // namespace

void PutBootFilesBack() {
  // CONFIG.SYS first: as long as the test's AUTOEXEC.BAT stands, a power cut brings this
  // stage back at the next boot, and once it is gone its copy leads the user to Recover.
  PutBack(kConfigBootFile);
  PutBack(kAutoexecBootFile);
}

void PutMsdosSysBack() {
  // Without its copy, a user's MSDOS.SYS is the only start-up file DOS 7 has.
  const bool delete_msdos = ShouldDelete(kMsdosBootFile);
  const bool rename_msdos = FileExists(kMsdosBootFile.Copy);
  if (delete_msdos || rename_msdos) {
    SetFileAttributes(kMsdosBootFile.Name, kAttrNormal);
    if (delete_msdos) RunCommand(kMsdosBootFile.DeleteTail);
    if (rename_msdos) RunCommand(kMsdosBootFile.RenameBackTail);
  }
  // Also after a run cut short between the rename and this, which left it plain.
  if (FileExists(kMsdosBootFile.Name))
    SetFileAttributes(kMsdosBootFile.Name, kMsdosBootFile.Attributes);
}
