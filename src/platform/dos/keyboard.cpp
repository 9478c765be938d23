// Keys through DOS. DOS's own Ctrl-C check (function 08h) runs the break handler from
// inside DOS, and DOSBox-X then loses the exit code; reading with 07h and ending on the
// break's codes here, or on a break DOS reported while it read, gives exit code 255 on
// every DOS.
#include "platform/dos/dos_internal.hpp"

namespace {
constexpr uint8_t kControlC = 3;  // Ctrl-C, and Ctrl-Break as DOS's console passes it on
bool g_scan_code_next;            // the last key was 0: the next is a scan code (3 = Ctrl-2)
}  // namespace

uint8_t WaitKey() {
  uint16_t ax;
  // int 21h 07h: character input without echo or Ctrl-C check. An extended key gives 0
  // and its scan code on the next call, as the callers expect.
  asm volatile("int $0x21" : "=a"(ax) : "a"(static_cast<uint16_t>(0x0700)) : "cc", "memory");
  const uint8_t key = static_cast<uint8_t>(ax & 0xFF);
  const bool scan_code = g_scan_code_next;
  g_scan_code_next = !scan_code && key == 0;
  // The BIOS leaves the key word 0000h for Ctrl-Break: 0 followed by scan code 0.
  if ((key == kControlC && !scan_code) || (key == 0 && scan_code) || kardolen_break_pending)
    BreakProgram();
  return key;
}

void TakeRestOfKey() {
  if (!g_scan_code_next) return;
  g_scan_code_next = false;
  uint16_t ax;
  // int 21h 07h: the scan code DOS keeps after the zero of an extended key.
  asm volatile("int $0x21" : "=a"(ax) : "a"(static_cast<uint16_t>(0x0700)) : "cc", "memory");
}
