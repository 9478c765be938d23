/*
 * Holds the manual in readable form and checks its layout while compiling. Each entry has a kind,
 * which decides whether its text, a contact line or a paper movement is sent. PrintManual walks a
 * packed table with the same fields, and SendLine ends each entry with a carriage return and line
 * feed. The assertions at the end find headings and underlines by position, so adding or removing
 * an entry above one means changing its index there.
 */
#pragma once
// The one-page manual as it goes to the printer, one entry per printed line.
#include <stddef.h>
#include <stdint.h>

// SendLine casts a packed byte straight to this type, so the order is part of the packed form:
// Words is 0, FormFeed is 4. A new or moved kind needs a packed manual to match, and its value
// must differ from kPackedManualEnd, which is looked for in the same byte.
enum class ManualLineKind : uint8_t {
  Words,        // the entry's text
  Gap,          // a lone line feed: the paper moves two lines
  Contact,      // one of the maker's contact lines
  PhoneAndFax,  // contact line 7, five blanks, contact line 8
  FormFeed,     // ejects the page
};

// Entries without text hold an empty string, not null, so the length check can walk all entries
// alike.
struct ManualLine {
  ManualLineKind Kind;
  const char* Words;
  uint8_t Contact;  // 0-8, for Contact
};

namespace manual {
constexpr ManualLine Line(const char* words) { return {ManualLineKind::Words, words, 0}; }
constexpr ManualLine Gap() { return {ManualLineKind::Gap, "", 0}; }
// Takes the number as people count, 1 to 9, and stores the index: 9 becomes 8. 0 would wrap to
// 255, and SendLine uses the index as it stands.
constexpr ManualLine ContactLine(uint8_t number) {
  return {ManualLineKind::Contact, "", static_cast<uint8_t>(number - 1)};
}
// Needs no contact number, since SendLine picks both lines by its own constants.
constexpr ManualLine PhoneAndFax() { return {ManualLineKind::PhoneAndFax, "", 0}; }
constexpr ManualLine FormFeed() { return {ManualLineKind::FormFeed, "", 0}; }
}  // namespace manual

// Blanks between contact line 7 (telephone) and 8 (fax) on one printed line.
constexpr const char kPhoneFaxSeparator[] = "     ";

// The title is 34 characters behind 23 blanks; the blank of the printer check comes
// first on paper, so the title stands centred on an 80-column line.
constexpr ManualLine kManualLines[] = {
    manual::Line("                       KARDOLEN - YEAR 2000 CLOCK CHECKER"),
    manual::Line("                       ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"),
    manual::Line("This software determines whether your computer's clock will fail when the"),
    manual::Line("year 2000 arrives. Once installed it is transparent in normal operation and"),
    manual::Line("makes itself known only when a date discrepancy occurs."),
    manual::Gap(),
    manual::Line("COPY THE PROGRAM TO THE ROOT OF YOUR BOOT DRIVE BEFORE ATTEMPTING TO RUN!!!"),
    manual::Line("~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"),
    manual::Gap(),
    manual::Line("The software is very easy to use, and all the instructions you need are"),
    manual::Line("shown on the screen as you go."),
    manual::Gap(),
    manual::Line("The software updates your AUTOEXEC.BAT file. The lines it adds must not be"),
    manual::Line("removed. If you lose AUTOEXEC.BAT, or rewrite it without those lines, add"),
    manual::Line("the line below to it, so that the date is still checked every time the"),
    manual::Line("computer starts:"),
    manual::Gap(),
    manual::Line("Kardolen DateChk"),
    manual::Gap(),
    manual::Line("Note - The instruction as above IS case sensitive."),
    manual::Gap(),
    manual::Line("WINDOWS '95 USERS"),
    manual::Line("~~~~~~~~~~~~~~~~~"),
    manual::Gap(),
    manual::Line("This program restarts your computer, so it must never be run while the"),
    manual::Line("computer is in protected mode (Windows). Do not run it from START - RUN, nor"),
    manual::Line("from the MSDOS prompt of Windows 95: shut Windows 95 down instead, choose to"),
    manual::Line("restart the computer in MSDOS mode, and run the program from the DOS"),
    manual::Line("prompt."),
    manual::Gap(),
    manual::Line("If the program is run in protected mode all the same, your system files may"),
    manual::Line("be left wrongly named. The program puts this right when it is run from the"),
    manual::Line("root of your boot drive, as follows:"),
    manual::Gap(),
    manual::Line("                               C: <ENTER>"),
    manual::Line("                               CD\\ <ENTER>"),
    manual::Line("      Followed By KARDOLEN Recover <ENTER>"),
    manual::Gap(),
    manual::ContactLine(1),
    manual::ContactLine(2),
    manual::ContactLine(3),
    manual::ContactLine(4),
    manual::ContactLine(5),
    manual::ContactLine(6),
    manual::Gap(),
    manual::PhoneAndFax(),
    manual::ContactLine(9),
    manual::FormFeed(),
};
// Counts entries, not lines of paper: a gap is one entry but moves two lines.
constexpr size_t kManualLineCount = sizeof(kManualLines) / sizeof(kManualLines[0]);

// ------------------------------------------------ checks of the layout, at compile time
namespace manual {
constexpr size_t Length(const char* s) {
  size_t n = 0;
  while (s[n]) ++n;
  return n;
}
// Exactly `count` characters `c` from `from` on, and nothing after them.
constexpr bool IsRun(const char* s, size_t from, size_t count, char c) {
  // The terminator is tested first, so a string that is too short is refused without reading past
  // its end. Characters before `from` are not compared; for the title's underline StartsWithBlanks
  // covers them.
  for (size_t i = 0; i < from + count; ++i)
    if (s[i] == 0 || (i >= from && s[i] != c)) return false;
  return s[from + count] == 0;
}
constexpr bool StartsWithBlanks(const char* s, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (s[i] != ' ') return false;
  // One blank too many is refused as well, so the indent is exact.
  return s[count] != ' ';
}
// Contact entries count as empty here, because their text comes from ProgramState when printing.
constexpr bool AllLinesFitThePage() {
  for (const ManualLine& line : kManualLines)
    if (Length(line.Words) > 78) return false;
  return true;
}
constexpr size_t kTitleIndent = 23, kTitleLength = 34;
}  // namespace manual

static_assert(kManualLineCount == 48, "the manual fills exactly one page of 48 lines");
static_assert(manual::AllLinesFitThePage(), "a manual line is longer than 78 characters");
static_assert(manual::StartsWithBlanks(kManualLines[0].Words, manual::kTitleIndent) &&
                  manual::Length(kManualLines[0].Words) ==
                      manual::kTitleIndent + manual::kTitleLength,
              "the title is 34 characters behind 23 blanks");
static_assert(manual::StartsWithBlanks(kManualLines[1].Words, manual::kTitleIndent) &&
                  manual::IsRun(kManualLines[1].Words, manual::kTitleIndent,
                                manual::kTitleLength, '~'),
              "the title is underlined by a row of ~ as long as itself, as far in");
// Entry 7 underlines the 75-character warning in entry 6. Only the row of ~ is measured, so a
// reworded warning needs a new count here.
static_assert(manual::IsRun(kManualLines[7].Words, 0, 75, '~'), "75 ~ under the warning");
static_assert(manual::IsRun(kManualLines[22].Words, 0, 17, '~'), "17 ~ under the heading");
