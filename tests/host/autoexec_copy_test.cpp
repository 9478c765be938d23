// The AUTOEXEC.BAT line reader: which bytes make which lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checker/autoexec_lines.hpp"

namespace {

std::vector<std::string> LinesOf(const std::string& bytes) {
  MemoryBytes memory{reinterpret_cast<const uint8_t*>(bytes.data()),
                     static_cast<uint32_t>(bytes.size()), 0};
  AutoexecLineReader reader(NextMemoryByte, &memory);
  std::vector<std::string> lines;
  Text line;
  while (reader.NextLine(line)) {
    lines.emplace_back(line.Chars(), line.Length());
    if (lines.size() > 10000) break;  // a reader that never ends fails below, not here
  }
  return lines;
}

std::string Printable(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    if (c >= 32 && c < 127) {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      snprintf(hex, sizeof hex, "<%02X>", c);
      out += hex;
    }
  }
  return out;
}

struct Case {
  const char* what;
  std::string bytes;
  std::vector<std::string> lines;
};

TEST(AutoexecLineReader, SplitsBytesIntoLinesAsDosTextFilesAreRead) {
  const std::string x300(300, 'x');
  const Case cases[] = {
      {"empty file", "", {}},
      {"one line with CR LF", "A\r\n", {"A"}},
      {"two lines", "A\r\nB\r\n", {"A", "B"}},
      {"last line without a line end", "A\r\nB", {"A", "B"}},
      {"empty lines are lines", "\r\n\r\nA\r\n", {"", "", "A"}},
      {"CR alone ends a line", "A\rB\r", {"A", "B"}},
      {"LF alone ends nothing", "A\nB\nC", {"A\nB\nC"}},
      {"LF after CR LF stays in the next line", "A\r\n\nB\r\n", {"A", "\nB"}},
      {"1Ah ends the file mid-line", std::string("AB\x1A" "CD\r\n"), {"AB"}},
      {"1Ah at a line start ends the file", std::string("A\r\n\x1A" "B\r\n"), {"A"}},
      {"1Ah right after CR", std::string("A\r\x1A\n"), {"A"}},
      {"a closing 1Ah adds no line", std::string("A\r\n\x1A"), {"A"}},
      {"zero bytes are copied", std::string("A\0B\r\n", 5), {std::string("A\0B", 3)}},
      {"a 300-character line keeps 255", x300 + "\r\nB\r\n", {std::string(255, 'x'), "B"}},
      {"exactly 255 characters", std::string(255, 'y') + "\r\n", {std::string(255, 'y')}},
      {"a long last line without line end", x300, {std::string(255, 'x')}},
      {"1Ah inside the skipped tail still ends", x300 + "\x1A" "\r\nB\r\n",
       {std::string(255, 'x')}},
      {"LF-only file is one line cut at 255", [] {
         std::string s;
         for (int i = 0; i < 100; ++i) s += "echo\n";
         return s;
       }(),
       {[] {
         std::string s;
         for (int i = 0; i < 100; ++i) s += "echo\n";
         return s.substr(0, 255);
       }()}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got = LinesOf(c.bytes);
    std::string got_text, want_text;
    for (auto& l : got) got_text += "[" + Printable(l) + "]";
    for (auto& l : c.lines) want_text += "[" + Printable(l) + "]";
    EXPECT_EQ(got_text, want_text) << c.what << ": bytes " << Printable(c.bytes);
  }
}

TEST(AutoexecLineReader, ReadsFarMoreThanEightyLinesInOrder) {
  std::string bytes;
  for (int i = 1; i <= 500; ++i) bytes += "Rem line " + std::to_string(i) + "\r\n";
  std::vector<std::string> lines = LinesOf(bytes);
  ASSERT_EQ(lines.size(), 500u);
  EXPECT_EQ(lines[0], "Rem line 1");
  EXPECT_EQ(lines[79], "Rem line 80");
  EXPECT_EQ(lines[80], "Rem line 81");
  EXPECT_EQ(lines[499], "Rem line 500");
}

TEST(AutoexecLineReader, KeepsReportingTheEndOnceReached) {
  const std::string bytes = std::string("A\r\n\x1A" "B");
  MemoryBytes memory{reinterpret_cast<const uint8_t*>(bytes.data()),
                     static_cast<uint32_t>(bytes.size()), 0};
  AutoexecLineReader reader(NextMemoryByte, &memory);
  Text line;
  ASSERT_TRUE(reader.NextLine(line));
  EXPECT_FALSE(reader.NextLine(line));
  EXPECT_FALSE(reader.NextLine(line));
  EXPECT_TRUE(line.Empty());
}

}  // namespace
