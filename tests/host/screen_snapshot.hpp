#pragma once
// Screen snapshots of the simulated PC: rows as text and attributes, an ASCII-art dump, and
// the comparison with an expected-screen file.
//
// Expected-screen file format (tests/screens/*.txt, shared with the emulated-PC tests):
//   * 25 lines of screen text, one per row, top to bottom: the 80 cells' characters, code
//     page 437 written as UTF-8 (0 and FFh show as blanks; the control codes as the VGA
//     glyphs, e.g. 10h as "►"). A line shorter than 80 characters is padded with blanks,
//     so editors that strip trailing blanks do no harm. Lines end in LF (CR LF is taken too).
//   * optionally, a line "--attributes--" followed by 25 lines of 80 legend characters,
//     one per cell; "?" (or a missing cell at the end of a short line) means any attribute.
//   * with the attributes, a line "--legend--" followed by one line per legend character:
//     the character, one blank, the attribute as two hex digits (background * 16 +
//     foreground, blink in bit 7), e.g. "b 1F" for white on blue. Any printable ASCII
//     character other than "?" can be a legend character.
//   Nothing else may follow. A missing file is written from the actual screen (text only,
//   the form the emulated-PC tests read and write too) and the comparison fails, so a new
//   expected screen is made by running the test once and reading the file; add the
//   attribute block by hand (ToFileFormat gives one) where the colours matter.
// The on-screen clock's cells (row 1, columns 72-79) differ between machines and are left
// out of file comparisons unless the caller says otherwise, as in the emulated-PC tests.
#include <stdint.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sim/screen.hpp"

namespace snapshot {

// Row y (1-25) as 80 code page 437 bytes, one char each.
std::string Row(const sim::TextScreen& screen, int y);
// Row y's 80 attribute bytes.
std::vector<uint8_t> Attributes(const sim::TextScreen& screen, int y);
// The attributes of a row as two-digit hex per cell, blank-separated, for messages.
std::string AttributesHex(const sim::TextScreen& screen, int y);
// The whole screen framed, text in UTF-8, with the cursor: for failure messages.
std::string Dump(const sim::TextScreen& screen);
// The whole screen in plain ASCII, for logs that cannot show UTF-8: line-drawing
// characters as "+", "-" and "|", shades and blocks as "#", other codes above 126 as "?".
std::string AsciiArt(const sim::TextScreen& screen);
// The screen in the expected-screen file format (text, attributes and legend).
std::string ToFileFormat(const sim::TextScreen& screen);

// Cells left out of a comparison: row `Row`, columns `From` to `To`.
struct CellRange {
  int Row, From, To;
};
constexpr CellRange kClockCells = {1, 72, 79};

// Compares the screen with the expected file `path` (absolute, or relative to the source
// tree's tests/screens/). The failure message names each differing row with the expected
// and the actual text or attributes, and prints the whole screen.
::testing::AssertionResult MatchesFile(const sim::TextScreen& screen, const std::string& path,
                                      const std::vector<CellRange>& ignore = {kClockCells});
// Compares the screen with the same format given as a string; nothing is left out unless
// `ignore` says so.
::testing::AssertionResult MatchesText(const sim::TextScreen& screen, const std::string& expected,
                                      const std::vector<CellRange>& ignore = {});
// The screen's 25 text lines in the file format, without attributes.
std::string ToTextFormat(const sim::TextScreen& screen);

}  // namespace snapshot
