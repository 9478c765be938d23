/*
 * Remembers only the last byte across blocks, so their sizes do not matter.
 */
#include "checker/autoexec_lines.hpp"

namespace {
constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kLineFeed = 10;
constexpr uint8_t kEndOfFileChar = 0x1A;
}  // namespace

void AutoexecCopyEnd::Take(const uint8_t* bytes, uint16_t count) {
  // An empty block must not index bytes[-1] or mark the copy as non-empty.
  if (count == 0) return;
  any_ = true;
  last_ = bytes[count - 1];
}

bool AutoexecCopyEnd::NeedsClosingLineEnd() const {
  return any_ && last_ != kCarriageReturn && last_ != kLineFeed && last_ != kEndOfFileChar;
}
