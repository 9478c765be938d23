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

void StoreFarBytes(uint16_t segment, const uint8_t* bytes, uint16_t count) {
  uint16_t to = 0;
  // rep movsb from DS:SI to ES:DI, with ES the block for this one copy.
  asm volatile("pushw %%es\n\tmovw %w3, %%es\n\trep movsb\n\tpopw %%es"
               : "+S"(bytes), "+D"(to), "+c"(count)
               : "r"(segment)
               : "memory");
}

void LoadFarBytes(uint16_t segment, uint8_t* bytes, uint16_t count) {
  uint16_t from = 0;
  // rep movsb from DS:SI to ES:DI, with DS the block for this one copy.
  asm volatile("pushw %%ds\n\tmovw %w3, %%ds\n\trep movsb\n\tpopw %%ds"
               : "+S"(from), "+D"(bytes), "+c"(count)
               : "r"(segment)
               : "memory");
}
