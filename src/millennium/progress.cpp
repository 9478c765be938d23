/*
 * Draws the progress display and the two restart warnings, each of which holds the program until
 * Enter. The bar and the percentage advance together, one cell and one step every half second.
 */
#include "millennium/progress_lines.hpp"
#include "millennium/screens_before_restart.hpp"
#include "platform/platform.hpp"
#include "screen/colours.hpp"
#include "screen/key_codes.hpp"
#include "screen/keys.hpp"
#include "screen/packed_text.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"

namespace {
constexpr uint8_t kPercentColumn = 48;

// The display measures nothing: the percentage steps by 3, and by 4 after each ten.
uint8_t NextPercentage(uint8_t percentage) {
  // From 0 the count first meets a multiple of ten at 30, then runs 34, 37, 40, 44 and on, so the
  // 31 steps for kBarCells end exactly at 100; another bar length would end elsewhere or stay at
  // 100.
  const bool at_ten = percentage % 10 == 0 && percentage >= 10 && percentage <= 90;
  uint8_t next = static_cast<uint8_t>(percentage + (at_ten ? 4 : 3));
  return next > 100 ? 100 : next;
}
}  // namespace

void ShowTestProgress() {
  DrawPackedWindow(kPackedTestProgress);  // texts: progress_lines.hpp
  uint8_t percentage = 0;
  WriteAt(kPercentColumn, kPercentRow, IntToText(percentage));
  WritePackedPlacedLines(kPackedBarBox);
  PauseMs(5000);

  for (uint8_t k = 1; k <= kBarCells; ++k) {
    WriteAt(static_cast<uint8_t>(24 + k), 19, "\xB1");
    WriteAt(kPercentColumn, kPercentRow, "   ");
    percentage = NextPercentage(percentage);
    WriteAt(kPercentColumn, kPercentRow, IntToText(percentage));
    PauseMs(500);
  }
  PauseMs(2000);

  DrawPackedWindow(kPackedRebootWarning);
  WaitForKey(kKeysEnter);
}

void ShowSecondRestartWarning() {
  DrawPackedWindow(kPackedSecondRestartWarning);
  WaitForKey(kKeysEnter);
}
