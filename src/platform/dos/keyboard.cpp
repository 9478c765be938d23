// Keys through DOS, so that Ctrl-Break at a key wait reaches the break handler.
#include "platform/dos/dos_internal.hpp"

uint8_t WaitKey() {
  uint16_t ax;
  // int 21h 08h: character input without echo, checking Ctrl-C / Ctrl-Break (int 23h).
  // An extended key gives 0 and its scan code on the next call, as the callers expect.
  asm volatile("int $0x21" : "=a"(ax) : "a"(static_cast<uint16_t>(0x0800)) : "cc", "memory");
  return static_cast<uint8_t>(ax & 0xFF);
}
