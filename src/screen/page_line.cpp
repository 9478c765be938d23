#include "screen/page_line.hpp"

#include "screen/primitives.hpp"

void WritePageText(const PageText& page) {
  for (uint8_t i = 0; i < page.Count; ++i) WriteAt(4, page.Lines[i].Row, page.Lines[i].Text);
}
