/*
 * Serves an open file one byte at a time from a buffer, and compares two files that way. The
 * caller still owns and closes the handle.
 */
#include "base/file_bytes.hpp"

void StartFileBytes(FileByteReader& reader, FileHandle file) {
  reader.File = file;
  reader.Filled = 0;
  reader.Next = 0;
}

int16_t NextFileByte(void* context) {
  FileByteReader& reader = *static_cast<FileByteReader*>(context);
  if (reader.Next == reader.Filled) {
    reader.Filled = ReadFile(reader.File, reader.Buffer, sizeof reader.Buffer);
    reader.Next = 0;
    if (reader.Filled == 0) return kEndOfBytes;
  }
  // A byte FFh comes back as 255, so it cannot be taken for kEndOfBytes (-1).
  return reader.Buffer[reader.Next++];
}

bool FilesHoldSameBytes(const char* first, const char* second) {
  FileResult a = TryOpenFile(first, OpenMode::Read);
  if (a.Error != 0) return false;
  FileResult b = TryOpenFile(second, OpenMode::Read);
  if (b.Error != 0) {
    CloseFile(a.Handle);
    return false;
  }
  FileByteReader bytes_a, bytes_b;
  StartFileBytes(bytes_a, a.Handle);
  StartFileBytes(bytes_b, b.Handle);
  int16_t byte_a, byte_b;
  do {
    byte_a = NextFileByte(&bytes_a);
    byte_b = NextFileByte(&bytes_b);
  } while (byte_a == byte_b && byte_a != kEndOfBytes);
  CloseFile(b.Handle);
  CloseFile(a.Handle);
  // When one file is shorter, its -1 has met a byte of the other; two empty files compare equal.
  return byte_a == byte_b;
}
