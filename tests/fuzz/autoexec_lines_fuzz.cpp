// Any bytes as AUTOEXEC.BAT, copied in blocks of any sizes: whether the copy gets a closing
// line end depends on the file alone (not empty, last byte none of CR, LF, 1Ah), never on
// how the reads cut it.
#include <stddef.h>
#include <stdint.h>

#include <cstdlib>

#include "checker/autoexec_lines.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the block sizes; the rest is the file.
  const uint8_t pattern = data[0];
  const uint8_t* file = data + 1;
  const size_t length = size - 1;
  AutoexecCopyEnd end;
  size_t at = 0;
  for (unsigned turn = 0; at < length; ++turn) {
    size_t block = 1 + ((pattern >> (turn % 8)) & 0x0F) * (turn % 3 + 1);
    if (block > length - at) block = length - at;
    end.Take(file + at, static_cast<uint16_t>(block));
    at += block;
  }
  const uint8_t last = length ? file[length - 1] : 0;
  const bool expected = length != 0 && last != '\r' && last != '\n' && last != 0x1A;
  if (end.NeedsClosingLineEnd() != expected) std::abort();
  return 0;
}
