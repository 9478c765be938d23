// The drive DOS started from.
#include "platform/dos/dos_internal.hpp"

char BootDriveLetter() {
  // DOS 3 and earlier do not know the call and would leave DL as it was.
  if (QueryDosVersion().Major < 4) return 0;
  uint16_t dx = 0;
  // int 21h 3305h: the boot drive in DL (1 = A:).
  asm volatile("int $0x21" : "+d"(dx) : "a"(static_cast<uint16_t>(0x3305)) : "cc");
  const uint8_t drive = static_cast<uint8_t>(dx & 0xFF);
  if (drive < 1 || drive > 26) return 0;
  return static_cast<char>('A' + drive - 1);
}
