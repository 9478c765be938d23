#include "screen/page_line.hpp"

#include "screen/packed_text.hpp"
#include "screen/primitives.hpp"

void WritePackedPageText(const uint8_t* lines) {
  Text text;
  while (*lines != 0) {
    const uint8_t row = *lines;
    lines = UnpackText(lines + 1, text);
    WriteAt(4, row, text);
  }
}
