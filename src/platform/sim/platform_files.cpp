// DOS file operations on the simulated drives: handles, attributes, the faults, and the
// write counting that lets a test cut the power in the middle of any write.
#include <algorithm>

#include "platform/common/internal.hpp"
#include "platform/sim/machine.hpp"

using sim::Machine;

namespace {

constexpr size_t kMaxOpenFiles = 15;  // FILES=20 less the five standard handles
constexpr FileHandle kFirstFreeHandle = 5;  // after the five standard handles
// The bits a program may set: DOS refuses the directory and volume bits.
constexpr uint8_t kSettableAttributes = kAttrReadOnlyHiddenSystem | kAttrArchive;

// A create empties a file that is already there, so one carrying read-only, hidden or system is
// refused instead of being truncated.
constexpr uint8_t kRefusesCreate = kAttrReadOnlyHiddenSystem;

// Gives the lowest number not in use, so a closed handle is the first to be reused: with 5 and 7
// open the answer is 6. The loop has no upper bound of its own; callers check kMaxOpenFiles first.
FileHandle FreeHandle(Machine& m) {
  FileHandle h = kFirstFreeHandle;
  while (m.OpenFiles().count(h)) ++h;
  return h;
}

// The pointer leads into the open-file table itself, so changes to Position and Changed last
// between calls. It must not be used after TryCloseFile has erased the entry.
Machine::OpenFile* Handle(Machine& m, FileHandle h) {
  auto it = m.OpenFiles().find(h);
  return it == m.OpenFiles().end() ? nullptr : &it->second;
}

// An open file remembers a drive letter and a name, not a pointer, and is looked up afresh on each
// use. If the file was deleted or renamed meanwhile this gives nullptr, which read, write and seek
// report as an invalid handle.
sim::DosFile* FileOf(Machine& m, const Machine::OpenFile& open) {
  if (!m.HasDrive(open.DriveLetter)) return nullptr;
  return m.Disk(open.DriveLetter).Find(open.Name);
}

}  // namespace

// Creates an empty file or truncates an existing one, and opens it for reading and writing. The
// refusals come before NextWrite, so a refused create does not count as a write and leaves the old
// contents alone.
FileResult TryCreateFile(const char* name) {
  Machine& m = Machine::Current();
  Machine::ResolvedPath p = m.Resolve(name);
  // A missing file is no failure for a create, so that code from Resolve is passed on as a path
  // error.
  if (p.Error) return {0, p.Error == kErrorFileNotFound ? kErrorPathNotFound : p.Error};
  if (uint16_t refused = m.WriteRefusal(*p.OnDrive, "create")) return {0, refused};
  sim::DosFile* existing = p.OnDrive->Find(p.Name);
  if (existing && (existing->Attributes & (kRefusesCreate | kAttrDirectory)))
    return {0, kErrorAccessDenied};
  if (!existing && !p.OnDrive->TakeRootEntry()) return {0, kErrorAccessDenied};
  if (m.OpenFiles().size() >= kMaxOpenFiles) return {0, kErrorTooManyOpenFiles};
  // The fate is drawn once for the whole create. Lost cuts the power before the directory changes;
  // Partial cuts it after the file is emptied or inserted, but before a handle exists.
  Machine::WriteFate fate = m.NextWrite();
  if (fate == Machine::WriteFate::Lost) m.FailPower();
  if (existing) {
    // The space is given back while the old size is still known; after the clear it would be 0.
    p.OnDrive->Release(existing->Bytes.size());
    existing->Bytes.clear();
    existing->Attributes = 0;
  } else {
    p.OnDrive->Insert(p.Name);
  }
  if (fate == Machine::WriteFate::Partial) m.FailPower();
  FileHandle h = FreeHandle(m);
  // The last field sets Changed at once: even if nothing is written, the new entry still has to
  // reach the disk at the close.
  m.OpenFiles()[h] = {p.OnDrive->Letter(), p.Name, 0, OpenMode::ReadWrite, true};
  NoteFileName(h, name);
  return {h, 0};
}

// Opens an existing file at position 0. Directories are refused in all modes, read-only files in
// the modes that can write. Changed is not set here, so closing a file that was only read cannot
// fail for a drive that is not ready.
FileResult TryOpenFile(const char* name, OpenMode mode) {
  Machine& m = Machine::Current();
  Machine::ResolvedPath p = m.Resolve(name);
  if (p.Error) return {0, p.Error};
  sim::DosFile* file = p.OnDrive->Find(p.Name);
  if (!file) return {0, kErrorFileNotFound};
  if (file->Attributes & kAttrDirectory) return {0, kErrorAccessDenied};
  if (mode != OpenMode::Read && (file->Attributes & kAttrReadOnly)) return {0, kErrorAccessDenied};
  if (m.OpenFiles().size() >= kMaxOpenFiles) return {0, kErrorTooManyOpenFiles};
  FileHandle h = FreeHandle(m);
  m.OpenFiles()[h] = {p.OnDrive->Letter(), p.Name, 0, mode};
  NoteFileName(h, name);
  return {h, 0};
}

// Reads from the handle's position and moves it by the bytes delivered. Reaching the end is no
// error: the count just comes back short, or 0.
IoResult TryReadFile(FileHandle handle, void* buffer, uint16_t count) {
  Machine& m = Machine::Current();
  Machine::OpenFile* open = Handle(m, handle);
  if (!open) return {0, kErrorInvalidHandle};
  if (open->Mode == OpenMode::Write) return {0, kErrorAccessDenied};
  sim::DosFile* file = FileOf(m, *open);
  if (!file) return {0, kErrorInvalidHandle};
  if (m.Disk(open->DriveLetter).NotReady()) return {0, kErrorDriveNotReady};
  size_t size = file->Bytes.size();
  // With 100 bytes in the file, position 90 and count 20, n is 10. A position at or past the end
  // gives 0, and testing that first keeps the unsigned subtraction from wrapping.
  size_t n = open->Position >= size ? 0 : std::min<size_t>(count, size - open->Position);
  // When nothing is read the source stays at the start, so no pointer past the end of the data is
  // formed after a seek beyond it.
  std::copy_n(file->Bytes.data() + (n ? open->Position : 0), n, static_cast<char*>(buffer));
  open->Position += static_cast<uint32_t>(n);
  return {static_cast<uint16_t>(n), 0};
}

// Writes at the handle's position, growing the file as far as the drive grants space. A full disk
// is not an error code here: the caller must compare the stored count with the one it asked for.
IoResult TryWriteFile(FileHandle handle, const void* data, uint16_t count) {
  Machine& m = Machine::Current();
  Machine::OpenFile* open = Handle(m, handle);
  if (!open) return {0, kErrorInvalidHandle};
  if (open->Mode == OpenMode::Read) return {0, kErrorAccessDenied};
  sim::DosFile* file = FileOf(m, *open);
  if (!file) return {0, kErrorInvalidHandle};
  sim::Drive& drive = m.Disk(open->DriveLetter);
  if (uint16_t refused = m.WriteRefusal(drive, "write")) return {0, refused};
  // Set before the power can fail and also for a write of no bytes, since both kinds can change
  // the entry that the close writes.
  open->Changed = true;
  Machine::WriteFate fate = m.NextWrite();
  if (fate == Machine::WriteFate::Lost) m.FailPower();
  std::string& bytes = file->Bytes;
  if (count == 0) {
    // A write of no bytes sets the file's end at the position, as DOS does.
    if (open->Position < bytes.size()) {
      // The cut-off tail goes back to the drive before the resize, while its length can still be
      // worked out.
      drive.Release(bytes.size() - open->Position);
      bytes.resize(open->Position);
    }
    if (fate == Machine::WriteFate::Partial) m.FailPower();
    return {0, 0};
  }
  uint64_t end = static_cast<uint64_t>(open->Position) + count;
  // Only bytes past the present end need new space; overwriting inside the file has growth 0 and
  // succeeds on a full disk.
  uint64_t growth = end > bytes.size() ? end - bytes.size() : 0;
  uint64_t granted = drive.Reserve(growth);
  // Appending 50 bytes to a 100-byte file with 20 bytes granted: growth is 50, 30 are missing, so
  // 20 are stored.
  uint16_t stored = static_cast<uint16_t>(count - (growth - granted));
  // A cut in the middle leaves the first half, rounded down: of 5 bytes, 2 reach the file before
  // FailPower below.
  if (fate == Machine::WriteFate::Partial) stored = static_cast<uint16_t>(stored / 2);
  if (stored > 0) {
    // If a seek left the position past the end, the gap is filled with zeros. Position 10 in a
    // 4-byte file makes bytes 4 to 9 zero before the data is copied in.
    if (bytes.size() < open->Position + stored) bytes.resize(open->Position + stored, '\0');
    std::copy_n(static_cast<const char*>(data), stored, bytes.begin() + open->Position);
  }
  open->Position += stored;
  if (fate == Machine::WriteFate::Partial) m.FailPower();
  return {stored, 0};
}

// Moves the position without touching the file. A place past the end is accepted, and the file
// grows only when something is written there.
SeekResult TrySeekFile(FileHandle handle, int32_t offset, SeekFrom from) {
  Machine& m = Machine::Current();
  Machine::OpenFile* open = Handle(m, handle);
  if (!open) return {0, kErrorInvalidHandle};
  sim::DosFile* file = FileOf(m, *open);
  if (!file) return {0, kErrorInvalidHandle};
  // The sum is made in 64 bits, so a negative offset gives a truly negative position that the
  // check below can catch. Offset -10 from the end of a 4-byte file gives -6: the seek fails and
  // the old position stays.
  int64_t base = from == SeekFrom::Start     ? 0
                 : from == SeekFrom::Current ? static_cast<int64_t>(open->Position)
                                             : static_cast<int64_t>(file->Bytes.size());
  int64_t position = base + offset;
  if (position < 0) return {open->Position, kErrorSeek};
  open->Position = static_cast<uint32_t>(position);
  return {open->Position, 0};
}

uint16_t TryCloseFile(FileHandle handle) {
  Machine& m = Machine::Current();
  Machine::OpenFile* open = Handle(m, handle);
  if (!open) return kErrorInvalidHandle;
  // A changed file's directory entry is written at its close; on a drive gone not ready
  // that fails, and DOS lets the handle go all the same.
  const bool entry_lost = open->Changed && m.HasDrive(open->DriveLetter) &&
                          m.Disk(open->DriveLetter).NotReady();
  m.OpenFiles().erase(handle);
  return entry_lost ? kErrorDriveNotReady : 0;
}

uint16_t TryDeleteFile(const char* name) {
  Machine& m = Machine::Current();
  Machine::ResolvedPath p = m.Resolve(name);
  if (p.Error) return p.Error;
  sim::DosFile* file = p.OnDrive->Find(p.Name);
  if (!file) return kErrorFileNotFound;
  if (uint16_t refused = m.WriteRefusal(*p.OnDrive, "delete")) return refused;
  // Hidden and system files can be deleted; only read-only files and directories are refused.
  if (file->Attributes & (kAttrReadOnly | kAttrDirectory)) return kErrorAccessDenied;
  // A directory change is all or nothing: a power cut in it loses it.
  if (m.NextWrite() != Machine::WriteFate::Proceed) m.FailPower();
  p.OnDrive->Erase(p.Name);
  return 0;
}

// Renames within one drive by taking the entry out and inserting it under the new name. Both names
// are resolved before anything changes, so a bad target leaves the source as it was.
uint16_t TryRenameFile(const char* from, const char* to) {
  Machine& m = Machine::Current();
  Machine::ResolvedPath source = m.Resolve(from);
  if (source.Error) return source.Error;
  Machine::ResolvedPath target = m.Resolve(to);
  if (target.Error) return target.Error;
  constexpr uint16_t kNotSameDevice = 17;
  if (target.OnDrive != source.OnDrive) return kNotSameDevice;
  sim::DosFile* file = source.OnDrive->Find(source.Name);
  if (!file) return kErrorFileNotFound;
  if (uint16_t refused = m.WriteRefusal(*source.OnDrive, "rename")) return refused;
  if (file->Attributes & kAttrDirectory) return kErrorAccessDenied;
  // Finding the target is a collision only when the names differ; renaming a file to its own name
  // would otherwise find itself and be refused.
  if (source.Name != target.Name && source.OnDrive->Find(target.Name)) return kErrorAccessDenied;
  // A directory change is all or nothing: a power cut in it loses it.
  if (m.NextWrite() != Machine::WriteFate::Proceed) m.FailPower();
  // The copy must come before the erase, because file points at the entry being erased. Contents
  // and attributes travel in the copy, and space for the bytes is reserved again for the new
  // entry.
  sim::DosFile moved = *file;
  moved.Name = target.Name;
  source.OnDrive->Erase(source.Name);
  source.OnDrive->Reserve(moved.Bytes.size());
  source.OnDrive->Insert(target.Name) = moved;
  return 0;
}

uint16_t TrySetFileAttributes(const char* name, uint8_t attributes) {
  Machine& m = Machine::Current();
  Machine::ResolvedPath p = m.Resolve(name);
  if (p.Error) return p.Error;
  sim::DosFile* file = p.OnDrive->Find(p.Name);
  if (!file) return kErrorFileNotFound;
  if (uint16_t refused = m.WriteRefusal(*p.OnDrive, "attributes")) return refused;
  if (attributes & ~kSettableAttributes) return kErrorAccessDenied;
  if (file->Attributes & kAttrDirectory) return kErrorAccessDenied;
  // Drawn after the checks and before the assignment, so a refused change is not counted as a
  // write and a power cut leaves the old attributes.
  if (m.NextWrite() != Machine::WriteFate::Proceed) m.FailPower();
  file->Attributes = attributes;
  return 0;
}

void SetFileAttributes(const char* name, uint8_t attributes) {
  (void)TrySetFileAttributes(name, attributes);
}

AttributeResult GetFileAttributes(const char* name) {
  Machine& m = Machine::Current();
  Machine::ResolvedPath p = m.Resolve(name);
  if (p.Error) return {0, p.Error};
  const sim::DosFile* file = p.OnDrive->Find(p.Name);
  if (!file) return {0, kErrorFileNotFound};
  return {file->Attributes, 0};
}

// Switches the current drive; the folder part may only be empty or the root. "b:\" gives letter B
// and rest "\", while an empty path succeeds without changing anything.
uint16_t TryEnterDirectory(const char* path) {
  Machine& m = Machine::Current();
  std::string rest = path;
  if (rest.empty()) return 0;
  char letter = m.CurrentDrive();
  if (rest.size() >= 2 && rest[1] == ':') {
    letter = rest[0];
    // Drive letters are kept in capitals: 'b' is 98, less 32 is 66, 'B'.
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 32);
    rest = rest.substr(2);
    if (!m.HasDrive(letter)) return kErrorInvalidDrive;
  }
  if (m.HasDrive(letter) && m.Disk(letter).NotReady()) return kErrorDriveNotReady;
  // Only root folders exist.
  if (!rest.empty() && rest != "\\" && rest != "/") return kErrorPathNotFound;
  m.SetCurrentDrive(letter);
  return 0;
}

// Hands out zero-filled blocks by segment, the first at 0x2000 and further ones at steps of
// 0x1000. A request larger than the free memory gives 0.
uint16_t AllocateMemory(uint16_t paragraphs) {
  Machine& m = Machine::Current();
  if (paragraphs > m.FreeMemoryParagraphs()) return 0;
  uint16_t segment = 0x2000;
  while (m.MemoryBlocks().count(segment) != 0) segment = static_cast<uint16_t>(segment + 0x1000);
  m.MemoryBlocks()[segment].assign(static_cast<size_t>(paragraphs) * 16, 0);
  return segment;
}

void FreeMemory(uint16_t segment) { Machine::Current().MemoryBlocks().erase(segment); }

// A block is reached from its own segment on, 16 bytes a paragraph.
namespace {
// Finds the block that holds the whole range, not just its first byte. In a block at 0x2000,
// segment 0x2002 starts 32 bytes in. A segment below the block's start gives a meaningless offset,
// which is why that comparison comes first in the condition.
uint8_t* FarBytes(uint16_t segment, uint16_t count) {
  for (auto& [start, block] : Machine::Current().MemoryBlocks()) {
    const size_t from = static_cast<size_t>(segment - start) * 16;
    if (segment >= start && from + count <= block.size()) return block.data() + from;
  }
  throw std::logic_error("far bytes outside every block the program holds");
}
}  // namespace

void StoreFarBytes(uint16_t segment, const uint8_t* bytes, uint16_t count) {
  std::copy(bytes, bytes + count, FarBytes(segment, count));
}

void LoadFarBytes(uint16_t segment, uint8_t* bytes, uint16_t count) {
  const uint8_t* from = FarBytes(segment, count);
  std::copy(from, from + count, bytes);
}
