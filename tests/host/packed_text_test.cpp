/*
 * Compares packed tables of screen and manual text, byte by byte and line by line, with the
 * readable tables that hold the same content. One helper unpacks a single text and moves the read
 * pointer past it; the comparing helpers walk a table with it, reading the position bytes before
 * each text and expecting an end byte after the last. The tests pair each packed table with its
 * readable one and choose the helper that fits its layout. A last test checks the pair table that
 * the packed texts share.
 */
#include <gtest/gtest.h>

#include <string>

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
#include "screen/colours.hpp"
#include "screen/packed_text.hpp"
#include "screen/read_about_pager_lines.hpp"
#include "screen/read_about_pages.hpp"
#include "screen/splash_lines.hpp"
#include "screen/terms_pager_lines.hpp"
#include "screen/terms_pages.hpp"
#include "screen/windows_guard_lines.hpp"

namespace {

// Moves the caller's pointer to the byte after the packed text, where the next entry or the end
// byte stands. Callers must therefore step over the position bytes first and must not advance
// again afterwards.
std::string Unpacked(const uint8_t*& packed) {
  Text text;
  packed = UnpackText(packed, text);
  // Built from the length, so the comparison covers exactly the unpacked characters and needs no
  // closing zero.
  return std::string(text.Chars(), text.Length());
}

// Added to the failure messages. A mismatch shows only that the two sides differ, so either a
// readable table was edited without packing it again or the packed bytes were changed.
const char* const kStale = "the packed texts differ from the readable tables they were packed from";

// Layout of a page: for each line a row byte and the packed text, then a 0 where the next row
// would stand. Row 0 can therefore never be used for a line.
void ExpectPagesMatch(const uint8_t* packed, const PageText* pages, size_t count) {
  // Pages count from 1, as PackedPage is given them, while the readable array counts from 0: page
  // 1 is pages[0]. The 8-bit counter limits count to 254; with 255 it would wrap to 0 and the loop
  // would never end.
  for (uint8_t page = 1; page <= count; ++page) {
    const uint8_t* line = PackedPage(packed, page);
    const PageText& readable = pages[page - 1];
    for (uint8_t i = 0; i < readable.Count; ++i) {
      SCOPED_TRACE("page " + std::to_string(page) + ", line " + std::to_string(i + 1));
      // A wrong row means the pointer may no longer be at the start of a line, so the assertion
      // leaves the helper instead of unpacking from a wrong place. The later pages of this table
      // then go unchecked, but the calling test carries on.
      ASSERT_EQ(*line, readable.Lines[i].Row) << kStale;
      ++line;
      ASSERT_EQ(Unpacked(line), readable.Lines[i].Text) << kStale;
    }
    EXPECT_EQ(*line, 0) << "page " << int(page) << " has more lines; " << kStale;
  }
}

// The count comes from the array itself, so a page added to the readable table is compared without
// a change here.
TEST(PackedText, TermsPagesUnpackToTheirReadableLines) {
  ExpectPagesMatch(kPackedTermsPages, kTermsPages, sizeof kTermsPages / sizeof kTermsPages[0]);
}

TEST(PackedText, ReadAboutPagesUnpackToTheirReadableLinesBoxCharactersIncluded) {
  ExpectPagesMatch(kPackedReadAboutPages, kReadAboutPages,
                   sizeof kReadAboutPages / sizeof kReadAboutPages[0]);
}

// The number of pages is given by hand: a sixth description would not be compared until the 5 is
// raised.
TEST(PackedText, MenuItemDescriptionsUnpackToTheirReadableLines) {
  ExpectPagesMatch(kPackedItemDescriptions, kItemDescriptionPages, 5);
}

// A manual entry is a kind byte, a contact byte and the packed text. The end mark stands in the
// place of a kind byte, so no kind may have its value.
TEST(PackedText, ManualUnpacksToItsReadableLinesInOrder) {
  const uint8_t* entry = kPackedManual;
  for (size_t i = 0; i < kManualLineCount; ++i) {
    SCOPED_TRACE("manual line " + std::to_string(i + 1));
    // Stops before reading past the table when the packed manual has fewer lines than the readable
    // one.
    ASSERT_NE(*entry, kPackedManualEnd) << kStale;
    // Kind and contact have a fixed size, so a wrong value does not put the pointer out of step
    // and the walk can go on to report further differences.
    EXPECT_EQ(entry[0], static_cast<uint8_t>(kManualLines[i].Kind)) << kStale;
    EXPECT_EQ(entry[1], kManualLines[i].Contact) << kStale;
    entry += 2;
    EXPECT_EQ(Unpacked(entry), kManualLines[i].Words) << kStale;
  }
  EXPECT_EQ(*entry, kPackedManualEnd) << kStale;
}

// Each placed line is a column byte, a row byte and the packed text. A 0 in the place of a column
// ends the list, so columns must start at 1.
void ExpectPlacedLinesMatch(const uint8_t* line, const PlacedLine* lines, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    ASSERT_EQ(line[0], lines[i].Column) << kStale;
    ASSERT_EQ(line[1], lines[i].Row) << kStale;
    line += 2;
    ASSERT_EQ(Unpacked(line), lines[i].Text) << kStale;
  }
  EXPECT_EQ(*line, 0) << "more lines; " << kStale;
}

// Takes the count from the array type, so it needs the array itself and not a pointer. The call
// inside has three arguments and so reaches the function above, not this template again.
template <size_t N>
void ExpectPlacedLinesMatch(const uint8_t* packed, const PlacedLine (&lines)[N]) {
  ExpectPlacedLinesMatch(packed, lines, N);
}

TEST(PackedText, PlacedLinesUnpackToTheirReadableLines) {
  ExpectPlacedLinesMatch(kPackedImportantNotes, kImportantNotes,
                         sizeof kImportantNotes / sizeof kImportantNotes[0]);
  ExpectPlacedLinesMatch(kPackedDisclaimer, kDisclaimer, sizeof kDisclaimer / sizeof kDisclaimer[0]);
}

// A window: its frame's six bytes, then its placed lines.
template <size_t N>
void ExpectWindowMatch(const uint8_t* packed, const WindowFrame& frame,
                       const PlacedLine (&lines)[N]) {
  const uint8_t expected[] = {frame.Left, frame.Top, frame.Right, frame.Bottom, frame.Fg, frame.Bg};
  // A wrong frame byte ends the comparison of this window before its lines are read; the calling
  // test goes on with the next window.
  for (size_t i = 0; i < sizeof expected; ++i) ASSERT_EQ(packed[i], expected[i]) << kStale;
  ExpectPlacedLinesMatch(packed + sizeof expected, lines, N);
}

TEST(PackedText, WindowsUnpackToTheirFramesAndReadableLines) {
  ExpectWindowMatch(kPackedFailureExplanation, kFailureExplanationFrame, kFailureExplanation);
  ExpectWindowMatch(kPackedTestFinishedWindow, kTestFinishedFrame, kTestFinishedLines);
  ExpectWindowMatch(kPackedTestPassedWindow, kTestPassedFrame, kTestPassedLines);
  ExpectWindowMatch(kPackedFailedTestFinishedWindow, kFailedTestFinishedFrame,
                    kFailedTestFinishedLines);
  ExpectWindowMatch(kPackedTestFailedWindow, kTestFailedFrame, kTestFailedLines);
  ExpectWindowMatch(kPackedInstallingWindow, kInstallingFrame, kInstallingLines);
  ExpectWindowMatch(kPackedInstallCompleteWindow, kInstallCompleteFrame, kInstallCompleteLines);
  ExpectWindowMatch(kPackedUnidentifiedSystemWindow, kUnidentifiedSystemFrame,
                    kUnidentifiedSystemLines);
  // Six frame bytes followed directly by the 0 that ends an empty list of lines. The box runs from
  // column 13, row 9 to column 67, row 16, and its texts are packed in a table of their own,
  // compared below.
  const uint8_t frame_only[] = {13, 9, 67, 16, kBlack, kLightGreen, 0};
  for (size_t i = 0; i < sizeof frame_only; ++i)
    EXPECT_EQ(kPackedOsConfirmationFrame[i], frame_only[i]) << kStale;
  ExpectPlacedLinesMatch(kPackedOsConfirmation, kOsConfirmationLines, 2);
  ExpectWindowMatch(kPackedDateProposalWindow, kDateProposalFrame, kDateProposalLines);
  // These frames are also written out by hand, so moving or recolouring one means changing its
  // bytes here too.
  const uint8_t items_frame[] = {43, 3, 78, 17, kBlack, kLightGreen, 0};
  const uint8_t description_frame[] = {2, 3, 40, 17, kBlack, kLightGreen, 0};
  const uint8_t message_frame[] = {10, 5, 70, 20, kBlack, kLightGreen, 0};
  const uint8_t recover_frame[] = {20, 5, 60, 19, kBlack, kLightGreen, 0};
  const uint8_t contact_frame[] = {15, 10, 65, 17, kYellow, kBlue, 0};
  // One loop serves all five arrays because each has seven bytes; its limit is taken from the
  // first alone.
  for (size_t i = 0; i < sizeof items_frame; ++i) {
    EXPECT_EQ(kPackedMenuItemsFrame[i], items_frame[i]) << kStale;
    EXPECT_EQ(kPackedMenuDescriptionFrame[i], description_frame[i]) << kStale;
    EXPECT_EQ(kPackedMessageFrame[i], message_frame[i]) << kStale;
    EXPECT_EQ(kPackedRecoverFrame[i], recover_frame[i]) << kStale;
    EXPECT_EQ(kPackedContactFrame[i], contact_frame[i]) << kStale;
  }
}

// Where a count is given as a number, it must grow with the table: a line added and packed but not
// counted here is reported as "more lines".
TEST(PackedText, MessageLinesUnpackToTheirReadableLines) {
  ExpectPlacedLinesMatch(kPackedBarBox, kBarBoxLines, 3);
  ExpectPlacedLinesMatch(kPackedFilesBack, kFilesBackLines, 1);
  ExpectPlacedLinesMatch(kPackedReadAboutHeading, kReadAboutHeading);
  ExpectPlacedLinesMatch(kPackedDetectHeading, kDetectHeading);
  ExpectPlacedLinesMatch(kPackedInstallHeading, kInstallHeading);
  ExpectPlacedLinesMatch(kPackedPrintHeading, kPrintHeading);
  ExpectPlacedLinesMatch(kPackedExitHeading, kExitHeading);
  ExpectPlacedLinesMatch(kPackedWebSite, kWebSiteLines);
  ExpectPlacedLinesMatch(kPackedNotSavedHeading, kNotSavedHeadingLines);
  ExpectPlacedLinesMatch(kPackedNoMemoryHeading, kNoMemoryHeadingLines);
  ExpectPlacedLinesMatch(kPackedNotSavedResult, kNotSavedResultLines);
  ExpectPlacedLinesMatch(kPackedWrittenBackResult, kWrittenBackResultLines);
  ExpectPlacedLinesMatch(kPackedNotAllBackResult, kNotAllBackResultLines);
  ExpectPlacedLinesMatch(kPackedNotSavedAdvice, kNotSavedAdviceLines);
  ExpectPlacedLinesMatch(kPackedRecoverAdvice, kRecoverAdviceLines);
  ExpectPlacedLinesMatch(kPackedBrokenOffHeading, kBrokenOffHeadingLines);
  ExpectPlacedLinesMatch(kPackedStoreHeading, kStoreHeadingLines);
  ExpectPlacedLinesMatch(kPackedNoRecordHeading, kNoRecordHeadingLines);
  ExpectPlacedLinesMatch(kPackedClockMovingHeading, kClockMovingHeadingLines);
  ExpectPlacedLinesMatch(kPackedClockNotChanged, kClockNotChangedLines);
  ExpectPlacedLinesMatch(kPackedClockLeft, kClockLeftLines);
  ExpectPlacedLinesMatch(kPackedClockSetBack, kClockSetBackLines);
  ExpectPlacedLinesMatch(kPackedRecoveryImpossible, kRecoveryImpossibleLines);
  ExpectPlacedLinesMatch(kPackedRecovering, kRecoveringLines);
  ExpectPlacedLinesMatch(kPackedCopyNotPutBack, kCopyNotPutBackLines);
  ExpectPlacedLinesMatch(kPackedNewerFilesKept, kNewerFilesKeptLines);
  ExpectPlacedLinesMatch(kPackedNewerFilesKeptKey, kNewerFilesKeptKeyLines);
  ExpectPlacedLinesMatch(kPackedDateProposalPrompts, kDateProposalPromptLines);
  ExpectPlacedLinesMatch(kPackedWindowsRefusal, kWindowsRefusalLines);
  ExpectPlacedLinesMatch(kPackedInstructionsAborted, kInstructionsAbortedLines);
  ExpectPlacedLinesMatch(kPackedAcceptChoice, kAcceptChoiceLines);
}

// The helper must match the layout. A table with a frame starts with six bytes that the
// placed-line helper would misread as columns, rows and text.
TEST(PackedText, FrameAndDialogLinesUnpackToTheirReadableLines) {
  ExpectWindowMatch(kPackedTermsHeading, kTermsFrame, kTermsHeadingLines);
  ExpectWindowMatch(kPackedReadAboutTitle, kReadAboutFrame, kReadAboutTitleLines);
  ExpectPlacedLinesMatch(kPackedReadAboutKeys, kReadAboutKeyLines, 2);
  ExpectPlacedLinesMatch(kPackedLeftoverCopy, kLeftoverCopyLines, 4);
  ExpectPlacedLinesMatch(kPackedNotInBootRoot, kNotInBootRootLines, 4);
  ExpectPlacedLinesMatch(kPackedStoreNotKept, kStoreNotKeptLines, 4);
  ExpectWindowMatch(kPackedPrinterError, kPrinterErrorFrame, kPrinterErrorLines);
  ExpectPlacedLinesMatch(kPackedFirstMenuItem, kFirstMenuItemLines, 1);
  ExpectPlacedLinesMatch(kPackedOtherMenuItems, kOtherMenuItemLines, 4);
  ExpectPlacedLinesMatch(kPackedInstructionsBars, kInstructionsBarLines, 2);
  ExpectWindowMatch(kPackedTestProgress, kTestProgressFrame, kTestProgressLines);
  ExpectWindowMatch(kPackedRebootWarning, kRebootWarningFrame, kRebootWarningLines);
  ExpectWindowMatch(kPackedSecondRestartWarning, kSecondRestartWarningFrame, kSecondRestartWarningLines);
  ExpectWindowMatch(kPackedCreateAutoexec, kCreateAutoexecFrame, kCreateAutoexecLines);
  ExpectPlacedLinesMatch(kPackedInstallAborted, kInstallAbortedLines, 1);
  ExpectWindowMatch(kPackedInstallFailed, kInstallFailedFrame, kInstallFailedLines);
  ExpectPlacedLinesMatch(kPackedLaterTermsPageKeys, kLaterTermsPageKeyLines, 1);
  ExpectPlacedLinesMatch(kPackedFirstTermsPageKeys, kFirstTermsPageKeyLines, 1);
  ExpectWindowMatch(kPackedImportantNotesHeading, kInstructionsFrame, kImportantNotesHeadingLines);
  ExpectWindowMatch(kPackedMenuPrompt, kMenuPromptFrame, kMenuPromptLines);
  ExpectPlacedLinesMatch(kPackedNotice, kNoticeLines, 1);
  ExpectWindowMatch(kPackedDisclaimerWarning, kDisclaimerWarningFrame, kDisclaimerWarningLines);
}

TEST(PackedText, PairsOnlyReferToCharactersAndEarlierPairs) {
  // Keeps the expansion finite and its depth bounded.
  ASSERT_LE(kTextCharCount + kTextPairCount, 256);
  // Codes below kTextCharCount are characters, and pair n has the code kTextCharCount + n. With
  // 100 characters, for example, pair 0 is code 100 and may hold only 0 to 99, while pair 1 may
  // also hold 100. Each step of the expansion thus leads to a smaller code, and no pair can
  // contain itself.
  for (int pair = 0; pair < kTextPairCount; ++pair)
    for (uint8_t half : kTextPairs[pair]) EXPECT_LT(half, kTextCharCount + pair) << "pair " << pair;
}

}  // namespace
