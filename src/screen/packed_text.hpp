#pragma once
// The fixed texts (terms pages, read-about pages, menu item descriptions, manual, the lines
// of most screens, whole windows with their frames) are kept packed by byte pairs to keep
// KARDOLEN.EXE small: a code below kTextCharCount stands for that character of kTextChars
// (the characters the texts use, box characters included), a code from it on for the two
// codes of its pair in kTextPairs, each of which may be a pair again.
// The packed tables are written into the build folder by tools/textpack from the readable
// tables beside each screen; the host tests check that they unpack to those tables.
#include <stdint.h>

#include "platform/text.hpp"

extern const uint8_t kTextCharCount;
extern const uint8_t kTextChars[];
extern const uint8_t kTextPairs[][2];
extern const uint8_t kTextPairCount;

// One packed text: a count of code bytes, then the codes. Expands it into `out` and
// returns the first byte behind it. `packed` lies among the packed documents.
const uint8_t* UnpackText(const uint8_t* packed, Text& out);

// A packed document of pages: each page is a run of lines, [row][packed text], closed by a
// row of 0. The lines of page `page` (1 on), in order.
const uint8_t* PackedPage(const uint8_t* pages, uint8_t page);

// The packed documents below are placed in a section of their own, which the real PC keeps
// outside the program's data segment: their bytes are read only with ReadPackedByte
// (platform.hpp). The pairs stay with the other data.
constexpr char kPackedTextsSection[] = ".packed_texts";

extern const uint8_t kPackedTermsPages[];
extern const uint8_t kPackedReadAboutPages[];
extern const uint8_t kPackedItemDescriptions[];
// Placed lines (page_line.hpp): the operating instructions' notes, the disclaimer before
// the test; the explanation of a failed test is a window (below).
extern const uint8_t kPackedImportantNotes[];
extern const uint8_t kPackedDisclaimer[];
extern const uint8_t kPackedFailureExplanation[];
// Placed lines of frames and dialogs: the terms pager's heading, the read-about pager's
// title and keys, the boot-file refusals, the printer error dialog.
extern const uint8_t kPackedTermsHeading[];
extern const uint8_t kPackedReadAboutTitle[];
extern const uint8_t kPackedReadAboutKeys[];
extern const uint8_t kPackedLeftoverCopy[];
extern const uint8_t kPackedNotInBootRoot[];
extern const uint8_t kPackedStoreNotKept[];
extern const uint8_t kPackedPrinterError[];
// The main menu's items, the instructions' bars, the test's progress, restart warning and
// finish, the installation's messages about AUTOEXEC.BAT.
extern const uint8_t kPackedFirstMenuItem[];
extern const uint8_t kPackedOtherMenuItems[];
extern const uint8_t kPackedInstructionsBars[];
extern const uint8_t kPackedTestProgress[];
extern const uint8_t kPackedRebootWarning[];
extern const uint8_t kPackedSecondRestartWarning[];
extern const uint8_t kPackedCreateAutoexec[];
extern const uint8_t kPackedInstallAborted[];
extern const uint8_t kPackedInstallFailed[];
extern const uint8_t kPackedLaterTermsPageKeys[];
extern const uint8_t kPackedFirstTermsPageKeys[];
extern const uint8_t kPackedImportantNotesHeading[];
extern const uint8_t kPackedMenuPrompt[];
extern const uint8_t kPackedNotice[];
extern const uint8_t kPackedDisclaimerWarning[];
// Windows drawn whole from one table each (DrawPackedWindow, page_line.hpp): the end of the
// test and its verdicts, the installation's notice and offer to restart, the confirmation of
// the DOS version (its frame and its lines apart) and the prompt when it is not known.
extern const uint8_t kPackedTestFinishedWindow[];
extern const uint8_t kPackedTestPassedWindow[];
extern const uint8_t kPackedFailedTestFinishedWindow[];
extern const uint8_t kPackedTestFailedWindow[];
extern const uint8_t kPackedInstallingWindow[];
extern const uint8_t kPackedInstallCompleteWindow[];
extern const uint8_t kPackedOsConfirmationFrame[];
extern const uint8_t kPackedMenuItemsFrame[];
extern const uint8_t kPackedMenuDescriptionFrame[];
// Frames alone: the refusals' and second stage's messages', Recover's, the maker's address.
extern const uint8_t kPackedMessageFrame[];
extern const uint8_t kPackedRecoverFrame[];
extern const uint8_t kPackedContactFrame[];
extern const uint8_t kPackedOsConfirmation[];
extern const uint8_t kPackedUnidentifiedSystemWindow[];
// Placed lines of the varying refusal of a boot file not saved, the second stage's
// messages, Recover's messages, the date proposal's prompts, the refusal under Windows, the
// instructions' abort line and the terms' choices.
extern const uint8_t kPackedNotSavedHeading[];
extern const uint8_t kPackedNoMemoryHeading[];
extern const uint8_t kPackedNotSavedResult[];
extern const uint8_t kPackedWrittenBackResult[];
extern const uint8_t kPackedNotAllBackResult[];
extern const uint8_t kPackedNotSavedAdvice[];
extern const uint8_t kPackedRecoverAdvice[];
extern const uint8_t kPackedBrokenOffHeading[];
extern const uint8_t kPackedStoreHeading[];
extern const uint8_t kPackedNoRecordHeading[];
extern const uint8_t kPackedClockMovingHeading[];
extern const uint8_t kPackedClockNotChanged[];
extern const uint8_t kPackedClockLeft[];
extern const uint8_t kPackedClockSetBack[];
extern const uint8_t kPackedRecoveryImpossible[];
extern const uint8_t kPackedRecovering[];
extern const uint8_t kPackedCopyNotPutBack[];
extern const uint8_t kPackedNewerFilesKept[];
extern const uint8_t kPackedNewerFilesKeptKey[];
extern const uint8_t kPackedDateProposalPrompts[];
extern const uint8_t kPackedWindowsRefusal[];
extern const uint8_t kPackedInstructionsAborted[];
extern const uint8_t kPackedAcceptChoice[];
extern const uint8_t kPackedDateProposalWindow[];
// The main menu's item headings with their underlines, and the web address under item 1.
extern const uint8_t kPackedReadAboutHeading[];
extern const uint8_t kPackedDetectHeading[];
extern const uint8_t kPackedInstallHeading[];
extern const uint8_t kPackedPrintHeading[];
extern const uint8_t kPackedExitHeading[];
extern const uint8_t kPackedWebSite[];
// The box around the test's progress bar; the second stage's line on boot files put back.
extern const uint8_t kPackedBarBox[];
extern const uint8_t kPackedFilesBack[];
// The manual: per printed line [kind][contact line][packed words], closed by kind 255.
extern const uint8_t kPackedManual[];
constexpr uint8_t kPackedManualEnd = 255;
