// Text-mode video memory, the colour adapter's retrace, and the BIOS data area (0040h).
#include "platform/common/internal.hpp"
#include "platform/dos/dos_internal.hpp"

namespace {
constexpr uint16_t kBiosDataSegment = 0x40;
}  // namespace

void StoreVideoWord(uint16_t segment, uint16_t offset, uint16_t word) {
  FarStoreWord(segment, offset, word);
}

void FillVideoWords(uint16_t segment, uint16_t offset, uint16_t word, uint16_t count) {
  uint32_t destination = offset;
  uint32_t pairs = count / 2;
  const uint32_t cells = word * 0x10001u;
  // An odd cell first (stosw), then two cells a store (rep stosd) to segment:offset;
  // ES is put back, as gcc expects ES = DS.
  asm volatile(
      "pushw %%es\n\tmovw %w3, %%es\n\tcld\n\t"
      "testb $1, %b4\n\tjz 1f\n\tstosw\n"
      "1:\n\trep stosl\n\tpopw %%es"
      : "+D"(destination), "+c"(pairs)
      : "a"(cells), "r"(segment), "q"(static_cast<uint8_t>(count))
      : "cc", "memory");
}

uint16_t LoadVideoWord(uint16_t segment, uint16_t offset) { return FarLoadWord(segment, offset); }

uint8_t ReadBiosByte(uint16_t offset) { return FarLoadByte(kBiosDataSegment, offset); }
uint16_t ReadBiosWord(uint16_t offset) { return FarLoadWord(kBiosDataSegment, offset); }

uint8_t VideoMode() { return ReadBiosByte(kBiosVideoMode); }

void WaitForHorizontalRetrace() {
  // Port 3DAh bit 0: wait out a retrace under way, then, with interrupts off, wait for
  // the next one to begin.
  asm volatile(
      "1:\n\t"
      "inb %%dx, %%al\n\t"
      "testb $1, %%al\n\t"
      "jnz 1b\n\t"
      "cli\n\t"
      "2:\n\t"
      "inb %%dx, %%al\n\t"
      "testb $1, %%al\n\t"
      "jz 2b"
      :
      : "d"(static_cast<uint16_t>(0x3DA))
      : "al", "cc", "memory");
}

void EnableInterrupts() {
  // sti: interrupts on again after a retrace wait.
  asm volatile("sti" ::: "memory");
}
