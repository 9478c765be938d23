// The video BIOS (int 10h). BIOSes differ in what they keep: every register a service
// takes is treated as changed, and BP (some BIOSes change it while scrolling) is kept
// inside each call.
#include "platform/common/internal.hpp"
#include "platform/dos/dos_internal.hpp"

namespace {
constexpr uint16_t kBiosColumns = 0x4A;      // 0040:004A, columns of the screen
constexpr uint16_t kBiosActivePage = 0x62;   // 0040:0062, the page shown
}  // namespace

void SetVideoMode(uint8_t mode) {
  uint16_t ax = mode;
  // int 10h 00h: set video mode AL.
  asm volatile(
      "pushl %%ebp\n\t"
      "int $0x10\n\t"
      "popl %%ebp"
      : "+a"(ax)
      :
      : "bx", "cx", "dx", "si", "di", "cc", "memory");
}

bool BlankRowsThroughBios(uint8_t first, uint8_t last, uint8_t attribute) {
  // The BIOS scrolls the page it shows; the console draws on page 0 of 80 columns.
  if (ReadBiosWord(kBiosColumns) != 80 || ReadBiosByte(kBiosActivePage) != 0) return false;
  uint16_t ax = 0x0600, bx = static_cast<uint16_t>(attribute << 8);
  uint16_t cx = static_cast<uint16_t>((first - 1) << 8), dx = static_cast<uint16_t>((last - 1) << 8 | 79);
  // int 10h 06h with AL = 0: blanks rows CH-DH, columns CL-DL, in attribute BH.
  asm volatile(
      "pushl %%ebp\n\t"
      "int $0x10\n\t"
      "popl %%ebp"
      : "+a"(ax), "+b"(bx), "+c"(cx), "+d"(dx)
      :
      : "si", "di", "cc", "memory");
  return true;
}

uint8_t ReadCharAtCursor() {
  uint16_t ax = 0x0800, bx = 0;
  // int 10h 08h: character (AL) and attribute (AH) at the cursor of page BH = 0.
  asm volatile(
      "pushl %%ebp\n\t"
      "int $0x10\n\t"
      "popl %%ebp"
      : "+a"(ax), "+b"(bx)
      :
      : "cx", "dx", "si", "di", "cc");
  return static_cast<uint8_t>(ax & 0xFF);
}

void SetCursorShape(uint16_t shape) {
  uint16_t ax = 0x0100, cx = shape;
  // int 10h 01h: cursor start and end lines from CH and CL.
  asm volatile(
      "pushl %%ebp\n\t"
      "int $0x10\n\t"
      "popl %%ebp"
      : "+a"(ax), "+c"(cx)
      :
      : "bx", "dx", "si", "di", "cc");
}

void SetHardwareCursor(uint8_t column, uint8_t row) {
  uint16_t ax = 0x0200, bx = 0;
  uint16_t dx = static_cast<uint16_t>((row - 1) << 8 | (column - 1));
  // int 10h 02h: cursor of page BH = 0 to row DH, column DL (from 0).
  asm volatile(
      "pushl %%ebp\n\t"
      "int $0x10\n\t"
      "popl %%ebp"
      : "+a"(ax), "+b"(bx), "+d"(dx)
      :
      : "cx", "si", "di", "cc");
}

uint8_t CharacterHeight() {
  uint16_t ax = 0x1130, bx = 0, cx = 0;
  // int 10h 1130h: font information; CX scan lines per character (ES:BP, DL also change).
  asm volatile(
      "pushl %%ebp\n\t"
      "pushw %%es\n\t"
      "int $0x10\n\t"
      "popw %%es\n\t"
      "popl %%ebp"
      : "+a"(ax), "+b"(bx), "+c"(cx)
      :
      : "dx", "si", "di", "cc");
  return static_cast<uint8_t>(cx);
}

void LoadGlyph(uint8_t code, const uint8_t* rows, uint8_t height) {
  uint16_t ax = 0x1100, bx = static_cast<uint16_t>(height << 8), cx = 1, dx = code;
  uint32_t table = NearOffset(rows);
  // int 10h 1100h: load CX = 1 character DX from ES:BP (ES = DS) into block BL = 0,
  // BH rows each.
  asm volatile(
      "pushl %%ebp\n\t"
      "movl %4, %%ebp\n\t"
      "int $0x10\n\t"
      "popl %%ebp"
      : "+a"(ax), "+b"(bx), "+c"(cx), "+d"(dx)
      : "S"(table)
      : "di", "cc", "memory");
}
