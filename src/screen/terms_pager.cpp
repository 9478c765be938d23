// The four pages of the terms of use over the title screen, ending in the choice to accept
// them or to leave the program.
#include "screen/terms_pager.hpp"

#include "base/count_of.hpp"
#include "base/program_state.hpp"
#include "platform/platform.hpp"
#include "screen/clock.hpp"
#include "screen/colours.hpp"
#include "screen/key_codes.hpp"
#include "screen/keys.hpp"
#include "screen/packed_text.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"
#include "screen/splash.hpp"
#include "screen/terms_pager_lines.hpp"
#include "screen/terms_pages.hpp"

namespace {

constexpr uint8_t kPageCount = CountOf(kTermsPages);
// The values are those MarkChoice and UnmarkChoice take: 1 for the left half of the box, 2 for the
// right.
enum Choice : uint8_t { kAccept = 1, kDoNotAccept = 2 };
constexpr char kChoiceKeys[] = {kKeyCodeEnter, kScanCodeLeft, kScanCodeRight, 0};
constexpr char kPagerKeys[] = {kScanCodePageDown, kScanCodePageUp, kScanCodeLeft, 0};

[[noreturn]] void LeaveWithoutAccepting() {
  SetCursorVisible(1);
  SwitchClock("OFF");
  ClearScreenForDos();
  EndProgram(0);
}

}  // namespace

// Draws the whole window again for each page, so nothing of the previous page remains. The colours
// change between the steps: black for the text, blue for the keys, and black again for whatever
// follows.
void DrawTermsPage(uint8_t page) {
  DrawPackedWindow(kPackedTermsHeading);  // texts: terms_pager_lines.hpp
  WriteAt(9, 22, IntToText(page));
  SetForeground(kBlack);
  WritePackedPageText(PackedPage(kPackedTermsPages, page));  // texts: terms_pages.hpp
  SetForeground(kBlue);
  WritePackedPlacedLines(page == 1 ? kPackedFirstTermsPageKeys : kPackedLaterTermsPageKeys);
  SetForeground(kBlack);
}

// Returns only when the terms are accepted; the other choice ends the program from here. Accept is
// marked at the start, so Enter alone accepts.
void AcceptChoice() {
  uint8_t choice = kAccept;
  DrawChoiceBox(10, 19, 70, 21);
  WritePackedPlacedLines(kPackedAcceptChoice);  // texts: terms_pager_lines.hpp
  MarkChoice(choice, kChoiceRow);

  for (;;) {
    const uint8_t key = WaitForKey(kChoiceKeys);
    if (key == kKeyCodeEnter) break;
    // The old half must be unmarked before `choice` changes, or both halves would end up marked.
    UnmarkChoice(choice, kChoiceRow);
    if (key == kScanCodeLeft) {
      // With two halves either arrow moves to the other one, so Left on the left half goes round
      // to the right.
      choice = choice == kAccept ? kDoNotAccept : kAccept;
    } else {
      choice = choice == kDoNotAccept ? kAccept : kDoNotAccept;
    }
    MarkChoice(choice, kChoiceRow);
  }

  if (choice == kDoNotAccept) LeaveWithoutAccepting();
  // This ends the loop in TermsOfUsePager.
  ProgramState.TermsAccepted = true;
}

// Returns with TermsAccepted still false when the user leaves by Left, so the caller can tell the
// two ways out apart by that flag. If it is already true on entry, page 1 is drawn and no key is
// read.
void TermsOfUsePager() {
  uint8_t page = 1;
  DrawSplash();
  DrawTermsPage(page);
  // Left leaves pages 1-3 without accepting; page 4 keeps the keyboard until a choice.
  while (!ProgramState.TermsAccepted) {
    const uint8_t key = WaitForKey(kPagerKeys);
    if (key == kScanCodeLeft) {
      if (page < kPageCount) return;
      continue;
    }
    if (key == kScanCodePageDown) {
      page = page == kPageCount ? 1 : static_cast<uint8_t>(page + 1);
    } else {
      // PgUp on page 1 wraps to the last page and so leads straight to the choice.
      page = page == 1 ? kPageCount : static_cast<uint8_t>(page - 1);
    }
    DrawTermsPage(page);
    if (page == kPageCount) AcceptChoice();
  }
}
