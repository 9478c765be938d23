// The menu screen drawn from the splash on the simulated PC, for tools/bench: callgrind
// counts the host instructions of MeasuredMenuDraw, and the wrapped platform operations
// count the calls that are BIOS services on the real PC (video interrupt 10h).
#include <cstdio>

#include "base/program_state.hpp"
#include "driver/main_menu.hpp"
#include "platform/platform.hpp"
#include "platform/sim/machine.hpp"
#include "screen/primitives.hpp"
#include "screen/splash.hpp"

namespace {
unsigned g_bios_calls = 0;
}

extern "C" {
void __real__Z17SetHardwareCursorhh(uint8_t column, uint8_t row);
void __wrap__Z17SetHardwareCursorhh(uint8_t column, uint8_t row) {
  ++g_bios_calls;
  __real__Z17SetHardwareCursorhh(column, row);
}
uint8_t __real__Z16ReadCharAtCursorv();
uint8_t __wrap__Z16ReadCharAtCursorv() {
  ++g_bios_calls;
  return __real__Z16ReadCharAtCursorv();
}
void __real__Z14SetCursorShapet(uint16_t shape);
void __wrap__Z14SetCursorShapet(uint16_t shape) {
  ++g_bios_calls;
  __real__Z14SetCursorShapet(shape);
}
}

// As the menu does: the desktop, the three windows with the items, the first description.
__attribute__((noinline)) void MeasuredMenuDraw() {
  FillDesktop();
  DrawMenuScreen();
  DrawItemDescription(1);
}

int main() {
  sim::Machine machine;
  unsigned calls = 0;
  (void)machine.Call([&] {
    InitConsole();
    DrawSplash();
    g_bios_calls = 0;
    MeasuredMenuDraw();
    calls = g_bios_calls;
  });
  std::printf("%u\n", calls);
  return 0;
}
