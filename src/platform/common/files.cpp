// The stopping forms of the file operations: each calls the testing form and takes the
// I/O failure path on any error.
#include "platform/common/internal.hpp"

static_assert(kAttrReadOnlyHiddenSystem == (kAttrReadOnly | kAttrHidden | kAttrSystem),
              "the three attribute bits together");

namespace {
// DOS gives a process 20 handles.
constexpr FileHandle kHandleCount = 20;
// Holds the callers' pointers, not copies: a name must stay in place while its handle may still
// fail.
const char* g_file_names[kHandleCount];
}  // namespace

void NoteFileName(FileHandle file, const char* name) {
  if (file < kHandleCount) g_file_names[file] = name;
}

const char* FileNameOf(FileHandle file) {
  // Handles never noted, or 20 and up, still give a text for the failure line.
  return file < kHandleCount && g_file_names[file] ? g_file_names[file] : "a file";
}

// Any error counts as absent, not only a missing file.
bool FileExists(const char* name) { return GetFileAttributes(name).Error == 0; }

FileHandle CreateFile(const char* name) {
  FileResult r = TryCreateFile(name);
  // FailIo ends the program, so callers get only handles that opened.
  if (r.Error != 0) FailIo("creating", name, r.Error);
  return r.Handle;
}

FileHandle OpenFile(const char* name, OpenMode mode) {
  FileResult r = TryOpenFile(name, mode);
  if (r.Error != 0) FailIo("opening", name, r.Error);
  return r.Handle;
}

// A short read is no error here: callers must compare the returned count with the one asked.
uint16_t ReadFile(FileHandle file, void* buffer, uint16_t count) {
  IoResult r = TryReadFile(file, buffer, count);
  if (r.Error != 0) FailIo("reading", FileNameOf(file), r.Error);
  return r.Count;
}

void WriteFile(FileHandle file, const void* data, uint16_t count) {
  IoResult r = TryWriteFile(file, data, count);
  // DOS reports a full disk as success with fewer bytes: 100 of 512 written with error 0 becomes
  // kErrorShortWrite.
  if (r.Error != 0 || r.Count != count)
    FailIo("writing", FileNameOf(file), r.Error != 0 ? r.Error : kErrorShortWrite);
}

uint32_t SeekFile(FileHandle file, int32_t offset, SeekFrom from) {
  SeekResult r = TrySeekFile(file, offset, from);
  if (r.Error != 0) FailIo("seeking in", FileNameOf(file), r.Error);
  return r.Position;
}

void CloseFile(FileHandle file) {
  uint16_t error = TryCloseFile(file);
  if (error != 0) FailIo("closing", FileNameOf(file), error);
}

void EnterDirectory(const char* path) {
  uint16_t error = TryEnterDirectory(path);
  if (error != 0) FailIo("entering", path, error);
}

void WritePrinter(const void* data, uint16_t count) {
  uint16_t error = TryWritePrinter(data, count);
  // The printer call takes no handle to look up, so its name is fixed.
  if (error != 0) FailIo("writing", "LPT1", error);
}
