#pragma once
// What the DOS platform files share: far memory through FS, DOS error numbers, and the
// entries and data of the assembly stubs (interrupt_stubs.s).
#include <stdint.h>

#include "platform/platform.hpp"

// The program lives in one segment (its packed texts apart, read through
// ReadPackedByte), so every data address fits in 16 bits; DOS takes
// offsets in DX, SI, DI or BX from the low half of the 32-bit pointer.
inline uint16_t NearOffset(const void* p) {
  return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(p));
}

// Far memory goes through FS: gcc relies on DS = ES = SS, so those never change.
inline uint8_t FarLoadByte(uint16_t segment, uint16_t offset) {
  uint8_t value;
  uint32_t address = offset;
  // Byte load from segment:offset.
  asm volatile("movw %w1, %%fs\n\tmovb %%fs:(%2), %0"
               : "=q"(value)
               : "r"(segment), "r"(address)
               : "memory");
  return value;
}

inline uint16_t FarLoadWord(uint16_t segment, uint16_t offset) {
  uint16_t value;
  uint32_t address = offset;
  // Word load from segment:offset.
  asm volatile("movw %w1, %%fs\n\tmovw %%fs:(%2), %0"
               : "=r"(value)
               : "r"(segment), "r"(address)
               : "memory");
  return value;
}

inline void FarStoreWord(uint16_t segment, uint16_t offset, uint16_t value) {
  uint32_t address = offset;
  // Word store to segment:offset.
  asm volatile("movw %w0, %%fs\n\tmovw %w2, %%fs:(%1)"
               :
               : "r"(segment), "r"(address), "r"(value)
               : "memory");
}

// The program's PSP, asked of DOS once.
uint16_t PspSegment();

// The program's own segment (CS = DS = SS; the PSP lies below it, see kardolen.ld).
inline uint16_t ProgramSegment() {
  uint16_t segment;
  // The code segment register.
  asm("movw %%cs, %0" : "=r"(segment));
  return segment;
}

// DOS's error number for a failed call: error 83 ("fail on int 24h") becomes 150 plus the
// device's code that the critical-error entry kept.
uint16_t DosErrorNumber(uint16_t ax);

// Closes every file the program opened and has not closed (called as it ends).
void CloseOpenFiles();
// Reads the scan code DOS still keeps when the last key read was the zero of an extended
// key: left behind, DOS would hand it to the command line as a character (called as the
// program ends).
void TakeRestOfKey();

// Installs the Ctrl-Break and critical-error entries (called by the start-up).
extern "C" void InstallBreakHandlers();
// Gives the BIOS's Ctrl-Break vector back (called as the program ends).
void RestoreBiosBreakHandler();

extern "C" {
void kardolen_critical_error_entry();
void kardolen_bios_break_entry();
void kardolen_break_entry();
void kardolen_tick_entry();
extern volatile uint16_t kardolen_critical_error_code;
extern FarPointer kardolen_saved_break_vector;
extern FarPointer kardolen_saved_bios_break_vector;
// Set by the Ctrl-Break entries when a break came.
extern volatile uint8_t kardolen_break_pending;
// Set while the command interpreter run by ExecuteProgram is the current program.
extern volatile uint8_t kardolen_child_running;
}
