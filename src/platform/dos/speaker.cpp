// The PC speaker: PIT channel 2 (ports 42h/43h) gated through port 61h.
#include "platform/dos/dos_internal.hpp"

namespace {
constexpr uint32_t kPitHertz = 1193182;
}

void ToneOn(uint16_t hertz) {
  if (hertz == 0) {
    ToneOff();
    return;
  }
  uint32_t divisor = kPitHertz / hertz;
  if (divisor > 0xFFFF) divisor = 0xFFFF;
  if (divisor == 0) divisor = 1;
  // PIT channel 2, square wave, low then high byte of the divisor; speaker gate on.
  asm volatile(
      "movb $0xB6, %%al\n\t"
      "outb %%al, $0x43\n\t"
      "movb %%bl, %%al\n\t"
      "outb %%al, $0x42\n\t"
      "movb %%bh, %%al\n\t"
      "outb %%al, $0x42\n\t"
      "inb $0x61, %%al\n\t"
      "orb $3, %%al\n\t"
      "outb %%al, $0x61"
      :
      : "b"(static_cast<uint16_t>(divisor))
      : "al", "cc", "memory");
}

void ToneOff() {
  // Port 61h: speaker gate and data bits off.
  asm volatile(
      "inb $0x61, %%al\n\t"
      "andb $0xFC, %%al\n\t"
      "outb %%al, $0x61"
      :
      :
      : "al", "cc", "memory");
}
