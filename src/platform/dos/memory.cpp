// DOS memory blocks outside the program's segment (int 21h 48h, 49h), reached through FS.
#include "platform/dos/dos_internal.hpp"

uint16_t AllocateMemory(uint16_t paragraphs) {
  uint16_t ax;
  bool failed;
  // int 21h 48h: allocate BX paragraphs; AX the block's segment, or an error.
  asm volatile("int $0x21"
               : "=a"(ax), "=@ccc"(failed), "+b"(paragraphs)
               : "a"(static_cast<uint16_t>(0x4800))
               : "memory");
  return failed ? 0 : ax;
}

void FreeMemory(uint16_t segment) {
  uint16_t ax = 0x4900;
  // int 21h 49h: free the block at ES; ES is put back at once, as gcc relies on it.
  asm volatile("pushw %%es\n\tmovw %w1, %%es\n\tint $0x21\n\tpopw %%es"
               : "+a"(ax)
               : "r"(segment)
               : "cc", "memory");
}

// Whole words: the caller's buffer has room for the byte after an odd count.
void StoreFarBytes(uint16_t segment, const uint8_t* bytes, uint16_t count) {
  for (uint16_t i = 0; i < count; i = static_cast<uint16_t>(i + 2))
    FarStoreWord(segment, i, static_cast<uint16_t>(bytes[i] | bytes[i + 1] << 8));
}

void LoadFarBytes(uint16_t segment, uint8_t* bytes, uint16_t count) {
  for (uint16_t i = 0; i < count; ++i) bytes[i] = FarLoadByte(segment, i);
}
