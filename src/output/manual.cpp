// Menu item 4: the one-page manual on the first parallel printer.
#include "driver/modes.hpp"
#include "driver/program_state.hpp"
#include "output/manual_lines.hpp"
#include "output/printer_error_dialog.hpp"
#include "platform/platform.hpp"

namespace {

constexpr char kLineEnd[] = {13, 10};
constexpr char kLineFeed = 10;
constexpr char kFormFeed = 12;

void SendChars(const char* chars, uint16_t count) {
  if (count != 0) WritePrinter(chars, count);
}
void SendText(const Text& text) { SendChars(text.Chars(), text.Length()); }

void SendLine(const ManualLine& line) {
  const Text* contacts = ProgramState.ContactLines;
  switch (line.Kind) {
    case ManualLineKind::Words:
      SendChars(line.Words, CStringLength(line.Words));
      break;
    case ManualLineKind::Gap:
      SendChars(&kLineFeed, 1);
      break;
    case ManualLineKind::Contact:
      SendText(contacts[line.Contact]);
      break;
    case ManualLineKind::PhoneAndFax:
      SendText(contacts[6]);
      SendChars(kPhoneFaxSeparator, CStringLength(kPhoneFaxSeparator));
      SendText(contacts[7]);
      break;
    case ManualLineKind::FormFeed:
      SendChars(&kFormFeed, 1);
      break;
  }
  SendChars(kLineEnd, sizeof kLineEnd);
}

// One blank tells whether the printer takes a character; it is also the first character
// on paper.
[[nodiscard]] bool PrinterAcceptsBlank() { return TryWritePrinter(" ", 1) == 0; }

}  // namespace

void PrintManual() {
  // Retry repeats the check with the dialog left on the screen; Cancel sends nothing.
  while (!PrinterAcceptsBlank())
    if (PrinterErrorDialog() == PrinterChoice::Cancel) return;
  for (const ManualLine& line : kManualLines) SendLine(line);
}
