#include "checker/autoexec_lines.hpp"

namespace {
constexpr int16_t kCarriageReturn = 13;
constexpr int16_t kLineFeed = 10;
constexpr int16_t kEndOfFileChar = 0x1A;
}  // namespace

AutoexecLineReader::AutoexecLineReader(ByteSource source, void* context)
    : source_(source), context_(context), lookahead_(0), have_lookahead_(false) {}

int16_t AutoexecLineReader::Peek() {
  if (!have_lookahead_) {
    lookahead_ = source_(context_);
    have_lookahead_ = true;
  }
  return lookahead_;
}

// The end-of-file character is left in the lookahead, so every later call ends too.
bool AutoexecLineReader::AtEnd() {
  const int16_t next = Peek();
  return next < 0 || next == kEndOfFileChar;
}

bool AutoexecLineReader::NextLine(Text& line) {
  line.Clear();
  if (AtEnd()) return false;
  while (!AtEnd()) {
    const int16_t c = Peek();
    Take();
    if (c == kCarriageReturn) {
      if (Peek() == kLineFeed) Take();
      return true;
    }
    if (line.Length() < Text::kCapacity) line.Append(static_cast<char>(c));
  }
  return true;
}

int16_t NextMemoryByte(void* context) {
  MemoryBytes& memory = *static_cast<MemoryBytes*>(context);
  if (memory.Next >= memory.Size) return -1;
  return memory.Data[memory.Next++];
}
