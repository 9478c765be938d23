// Pauses: the BIOS wait (int 15h 86h), or counting BIOS ticks where it is missing.
#include "platform/dos/dos_internal.hpp"

namespace {

bool BiosWait(uint32_t microseconds) {
  bool failed;
  uint16_t ax = 0x8600;
  // int 15h 86h: wait CX:DX microseconds; carry set when the BIOS lacks it or is busy.
  asm volatile(
      "pushl %%ebp\n\t"
      "int $0x15\n\t"
      "popl %%ebp"
      : "=@ccc"(failed), "+a"(ax)
      : "c"(static_cast<uint16_t>(microseconds >> 16)),
        "d"(static_cast<uint16_t>(microseconds & 0xFFFF))
      : "bx", "si", "di", "memory");
  return !failed;
}

// About 18.2 ticks a second (1,193,182 / 65,536), rounded up to whole ticks.
void WaitTicks(uint16_t ms) {
  const uint32_t ticks = (static_cast<uint32_t>(ms) * 182 + 9999) / 10000;
  EnableInterrupts();
  uint16_t last = ReadBiosWord(kBiosTickLow);
  uint32_t passed = 0;
  while (passed < ticks) {
    const uint16_t now = ReadBiosWord(kBiosTickLow);
    if (now != last) {
      passed += static_cast<uint16_t>(now - last) > 0x1000 ? 1u : static_cast<uint16_t>(now - last);
      last = now;
    }
  }
}

}  // namespace

void PauseMs(uint16_t ms) {
  if (ms == 0) return;
  if (!BiosWait(static_cast<uint32_t>(ms) * 1000)) WaitTicks(ms);
}
