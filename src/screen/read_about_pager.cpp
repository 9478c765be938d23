// The five read-about pages in one framed window, turned with PgUp and PgDn, left with Esc.
#include "screen/read_about_pager.hpp"

#include "base/count_of.hpp"
#include "base/program_state.hpp"
#include "platform/platform.hpp"
#include "screen/colours.hpp"
#include "screen/key_codes.hpp"
#include "screen/keys.hpp"
#include "screen/packed_text.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"
#include "screen/read_about_pages.hpp"

namespace {

// Follows the table in read_about_pages.hpp; the wrap-around and the contact block's page both
// depend on it.
constexpr uint8_t kPageCount = CountOf(kReadAboutPages);
constexpr char kPagerKeys[] = {kKeyCodeEscape, kScanCodePageUp, kScanCodePageDown, 0};

// The maker's address in a blue box, telephone and fax below it, the e-mail last.
void DrawContactBlock(const char* const (&contact_lines)[kContactLineCount]) {
  DrawPackedWindow(kPackedContactFrame);  // read_about_pager_lines.hpp
  // The address starts at row 11, just under the box's top edge at row 10; the bottom edge is row
  // 17.
  for (uint8_t i = 0; i < kContactAddressLines; ++i)
    WriteCentred(static_cast<uint8_t>(11 + i), contact_lines[i], kYellow, kBlue);
  // The box left yellow on blue current, so the window's own colours must come back before the
  // lines below it.
  SetBackground(kLightGreen);
  SetForeground(kBlack);
  WriteAt(10, 19, contact_lines[kContactTelephone]);
  WriteAt(45, 19, contact_lines[kContactFax]);
  WriteCentred(20, contact_lines[kContactEmail], kBlack, kLightGreen);
}

}  // namespace

// Clears columns 3-77 of rows 6-20, inside the frame, which removes a longer page's last lines and
// the contact block. The text takes the current foreground, so black must be set before the call.
void DrawReadAboutPage(uint8_t page, const char* const (&contact_lines)[kContactLineCount]) {
  ClearRegion(3, 6, 77, 20, kLightGreen);
  // Column 70 is the middle of the three blanks in "Page   Of 5", so a one-digit number replaces
  // the old one without clearing.
  WriteAt(70, 4, IntToText(page));
  WritePackedPageText(PackedPage(kPackedReadAboutPages, page));  // read_about_pages.hpp
  if (page == kPageCount) DrawContactBlock(contact_lines);
}

void ReadAboutPager() {
  const char* const(&contact_lines)[kContactLineCount] = ProgramState.ContactLines;
  DrawPackedWindow(kPackedReadAboutTitle);  // texts: read_about_pager_lines.hpp
  SetForeground(kBlue);
  WritePackedPlacedLines(kPackedReadAboutKeys);
  SetForeground(kBlack);

  uint8_t page = 1;
  DrawReadAboutPage(page, contact_lines);
  for (;;) {
    const uint8_t key = WaitForKey(kPagerKeys);
    if (key == kKeyCodeEscape) return;
    if (key == kScanCodePageUp) {
      // PgUp on page 1 goes to the last page, and PgDn on the last goes to page 1.
      page = page == 1 ? kPageCount : static_cast<uint8_t>(page - 1);
    } else {
      page = page == kPageCount ? 1 : static_cast<uint8_t>(page + 1);
    }
    DrawReadAboutPage(page, contact_lines);
  }
}
