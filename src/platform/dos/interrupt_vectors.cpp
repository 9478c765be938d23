// Interrupt vectors through DOS, and the timer-tick entry.
#include "platform/dos/dos_internal.hpp"

FarPointer GetInterruptVector(uint8_t number) {
  uint16_t offset, segment;
  // int 21h 35h: get interrupt vector in ES:BX (ES put back at once).
  asm volatile(
      "pushw %%es\n\t"
      "int $0x21\n\t"
      "movw %%es, %1\n\t"
      "popw %%es"
      : "=b"(offset), "=r"(segment)
      : "a"(static_cast<uint16_t>(0x3500 | number))
      : "cc");
  return FarPointer{offset, segment};
}

void SetInterruptVector(uint8_t number, FarPointer handler) {
  // int 21h 25h: set interrupt vector from DS:DX (DS put back at once).
  asm volatile(
      "pushw %%ds\n\t"
      "movw %w2, %%ds\n\t"
      "int $0x21\n\t"
      "popw %%ds"
      :
      : "a"(static_cast<uint16_t>(0x2500 | number)), "d"(handler.Offset), "b"(handler.Segment)
      : "cc", "memory");
}

FarPointer TickEntry(void (*handler)(), FarPointer chain) {
  uint32_t chain_word = static_cast<uint32_t>(chain.Segment) << 16 | chain.Offset;
  // The entry may be live (a rebinding): store the pair with interrupts held off.
  asm volatile(
      "pushfl\n\t"
      "cli\n\t"
      "movl %1, %%cs:kardolen_tick_chain\n\t"
      "movl %0, %%cs:kardolen_tick_handler\n\t"
      "popfl"
      :
      : "r"(handler), "r"(chain_word)
      : "memory");
  return FarPointer{NearOffset(reinterpret_cast<const void*>(&kardolen_tick_entry)),
                    ProgramSegment()};
}
