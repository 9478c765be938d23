#pragma once
// Reading AUTOEXEC.BAT line by line, as the checker's installation copies it: a carriage
// return ends a line and a line feed right after it is skipped (a line feed alone ends
// nothing); the end of the bytes or an end-of-file character (1Ah) ends the file; a last
// line without a line end is still a line; a longer line keeps its first 255 characters.
// Pure: bytes come from a callback, so any source (a file, a buffer) can feed it.
#include <stdint.h>

#include "platform/text.hpp"

// The next byte (0-255), or a negative value at the end of the bytes.
using ByteSource = int16_t (*)(void* context);

class AutoexecLineReader {
 public:
  AutoexecLineReader(ByteSource source, void* context);
  // The next line into `line`; false, with `line` empty, once the file has ended.
  [[nodiscard]] bool NextLine(Text& line);

 private:
  int16_t Peek();
  void Take() { have_lookahead_ = false; }
  bool AtEnd();

  ByteSource source_;
  void* context_;
  int16_t lookahead_;
  bool have_lookahead_;
};

// A byte source over a buffer in memory.
struct MemoryBytes {
  const uint8_t* Data;
  uint32_t Size;
  uint32_t Next;
};
int16_t NextMemoryByte(void* memory_bytes);
