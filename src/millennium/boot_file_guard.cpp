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
// Read and written in blocks of 512 bytes, each kept from a paragraph of its own.
constexpr uint16_t kKeptBlock = 512;
constexpr uint16_t kParagraphBytes = 16;
constexpr uint16_t kMostKept = 0xFFFF - kKeptBlock;
}  // namespace

bool KeepFileBytes(const char* name, KeptFile& kept) {
  kept = KeptFile{0, 0};
  const FileResult opened = TryOpenFile(name, OpenMode::Read);
  if (opened.Error != 0) return false;
  // A seek that fails leaves a length the bytes read never match.
  const uint32_t end = TrySeekFile(opened.Handle, 0, SeekFrom::End).Position;
  (void)TrySeekFile(opened.Handle, 0, SeekFrom::Start);
  const uint16_t length = end > kMostKept ? 0 : static_cast<uint16_t>(end);
  if (end == length) kept.Segment = AllocateMemory(length / kParagraphBytes + 1);
  bool whole = kept.Segment != 0;
  uint8_t block[kKeptBlock];
  for (uint16_t count = kKeptBlock; whole && count == kKeptBlock;) {
    const IoResult read = TryReadFile(opened.Handle, block, kKeptBlock);
    count = read.Count;
    whole = read.Error == 0 && count <= length - kept.Length;
    if (whole) StoreFarBytes(kept.Segment + kept.Length / kParagraphBytes, block, count);
    kept.Length = static_cast<uint16_t>(kept.Length + count);
  }
  (void)TryCloseFile(opened.Handle);
  if (whole && kept.Length == length) return true;
  ReleaseKeptFile(kept);
  return false;
}

bool WriteKeptFile(const KeptFile& kept, const char* name) {
  const FileResult created = TryCreateFile(name);
  if (created.Error != 0) return false;
  bool whole = true;
  uint8_t block[kKeptBlock];
  for (uint16_t done = 0; whole && done < kept.Length; done = static_cast<uint16_t>(done + kKeptBlock)) {
    const uint16_t rest = static_cast<uint16_t>(kept.Length - done);
    const uint16_t count = rest < kKeptBlock ? rest : kKeptBlock;
    LoadFarBytes(kept.Segment + done / kParagraphBytes, block, count);
    const IoResult written = TryWriteFile(created.Handle, block, count);
    whole = written.Error == 0 && written.Count == count;
  }
  return TryCloseFile(created.Handle) == 0 && whole;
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
