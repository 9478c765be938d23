// Menu item 4: the one-page manual on the first parallel printer.
#include "output/output.hpp"

#include "base/count_of.hpp"
#include "base/program_state.hpp"
#include "output/manual_lines.hpp"
#include "output/printer_error_dialog.hpp"
#include "platform/platform.hpp"
#include "screen/packed_text.hpp"

namespace {

constexpr char kLineEnd[] = {13, 10};
constexpr char kLineFeed = 10;
constexpr char kFormFeed = 12;

void SendChars(const char* chars, uint16_t count) {
  if (count != 0) WritePrinter(chars, count);
}
void SendText(const Text& text) { SendChars(text.Chars(), text.Length()); }
void SendText(const char* text) { SendChars(text, CStringLength(text)); }

// One packed entry (see packed_text.hpp; the readable lines are in manual_lines.hpp);
// returns the entry behind it.
const uint8_t* SendLine(const uint8_t* entry) {
  const char* const* contacts = ProgramState.ContactLines;
  const auto kind = static_cast<ManualLineKind>(ReadPackedByte(entry));
  const uint8_t contact = ReadPackedByte(entry + 1);
  Text words;
  const uint8_t* next = UnpackText(entry + 2, words);
  switch (kind) {
    case ManualLineKind::Words:
      SendText(words);
      break;
    case ManualLineKind::Gap:
      SendChars(&kLineFeed, 1);
      break;
    case ManualLineKind::Contact:
      SendText(contacts[contact]);
      break;
    case ManualLineKind::PhoneAndFax:
      SendText(contacts[kContactTelephone]);
      SendChars(kPhoneFaxSeparator, CStringLength(kPhoneFaxSeparator));
      SendText(contacts[kContactFax]);
      break;
    case ManualLineKind::FormFeed:
      SendChars(&kFormFeed, 1);
      break;
  }
  SendChars(kLineEnd, CountOf(kLineEnd));
  return next;
}

// One blank tells whether the printer takes a character; it is also the first character
// on paper.
[[nodiscard]] bool PrinterAcceptsBlank() { return TryWritePrinter(" ", 1) == 0; }

}  // namespace

void PrintManual() {
  // Retry repeats the check with the dialog left on the screen; Cancel sends nothing.
  while (!PrinterAcceptsBlank())
    if (PrinterErrorDialog() == PrinterChoice::Cancel) return;
  for (const uint8_t* entry = kPackedManual; ReadPackedByte(entry) != kPackedManualEnd;) entry = SendLine(entry);
}
