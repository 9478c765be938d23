/*
 * Expands texts by following pair codes down to characters, and finds a page by stepping over the
 * count bytes of the lines before it.
 */
#include "screen/packed_text.hpp"

#include "platform/platform.hpp"

namespace {

void AppendCode(uint8_t code, Text& out) {
  // Pairs only refer to earlier pairs, so the depth is bounded by the table.
  if (code < kTextCharCount) {
    out.Append(static_cast<char>(kTextChars[code]));
    return;
  }
  const uint8_t* pair = kTextPairs[code - kTextCharCount];
  AppendCode(pair[0], out);
  AppendCode(pair[1], out);
}

}  // namespace

const uint8_t* UnpackText(const uint8_t* packed, Text& out) {
  out.Clear();
  const uint8_t* end = packed + 1 + ReadPackedByte(packed);
  for (++packed; packed < end; ++packed) AppendCode(ReadPackedByte(packed), out);
  return end;
}

const uint8_t* PackedPage(const uint8_t* pages, uint8_t page) {
  // Pages count from 1, so page 1 skips nothing. A skipped line takes 2 bytes plus its count: row,
  // count, codes.
  while (--page != 0) {
    while (ReadPackedByte(pages) != 0) pages += 2 + ReadPackedByte(pages + 1);
    ++pages;
  }
  return pages;
}
