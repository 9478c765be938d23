// The stopping forms of the file operations: each calls the testing form and takes the
// I/O failure path on any error.
#include "platform/common/internal.hpp"

static_assert(kAttrReadOnlyHiddenSystem == (kAttrReadOnly | kAttrHidden | kAttrSystem),
              "the three attribute bits together");

namespace {
[[noreturn]] void FailNamed(const char* operation, const char* name, uint16_t error) {
  Text what(operation);
  what.Append(' ');
  what.Append(name);
  FailIo(what.Chars(), error);
}
}  // namespace

bool FileExists(const char* name) { return GetFileAttributes(name).Error == 0; }

FileHandle CreateFile(const char* name) {
  FileResult r = TryCreateFile(name);
  if (r.Error != 0) FailNamed("Create", name, r.Error);
  return r.Handle;
}

FileHandle OpenFile(const char* name, OpenMode mode) {
  FileResult r = TryOpenFile(name, mode);
  if (r.Error != 0) FailNamed("Open", name, r.Error);
  return r.Handle;
}

uint16_t ReadFile(FileHandle file, void* buffer, uint16_t count) {
  IoResult r = TryReadFile(file, buffer, count);
  if (r.Error != 0) FailIo("Read", r.Error);
  return r.Count;
}

void WriteFile(FileHandle file, const void* data, uint16_t count) {
  IoResult r = TryWriteFile(file, data, count);
  if (r.Error != 0) FailIo("Write", r.Error);
  if (r.Count != count) FailIo("Write", kErrorShortWrite);
}

uint32_t SeekFile(FileHandle file, int32_t offset, SeekFrom from) {
  SeekResult r = TrySeekFile(file, offset, from);
  if (r.Error != 0) FailIo("Seek", r.Error);
  return r.Position;
}

void CloseFile(FileHandle file) {
  uint16_t error = TryCloseFile(file);
  if (error != 0) FailIo("Close", error);
}

void EnterDirectory(const char* path) {
  uint16_t error = TryEnterDirectory(path);
  if (error != 0) FailNamed("Change directory to", path, error);
}

void WritePrinter(const void* data, uint16_t count) {
  uint16_t error = TryWritePrinter(data, count);
  if (error != 0) FailIo("Write LPT1", error);
}
