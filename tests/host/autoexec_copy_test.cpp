// The end of the installation's copy of AUTOEXEC.BAT: which files get a closing line end,
// whatever the blocks they are copied in.
#include <gtest/gtest.h>

#include <string>

#include "checker/autoexec_lines.hpp"
#include "sim_fixture.hpp"

namespace {

// Feeds the bytes to one AutoexecCopyEnd as a copy loop would, the last block being whatever
// remains. An empty file makes no pass through the loop.
bool NeedsLineEndInBlocksOf(const std::string& bytes, size_t block) {
  AutoexecCopyEnd end;
  for (size_t at = 0; at < bytes.size(); at += block) {
    const size_t count = std::min(block, bytes.size() - at);
    end.Take(reinterpret_cast<const uint8_t*>(bytes.data() + at), static_cast<uint16_t>(count));
  }
  end.Take(nullptr, 0);  // an empty read at the end changes nothing
  return end.NeedsClosingLineEnd();
}

struct Case {
  const char* what;
  std::string bytes;
  bool line_end_added;
};

TEST(AutoexecCopyEnd, AddsALineEndOnlyAfterALastLineLeftOpen) {
  // The zero byte needs the explicit length 6, or the string would end before it. "DEL" is a
  // literal of its own because D and E would otherwise be read as part of the hex escape.
  const Case cases[] = {
      {"an empty file", "", false},
      {"CR LF at the end", "CLS\r\n", false},
      {"LF alone at the end", "CLS\nVER\n", false},
      {"CR alone at the end", "CLS\rVER\r", false},
      {"LF CR at the end", "CLS\n\r", false},
      {"an end-of-file character last", "CLS\r\n\x1A", false},
      {"an end-of-file character alone", "\x1A", false},
      {"no line end after the last line", "CLS\r\nVER", true},
      {"one character", "X", true},
      {"bytes after an end-of-file character", "CLS\r\n\x1A" "DEL", true},
      {"a zero byte last", std::string("CLS\r\n\0", 6), true},
      {"a blank last", "CLS ", true},
      {"a 2,000-character line left open", std::string(2000, 'x'), true},
      {"a 2,000-character line closed by LF", std::string(2000, 'x') + "\n", false},
  };
  for (const Case& c : cases) {
    // Small blocks part the line ends: in twos, "CLS\r\n" arrives as "CL", "S\r", "\n". The
    // 2,000-character lines span several blocks even at 512, with 464 bytes in the last.
    for (size_t block : {size_t{1}, size_t{2}, size_t{7}, size_t{512}}) {
      EXPECT_EQ(NeedsLineEndInBlocksOf(c.bytes, block), c.line_end_added)
          << c.what << " in blocks of " << block << ": " << Printable(c.bytes);
    }
  }
}

}  // namespace
