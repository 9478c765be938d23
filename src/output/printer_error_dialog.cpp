#include "output/printer_error_dialog.hpp"

#include "platform/platform.hpp"
#include "screen/colours.hpp"
#include "screen/key_codes.hpp"
#include "screen/keys.hpp"
#include "screen/packed_text.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"

namespace {

constexpr uint8_t kChoiceRow = 14;
constexpr uint8_t kBarWidth = 9;
constexpr uint8_t kRetryBar = 30, kCancelBar = 40;
constexpr char kDialogKeys[] = {kKeyCodeEnter, kScanCodeLeft, kScanCodeRight, 0};

// Draws the bar (9 cells from `bar`) either highlighted or in the window's own colours.
enum class BarLook : uint8_t { Normal, Highlighted };
void PaintBar(uint8_t bar, BarLook look) {
  SetForeground(kYellow);
  SetBackground(look == BarLook::Highlighted ? kBlack : kRed);
  RecolourRun(bar, static_cast<uint8_t>(bar + kBarWidth - 1), kChoiceRow);
}

}  // namespace

PrinterChoice PrinterErrorDialog() {
  DrawPackedWindow(kPackedPrinterError);  // texts: printer_error_lines.hpp

  // Two choices: Left and Right both move the bar to the other one, wrapping round.
  uint8_t choice = 1;
  uint8_t bar = kRetryBar;
  PaintBar(bar, BarLook::Highlighted);
  for (;;) {
    const uint8_t key = WaitForKey(kDialogKeys);
    if (key == kKeyCodeEnter) return choice == 1 ? PrinterChoice::Retry : PrinterChoice::Cancel;
    PaintBar(bar, BarLook::Normal);
    if (key == kScanCodeLeft) {
      bar = static_cast<uint8_t>(bar - 10);
      if (bar < 29) bar = kCancelBar;
      if (--choice < 1) choice = 2;
    } else {
      bar = static_cast<uint8_t>(bar + 10);
      if (bar > 41) bar = kRetryBar;
      if (++choice > 2) choice = 1;
    }
    PaintBar(bar, BarLook::Highlighted);
  }
}
