// Any bytes as AUTOEXEC.BAT: the line reader ends, keeps every line within 255
// characters, and never yields more lines than there are bytes to end them.
#include <stddef.h>
#include <stdint.h>

#include <cstdlib>

#include "checker/autoexec_lines.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MemoryBytes bytes{data, static_cast<uint32_t>(size), 0};
  AutoexecLineReader reader(NextMemoryByte, &bytes);
  Text line;
  size_t lines = 0;
  while (reader.NextLine(line)) {
    if (line.Length() > 255) std::abort();
    if (++lines > size + 1) std::abort();  // a reader that stops consuming bytes
  }
  return 0;
}
