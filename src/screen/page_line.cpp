#include "screen/page_line.hpp"

#include "platform/platform.hpp"
#include "screen/packed_text.hpp"
#include "screen/primitives.hpp"

void WritePackedPageText(const uint8_t* lines) {
  Text text;
  for (;;) {
    const uint8_t row = ReadPackedByte(lines);
    if (row == 0) return;
    lines = UnpackText(lines + 1, text);
    WriteAt(4, row, text);
  }
}
