// Cold restart through the BIOS reset entry.
#include "platform/dos/dos_internal.hpp"

namespace {
constexpr uint16_t kBiosResetFlag = 0x72;
}

void RestartMachine() {
  uint16_t ax = 0x0D00;
  // int 21h 0Dh: write DOS's dirty disk buffers.
  asm volatile("int $0x21" : "+a"(ax) : : "cc", "memory");

  uint16_t cache_ax = 0x4A10, cache_bx = 0x0001;
  // int 2Fh 4A10h BX = 0001h: SMARTDRV commits its write-behind cache (nothing without it).
  asm volatile(
      "pushl %%ebp\n\t"
      "int $0x2F\n\t"
      "popl %%ebp"
      : "+a"(cache_ax), "+b"(cache_bx)
      :
      : "cx", "dx", "si", "di", "cc", "memory");

  // Word 0 at 0040:0072: a cold start with the full power-on self-test.
  FarStoreWord(0x40, kBiosResetFlag, 0);

  // Far jump to the BIOS reset entry FFFF:0000, interrupts off as after a processor reset.
  asm volatile("cli\n\tljmpw $0xFFFF, $0x0000" ::: "memory");
  __builtin_unreachable();
}
