// Writes packed_text_tables.cpp: the terms pages, the read-about pages, the menu item
// descriptions, the printed manual and the screens' placed lines and windows packed by
// byte pairs (see src/screen/packed_text.hpp),
// from the readable tables beside the screens. Usage: textpack <output file>. The build runs
// it (cmake/packed_texts.cmake) whenever a readable table has changed.
#include <cstdio>
#include <string>
#include <vector>

#include "checker/autoexec_prefix_lines.hpp"
#include "checker/checker_installation_lines.hpp"
#include "checker/date_proposal_lines.hpp"
#include "checker/failure_explanation_lines.hpp"
#include "driver/important_notes_lines.hpp"
#include "driver/item_description_lines.hpp"
#include "driver/main_menu_lines.hpp"
#include "driver/operating_instructions_lines.hpp"
#include "millennium/disclaimer_lines.hpp"
#include "millennium/os_identification_lines.hpp"
#include "millennium/passed_screen_lines.hpp"
#include "millennium/progress_lines.hpp"
#include "millennium/stage_message_lines.hpp"
#include "output/manual_lines.hpp"
#include "output/printer_error_lines.hpp"
#include "recover/recover_lines.hpp"
#include "screen/boot_file_message_lines.hpp"
#include "screen/packed_text.hpp"
#include "screen/read_about_pager_lines.hpp"
#include "screen/read_about_pages.hpp"
#include "screen/splash_lines.hpp"
#include "screen/terms_pager_lines.hpp"
#include "screen/terms_pages.hpp"
#include "screen/windows_guard_lines.hpp"

namespace {

// A text as symbols: first its characters as they are, then, once the alphabet of all the
// texts is known, codes: a character's place in the alphabet, or a pair.
using Symbols = std::vector<int>;

// The cast keeps characters above 127 positive (128 to 255); as negative numbers they could not
// index the tables of 256 in NumberCharacters. An empty text gives an empty list.
Symbols ToSymbols(const char* s) {
  Symbols out;
  for (; *s; ++s) out.push_back(static_cast<unsigned char>(*s));
  return out;
}

// The characters the texts use, in order; each symbol becomes its place among them.
std::vector<int> NumberCharacters(std::vector<Symbols*>& texts) {
  // The alphabet comes out in ascending order. If the texts use only a, b and c, it is {97, 98,
  // 99}, and "cab" turns into 2, 0, 1.
  std::vector<bool> used(256);
  for (const Symbols* text : texts)
    for (int c : *text) used[c] = true;
  std::vector<int> alphabet, place(256);
  for (int c = 0; c < 256; ++c)
    if (used[c]) {
      place[c] = static_cast<int>(alphabet.size());
      alphabet.push_back(c);
    }
  // Rewrites the symbols through the pointers, in the documents that own them. This must happen
  // once only, since a second pass would take places for characters.
  for (Symbols* text : texts)
    for (int& c : *text) c = place[c];
  return alphabet;
}

// Works from left to right without overlap: with the pair (5, 5) and code 9, the symbols 5 5 5
// become 9 5.
void Replace(Symbols& text, int a, int b, int code) {
  Symbols out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i + 1 < text.size() && text[i] == a && text[i + 1] == b) {
      out.push_back(code);
      // Steps over the second half of the pair, which the new code already covers.
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  // Exchanges the contents only; the Symbols object stays where it is, so the pointers to it
  // remain valid.
  text.swap(out);
}

// Greedy pairing: the most frequent neighbouring pair becomes the next code, for every code
// the alphabet leaves, while a pair saves more than its two bytes in the table.
std::vector<std::pair<int, int>> LearnPairs(std::vector<Symbols*>& texts, int first_code) {
  // The entry at index i belongs to code first_code + i, and no code is stored beside it, so the
  // order of this list is part of the format. With 80 characters the first pair is code 80, and at
  // most 176 pairs fit below 256.
  std::vector<std::pair<int, int>> pairs;
  for (int code = first_code; code < 256; ++code) {
    // Counted afresh for each code, because the replacement before it changed the neighbours. A
    // pair (a, b) sits at a * 256 + b, which needs each symbol to be below 256: true for alphabet
    // places and for the codes given out here.
    std::vector<int> counts(256 * 256);
    // Pairs are counted inside one text and never across two, so each text can be unpacked by
    // itself.
    for (const Symbols* text : texts)
      for (size_t i = 0; i + 1 < text->size(); ++i) ++counts[(*text)[i] * 256 + (*text)[i + 1]];
    // Only a strictly higher count wins, so of equally frequent pairs the lowest is taken and the
    // same texts give the same tables on each run.
    int best = 0;
    for (int p = 1; p < 256 * 256; ++p)
      if (counts[p] > counts[best]) best = p;
    // Each replacement saves one byte and the table entry costs two, so two occurrences only break
    // even and three are the least that gain.
    if (counts[best] < 3) break;
    pairs.emplace_back(best / 256, best % 256);
    // Later rounds see the new code as a symbol like the others, so pairs can nest: if 80 stands
    // for (1, 2), then 81 may stand for (80, 3), three characters in one byte. A pair refers only
    // to codes lower than its own, so unpacking comes to an end.
    for (Symbols* text : texts) Replace(*text, best / 256, best % 256, code);
  }
  return pairs;
}

// Writes one length byte and then the codes, which is why a packed text is limited to 255 bytes.
// The limit applies after pairing, so the readable text may be longer. An empty text becomes a
// single 0.
void AppendPacked(std::vector<unsigned char>& out, const Symbols& text) {
  std::vector<unsigned char> codes(text.begin(), text.end());
  if (codes.size() > 255) {
    std::fprintf(stderr, "textpack: a text packs to more than 255 bytes\n");
    std::exit(1);
  }
  out.push_back(static_cast<unsigned char>(codes.size()));
  out.insert(out.end(), codes.begin(), codes.end());
}

// The name goes into the generated source as it stands, so it must be a valid identifier and match
// the name by which the program refers to the array.
void WriteBytes(FILE* f, const char* name, const std::vector<unsigned char>& bytes) {
  std::fprintf(f, "\n[[gnu::section(\"%s\")]] const uint8_t %s[] = {", kPackedTextsSection, name);
  for (size_t i = 0; i < bytes.size(); ++i)
    std::fprintf(f, "%s%u,", i % 20 == 0 ? "\n    " : " ", bytes[i]);
  std::fprintf(f, "\n};\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: textpack <output file>\n");
    return 2;
  }
  // The packed symbols run parallel to the readable table: lines[p][i] belongs to
  // pages[p].Lines[i]. The row number stays in the table and is fetched from there when the bytes
  // are written.
  struct Document {
    const PageText* pages;
    size_t count;
    std::vector<std::vector<Symbols>> lines;
  };
  Document terms{kTermsPages, sizeof kTermsPages / sizeof kTermsPages[0], {}};
  Document about{kReadAboutPages, sizeof kReadAboutPages / sizeof kReadAboutPages[0], {}};
  // The count is written out here instead of taken from the table, so it has to be changed along
  // with the number of pages to be packed.
  Document items{kItemDescriptionPages, 5, {}};
  std::vector<Symbols> manual;
  std::vector<Symbols*> all;
  // Goes through pointers because a braced list of the documents themselves would hold copies, and
  // the lines would be added to those.
  for (Document* d : {&terms, &about, &items}) {
    d->lines.resize(d->count);
    for (size_t p = 0; p < d->count; ++p)
      for (uint8_t i = 0; i < d->pages[p].Count; ++i)
        d->lines[p].push_back(ToSymbols(d->pages[p].Lines[i].Text));
  }
  // Takes the whole table in order, so that manual[i] matches kManualLines[i] when the kinds and
  // contacts are written further down.
  for (const ManualLine& line : kManualLines) manual.push_back(ToSymbols(line.Words));
  // One output array each. A null frame means that the array starts directly with its lines; null
  // lines with a count of 0 mean a frame and nothing else.
  struct PlacedTexts {
    const char* name;
    const PlacedLine* lines;
    size_t count;
    std::vector<Symbols> symbols;
    const WindowFrame* frame;
  };
  // Nothing in the written bytes tells whether a frame comes first, so changing an entry between
  // PLACED, WINDOW and FRAME changes the layout that the reader of that array must expect. The
  // macros take the line count from sizeof, which is right only for a real array and not for a
  // pointer.
  PlacedTexts placed[] = {
      {"kPackedImportantNotes", kImportantNotes, sizeof kImportantNotes / sizeof kImportantNotes[0],
       {}, nullptr},
      {"kPackedDisclaimer", kDisclaimer, sizeof kDisclaimer / sizeof kDisclaimer[0], {}, nullptr},
      {"kPackedFailureExplanation", kFailureExplanation,
       sizeof kFailureExplanation / sizeof kFailureExplanation[0], {}, &kFailureExplanationFrame},
#define PLACED(name, table) {name, table, sizeof table / sizeof table[0], {}, nullptr}
#define WINDOW(name, frame, table) {name, table, sizeof table / sizeof table[0], {}, &frame}
#define FRAME(name, frame) {name, nullptr, 0, {}, &frame}
      WINDOW("kPackedTestFinishedWindow", kTestFinishedFrame, kTestFinishedLines),
      WINDOW("kPackedTestPassedWindow", kTestPassedFrame, kTestPassedLines),
      WINDOW("kPackedFailedTestFinishedWindow", kFailedTestFinishedFrame, kFailedTestFinishedLines),
      WINDOW("kPackedTestFailedWindow", kTestFailedFrame, kTestFailedLines),
      WINDOW("kPackedInstallingWindow", kInstallingFrame, kInstallingLines),
      WINDOW("kPackedInstallCompleteWindow", kInstallCompleteFrame, kInstallCompleteLines),
      FRAME("kPackedOsConfirmationFrame", kOsConfirmationFrame),
      FRAME("kPackedMenuItemsFrame", kMenuItemsFrame),
      FRAME("kPackedMessageFrame", kMessageFrame),
      FRAME("kPackedRecoverFrame", kRecoverFrame),
      FRAME("kPackedContactFrame", kContactFrame),
      FRAME("kPackedMenuDescriptionFrame", kMenuDescriptionFrame),
      PLACED("kPackedOsConfirmation", kOsConfirmationLines),
      WINDOW("kPackedUnidentifiedSystemWindow", kUnidentifiedSystemFrame, kUnidentifiedSystemLines),
      WINDOW("kPackedTermsHeading", kTermsFrame, kTermsHeadingLines),
      WINDOW("kPackedReadAboutTitle", kReadAboutFrame, kReadAboutTitleLines),
      PLACED("kPackedReadAboutKeys", kReadAboutKeyLines),
      PLACED("kPackedLeftoverCopy", kLeftoverCopyLines),
      PLACED("kPackedNotInBootRoot", kNotInBootRootLines),
      PLACED("kPackedStoreNotKept", kStoreNotKeptLines),
      WINDOW("kPackedPrinterError", kPrinterErrorFrame, kPrinterErrorLines),
      PLACED("kPackedFirstMenuItem", kFirstMenuItemLines),
      PLACED("kPackedOtherMenuItems", kOtherMenuItemLines),
      PLACED("kPackedInstructionsBars", kInstructionsBarLines),
      WINDOW("kPackedTestProgress", kTestProgressFrame, kTestProgressLines),
      WINDOW("kPackedRebootWarning", kRebootWarningFrame, kRebootWarningLines),
      WINDOW("kPackedSecondRestartWarning", kSecondRestartWarningFrame, kSecondRestartWarningLines),
      WINDOW("kPackedCreateAutoexec", kCreateAutoexecFrame, kCreateAutoexecLines),
      PLACED("kPackedInstallAborted", kInstallAbortedLines),
      WINDOW("kPackedInstallFailed", kInstallFailedFrame, kInstallFailedLines),
      WINDOW("kPackedDisclaimerWarning", kDisclaimerWarningFrame, kDisclaimerWarningLines),
      PLACED("kPackedNotice", kNoticeLines),
      WINDOW("kPackedMenuPrompt", kMenuPromptFrame, kMenuPromptLines),
      WINDOW("kPackedImportantNotesHeading", kInstructionsFrame, kImportantNotesHeadingLines),
      PLACED("kPackedFirstTermsPageKeys", kFirstTermsPageKeyLines),
      PLACED("kPackedLaterTermsPageKeys", kLaterTermsPageKeyLines),
      PLACED("kPackedNotSavedHeading", kNotSavedHeadingLines),
      PLACED("kPackedNoMemoryHeading", kNoMemoryHeadingLines),
      PLACED("kPackedNotSavedResult", kNotSavedResultLines),
      PLACED("kPackedWrittenBackResult", kWrittenBackResultLines),
      PLACED("kPackedNotAllBackResult", kNotAllBackResultLines),
      PLACED("kPackedNotSavedAdvice", kNotSavedAdviceLines),
      PLACED("kPackedRecoverAdvice", kRecoverAdviceLines),
      PLACED("kPackedBrokenOffHeading", kBrokenOffHeadingLines),
      PLACED("kPackedStoreHeading", kStoreHeadingLines),
      PLACED("kPackedNoRecordHeading", kNoRecordHeadingLines),
      PLACED("kPackedClockMovingHeading", kClockMovingHeadingLines),
      PLACED("kPackedClockNotChanged", kClockNotChangedLines),
      PLACED("kPackedClockLeft", kClockLeftLines),
      PLACED("kPackedClockSetBack", kClockSetBackLines),
      PLACED("kPackedRecoveryImpossible", kRecoveryImpossibleLines),
      PLACED("kPackedRecovering", kRecoveringLines),
      PLACED("kPackedCopyNotPutBack", kCopyNotPutBackLines),
      PLACED("kPackedNewerFilesKept", kNewerFilesKeptLines),
      PLACED("kPackedNewerFilesKeptKey", kNewerFilesKeptKeyLines),
      PLACED("kPackedDateProposalPrompts", kDateProposalPromptLines),
      PLACED("kPackedWindowsRefusal", kWindowsRefusalLines),
      PLACED("kPackedInstructionsAborted", kInstructionsAbortedLines),
      PLACED("kPackedAcceptChoice", kAcceptChoiceLines),
      WINDOW("kPackedDateProposalWindow", kDateProposalFrame, kDateProposalLines),
      PLACED("kPackedReadAboutHeading", kReadAboutHeading),
      PLACED("kPackedDetectHeading", kDetectHeading),
      PLACED("kPackedInstallHeading", kInstallHeading),
      PLACED("kPackedPrintHeading", kPrintHeading),
      PLACED("kPackedExitHeading", kExitHeading),
      PLACED("kPackedWebSite", kWebSiteLines),
      PLACED("kPackedBarBox", kBarBoxLines),
      PLACED("kPackedFilesBack", kFilesBackLines),
#undef FRAME
#undef WINDOW
#undef PLACED
  };
  // Entries made by FRAME have a count of 0, so their null line pointer is never followed.
  for (PlacedTexts& p : placed)
    for (size_t i = 0; i < p.count; ++i) p.symbols.push_back(ToSymbols(p.lines[i].Text));
  // Pointers are collected only now that the lists are complete: adding another line to a list
  // could move its elements and leave the pointers dangling. All texts go into one pool because
  // they share one alphabet and one table of pairs.
  for (Document* d : {&terms, &about, &items})
    for (auto& page : d->lines)
      for (Symbols& line : page) all.push_back(&line);
  for (Symbols& line : manual) all.push_back(&line);
  for (PlacedTexts& p : placed)
    for (Symbols& line : p.symbols) all.push_back(&line);

  // Numbering has to come before pairing, since the codes of the pairs begin right after the last
  // place in the alphabet. From here on the symbols are codes and the original characters are
  // found only in the readable tables.
  const std::vector<int> alphabet = NumberCharacters(all);
  const auto pairs = LearnPairs(all, static_cast<int>(alphabet.size()));

  FILE* f = std::fopen(argv[1], "w");
  if (!f) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(f,
               "// Written by tools/textpack from terms_pages.hpp, read_about_pages.hpp,\n"
               "// driver/item_description_lines.hpp, output/manual_lines.hpp,\n"
               "// driver/important_notes_lines.hpp, millennium/disclaimer_lines.hpp,\n"
               "// checker/failure_explanation_lines.hpp, millennium/passed_screen_lines.hpp,\n"
               "// screen/terms_pager_lines.hpp, screen/read_about_pager_lines.hpp,\n"
               "// screen/boot_file_message_lines.hpp, output/printer_error_lines.hpp and the\n"
               "// other *_lines.hpp tables of placed lines by the build.\n"
               "#include \"screen/packed_text.hpp\"\n\n"
               "const uint8_t kTextCharCount = %zu;\n\n"
               "const uint8_t kTextChars[] = {",
               alphabet.size());
  // The position in this table is the code, so a code below kTextCharCount is looked up directly.
  for (size_t i = 0; i < alphabet.size(); ++i)
    std::fprintf(f, "%s%d,", i % 16 == 0 ? "\n    " : " ", alphabet[i]);
  // Pair codes follow the characters: with 80 characters, code 83 is entry 83 - 80 = 3 of this
  // table.
  std::fprintf(f, "\n};\n\nconst uint8_t kTextPairs[][2] = {");
  for (size_t i = 0; i < pairs.size(); ++i)
    std::fprintf(f, "%s{%d, %d},", i % 8 == 0 ? "\n    " : " ", pairs[i].first, pairs[i].second);
  std::fprintf(f, "\n};\n\nconst uint8_t kTextPairCount = %zu;\n", pairs.size());

  for (Document* d : {&terms, &about, &items}) {
    std::vector<unsigned char> bytes;
    for (size_t p = 0; p < d->count; ++p) {
      for (uint8_t i = 0; i < d->pages[p].Count; ++i) {
        // A line is its row, its packed length and its codes. A line on row 5 packed to the codes
        // 7 and 81 is written as 5, 2, 7, 81.
        bytes.push_back(d->pages[p].Lines[i].Row);
        AppendPacked(bytes, d->lines[p][i]);
      }
      // Ends the page with a 0 where the next row would stand, so no line may have row 0. An empty
      // page is just this byte.
      bytes.push_back(0);
    }
    WriteBytes(f, d == &terms ? "kPackedTermsPages" : d == &about ? "kPackedReadAboutPages"
                                                                 : "kPackedItemDescriptions",
               bytes);
  }
  std::vector<unsigned char> bytes;
  for (size_t i = 0; i < kManualLineCount; ++i) {
    // Manual lines have no row; the kind and the contact value stand before the length instead.
    bytes.push_back(static_cast<unsigned char>(kManualLines[i].Kind));
    bytes.push_back(kManualLines[i].Contact);
    AppendPacked(bytes, manual[i]);
  }
  // The end mark stands where the next kind would be, so no kind may share its value.
  bytes.push_back(kPackedManualEnd);
  WriteBytes(f, "kPackedManual", bytes);
  for (PlacedTexts& p : placed) {
    // The vector still holds the manual or the previous entry, and without clearing it those bytes
    // would be written again.
    bytes.clear();
    // The frame takes six bytes in this fixed order, ahead of the first line.
    if (p.frame != nullptr)
      bytes.insert(bytes.end(), {p.frame->Left, p.frame->Top, p.frame->Right, p.frame->Bottom,
                                 p.frame->Fg, p.frame->Bg});
    for (size_t i = 0; i < p.count; ++i) {
      bytes.push_back(p.lines[i].Column);
      bytes.push_back(p.lines[i].Row);
      AppendPacked(bytes, p.symbols[i]);
    }
    // A 0 in the place of a column closes the list, so no placed line may have column 0. An entry
    // with a frame alone comes to seven bytes, the six of the frame and this one.
    bytes.push_back(0);
    WriteBytes(f, p.name, bytes);
  }
  // Output is buffered, so a full disk may show only when the file is closed; the exit code 1 then
  // tells the build that the tables are incomplete.
  return std::fclose(f) == 0 ? 0 : 1;
}
