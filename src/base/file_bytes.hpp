#pragma once
// An open file read byte by byte through a buffer, so a line reader or a comparison can
// walk it without one DOS call per byte.
#include <stdint.h>

#include "platform/platform.hpp"

constexpr int16_t kEndOfBytes = -1;

struct FileByteReader {
  FileHandle File;
  uint16_t Filled;
  uint16_t Next;
  uint8_t Buffer[512];
};

void StartFileBytes(FileByteReader& reader, FileHandle file);
// The next byte (0-255), or kEndOfBytes at the end of the file. A read failure stops the
// program. The signature fits a byte source callback: `reader` is the FileByteReader.
int16_t NextFileByte(void* reader);

// Whether both files open and hold the same bytes.
[[nodiscard]] bool FilesHoldSameBytes(const char* first, const char* second);
