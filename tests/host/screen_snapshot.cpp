/*
 * Turns the simulated PC's text screen into strings and judges it against an expected screen.
 * MatchesFile finds and loads a file and hands its content to MatchesText, which has Parse split
 * it into text rows, attribute rows and a legend, then compares cell by cell and gathers the
 * differences into one report. ToTextFormat and ToFileFormat write the form Parse reads, and they
 * take their glyphs from the same ActualGlyph as the comparison, so what is written matches when
 * read back. Screen rows and columns count from 1, the parsed vectors from 0.
 */
#include "screen_snapshot.hpp"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/sim/cp437.hpp"

namespace snapshot {

namespace {

constexpr int kRows = sim::TextScreen::kRows, kColumns = sim::TextScreen::kColumns;
constexpr const char kAttributesMark[] = "--attributes--";
constexpr const char kLegendMark[] = "--legend--";
// Handed out from the left by ToFileFormat. "?" must stay out, because MatchesText takes it as
// "any attribute".
constexpr const char kLegendCharacters[] =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!#$%&*+-./:;<=>@[]^_{|}~";

// A final line without LF still counts, while an LF at the very end adds no empty line: "a\r\nb"
// and "a\nb\n" both give "a" and "b". Parse's row counts depend on this.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The 80 cells of an expected text line, each one UTF-8 character, padded with blanks.
std::vector<std::string> Cells(const std::string& line) {
  // Only short lines are changed. A line of more than 80 characters keeps its extra cells, so that
  // MatchesText can notice the length.
  std::vector<std::string> cells = sim::SplitUtf8(line);
  while (cells.size() < static_cast<size_t>(kColumns)) cells.push_back(" ");
  return cells;
}

// Applied to the expected and the actual side alike, so a no-break space in a file matches a blank
// cell.
std::string Normalised(const std::string& glyph) {
  // 0, 20h and FFh all show as a blank.
  return glyph == "\u00a0" ? " " : glyph;
}

std::string ActualGlyph(const sim::TextScreen& screen, int x, int y) {
  return Normalised(sim::Cp437Glyph(screen.At(x, y).Character));
}

struct Expected {
  std::vector<std::string> Text;        // 25 lines
  std::vector<std::string> Attributes;  // 25 lines or none
  std::map<char, int> Legend;
  std::string Problem;                  // not empty when the file is malformed
};

// Stops at the first problem and leaves the rest unfilled, so a caller must look at Problem before
// it indexes Text or Attributes.
Expected Parse(const std::string& content) {
  Expected e;
  std::vector<std::string> lines = Lines(content);
  size_t i = 0;
  // Without the mark this takes in all the lines, so one stray line after the 25 rows is reported
  // as 26 found.
  for (; i < lines.size() && lines[i] != kAttributesMark; ++i) e.Text.push_back(lines[i]);
  if (e.Text.size() != static_cast<size_t>(kRows)) {
    e.Problem = "expected 25 text lines, found " + std::to_string(e.Text.size());
    return e;
  }
  // A file of text only: Attributes stays empty, which tells MatchesText to skip the colours.
  if (i == lines.size()) return e;
  for (++i; i < lines.size() && lines[i] != kLegendMark; ++i) e.Attributes.push_back(lines[i]);
  if (e.Attributes.size() != static_cast<size_t>(kRows)) {
    e.Problem = "expected 25 attribute lines, found " + std::to_string(e.Attributes.size());
    return e;
  }
  if (i == lines.size()) {
    e.Problem = "attributes without a \"--legend--\"";
    return e;
  }
  for (++i; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    unsigned value = 0;
    // The length is tested first, which makes l[1] and the two characters from index 2 certain to
    // exist. "b 1F" passes and gives 31.
    if (l.size() != 4 || l[1] != ' ' || std::sscanf(l.c_str() + 2, "%2x", &value) != 1) {
      e.Problem = "bad legend line \"" + l + "\"";
      return e;
    }
    e.Legend[l[0]] = static_cast<int>(value);
  }
  return e;
}

std::string Hex(int value) {
  char text[4];
  std::snprintf(text, sizeof text, "%02X", value);
  return text;
}

}  // namespace

std::string Row(const sim::TextScreen& screen, int y) { return screen.Row(y); }

std::vector<uint8_t> Attributes(const sim::TextScreen& screen, int y) {
  return screen.RowAttributes(y);
}

std::string AttributesHex(const sim::TextScreen& screen, int y) {
  std::string text;
  for (uint8_t a : screen.RowAttributes(y)) text += (text.empty() ? "" : " ") + Hex(a);
  return text;
}

std::string Dump(const sim::TextScreen& screen) { return screen.Dump(); }

namespace {
// The order matters: BAh, C4h and CDh also lie within B4h-DAh, so the straight lines must be
// picked out before that range turns them into "+".
char AsciiFor(uint8_t code) {
  if (code >= 32 && code < 127) return static_cast<char>(code);
  if (code == 0 || code == 0xFF) return ' ';
  if (code >= 0xB0 && code <= 0xB2) return '#';  // shades
  if (code >= 0xDB && code <= 0xDF) return '#';  // blocks
  if (code == 0xB3 || code == 0xBA) return '|';
  if (code == 0xC4 || code == 0xCD) return '-';
  if (code >= 0xB4 && code <= 0xDA) return '+';  // corners and junctions
  return '?';
}
}  // namespace

std::string AsciiArt(const sim::TextScreen& screen) {
  std::string out = "+" + std::string(kColumns, '-') + "+\n";
  for (int y = 1; y <= kRows; ++y) {
    out += '|';
    for (int x = 1; x <= kColumns; ++x) out += AsciiFor(screen.At(x, y).Character);
    out += "|\n";
  }
  return out + "+" + std::string(kColumns, '-') + "+\n";
}

std::string ToFileFormat(const sim::TextScreen& screen) {
  std::string text, attributes;
  std::map<int, char> legend;
  for (int y = 1; y <= kRows; ++y) {
    for (int x = 1; x <= kColumns; ++x) {
      text += ActualGlyph(screen, x, y);
      int a = screen.At(x, y).Attribute;
      if (!legend.count(a)) {
        // The size is read before legend[a] inserts the new entry, so the first attribute met gets
        // index 0, "a", and the second "b". Once the characters run out, further attributes share
        // "?" and are no longer compared.
        size_t next = legend.size();
        legend[a] = next < sizeof kLegendCharacters - 1 ? kLegendCharacters[next] : '?';
      }
      attributes += legend[a];
    }
    text += "\n";
    attributes += "\n";
  }
  std::string out = text + kAttributesMark + "\n" + attributes + kLegendMark + "\n";
  // Turned round so that the legend comes out sorted by character. Attributes that share "?" fall
  // into one entry here, and the loop below leaves it out.
  std::map<char, int> by_char;
  for (const auto& [a, c] : legend) by_char[c] = a;
  for (const auto& [c, a] : by_char)
    if (c != '?') out += std::string(1, c) + " " + Hex(a) + "\n";
  return out;
}

namespace {
// Both ends belong to the range: {1, 72, 79} covers columns 72 and 79 of row 1, but not 80.
bool Ignored(const std::vector<CellRange>& ignore, int x, int y) {
  for (const CellRange& r : ignore)
    if (r.Row == y && x >= r.From && x <= r.To) return true;
  return false;
}
}  // namespace

std::string ToTextFormat(const sim::TextScreen& screen) {
  std::string text;
  for (int y = 1; y <= kRows; ++y) {
    for (int x = 1; x <= kColumns; ++x) text += ActualGlyph(screen, x, y);
    text += "\n";
  }
  return text;
}

::testing::AssertionResult MatchesText(const sim::TextScreen& screen, const std::string& content,
                                      const std::vector<CellRange>& ignore) {
  Expected e = Parse(content);
  if (!e.Problem.empty()) return ::testing::AssertionFailure() << "expected screen: " << e.Problem;
  std::ostringstream report;
  for (int y = 1; y <= kRows; ++y) {
    std::vector<std::string> want = Cells(e.Text[y - 1]);
    std::string actual_line, want_line;
    // A row that is too long differs even when its first 80 cells agree; the report shows only
    // those 80.
    bool differs = want.size() != static_cast<size_t>(kColumns);
    for (int x = 1; x <= kColumns; ++x) {
      std::string actual = ActualGlyph(screen, x, y);
      std::string w = x <= static_cast<int>(want.size()) ? Normalised(want[x - 1]) : " ";
      if (Ignored(ignore, x, y)) actual = w = "·";  // shown as dots in the report
      actual_line += actual;
      want_line += w;
      if (w != actual) differs = true;
    }
    if (differs)
      report << "row " << y << " text\n  expected |" << want_line << "|\n  actual   |" << actual_line
             << "|\n";
  }
  if (!e.Attributes.empty()) {
    for (int y = 1; y <= kRows; ++y) {
      const std::string& line = e.Attributes[y - 1];
      std::string columns;
      for (int x = 1; x <= kColumns; ++x) {
        // A cell past the end of a short line becomes "?" and so accepts any attribute.
        char c = x <= static_cast<int>(line.size()) ? line[x - 1] : '?';
        if (c == '?' || Ignored(ignore, x, y)) continue;
        int actual = screen.At(x, y).Attribute;
        auto it = e.Legend.find(c);
        // "?" is already gone here, so a character without a legend entry is an error in the
        // expected screen and fails the cell.
        if (it == e.Legend.end() || it->second != actual)
          columns += " col " + std::to_string(x) + ": expected " +
                     (it == e.Legend.end() ? std::string("'") + c + "' (not in the legend)"
                                           : Hex(it->second)) +
                     " actual " + Hex(actual) + ";";
      }
      if (!columns.empty()) report << "row " << y << " attributes:" << columns << "\n";
    }
  }
  std::string differences = report.str();
  if (differences.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the screen differs from the expected one\n"
                                       << differences << "the whole screen:\n"
                                       << screen.Dump();
}

::testing::AssertionResult MatchesFile(const sim::TextScreen& screen, const std::string& path,
                                      const std::vector<CellRange>& ignore) {
  std::string full = path;
  if (full.empty() || full[0] != '/') full = std::string(KARDOLEN_SOURCE_DIR) + "/tests/screens/" + path;
  // Binary mode leaves CR LF as it stands in the file; Lines takes the CR off.
  std::ifstream in(full, std::ios::binary);
  if (!in) {
    std::ofstream out(full, std::ios::binary);
    out << ToTextFormat(screen);
    // The stream is tested for the message, so a file that could not be opened for writing is not
    // reported as written.
    return ::testing::AssertionFailure()
           << "no expected screen " << full << (out ? "; written from this screen:\n" : "; the screen:\n")
           << screen.Dump();
  }
  std::stringstream content;
  content << in.rdbuf();
  ::testing::AssertionResult result = MatchesText(screen, content.str(), ignore);
  // Wrapped again only to put the file's path in front of the differences.
  if (!result) return ::testing::AssertionFailure() << full << ": " << result.message();
  return result;
}

}  // namespace snapshot
