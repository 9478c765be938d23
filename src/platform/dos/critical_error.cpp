// Ctrl-Break and critical errors are answered by the program itself: a break ends it with
// exit code 255 (the program notes it before DOS can), a device error makes the failing
// call return an error, never a DOS prompt.
#include "platform/dos/dos_internal.hpp"

namespace {
constexpr uint16_t kFailOnCriticalError = 83;
constexpr uint8_t kBiosBreakInterrupt = 0x1B;
constexpr uint8_t kBreakInterrupt = 0x23;
constexpr uint8_t kCriticalErrorInterrupt = 0x24;

FarPointer ProgramEntryPoint(void (*entry)()) {
  return FarPointer{NearOffset(reinterpret_cast<const void*>(entry)), ProgramSegment()};
}
}  // namespace

uint16_t DosErrorNumber(uint16_t ax) {
  if (ax == kFailOnCriticalError)
    return static_cast<uint16_t>(kErrorDevice + kardolen_critical_error_code);
  return ax;
}

// DOS puts the vectors 23h and 24h back from the PSP when the program ends; 1Bh is the
// BIOS's, which TerminateProcess puts back.
extern "C" void InstallBreakHandlers() {
  kardolen_saved_bios_break_vector = GetInterruptVector(kBiosBreakInterrupt);
  SetInterruptVector(kBiosBreakInterrupt, ProgramEntryPoint(&kardolen_bios_break_entry));
  kardolen_saved_break_vector = GetInterruptVector(kBreakInterrupt);
  SetInterruptVector(kBreakInterrupt, ProgramEntryPoint(&kardolen_break_entry));
  SetInterruptVector(kCriticalErrorInterrupt, ProgramEntryPoint(&kardolen_critical_error_entry));
}

void RestoreBiosBreakHandler() {
  SetInterruptVector(kBiosBreakInterrupt, kardolen_saved_bios_break_vector);
}
