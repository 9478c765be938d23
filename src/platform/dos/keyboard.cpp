// Keys through DOS. DOS's own Ctrl-C check (function 08h) runs the break handler from
// inside DOS, and DOSBox-X then loses the exit code; reading with 07h and ending on the
// break's codes here, or on a break noted while it read, gives exit code 255 on
// every DOS. Standard input that is not the console (KARDOLEN < NUL) gives no keys: the
// keyboard is then read through the BIOS.
#include "platform/dos/dos_internal.hpp"

namespace {
constexpr uint8_t kControlC = 3;  // Ctrl-C, and Ctrl-Break as DOS's console passes it on
constexpr uint16_t kDeviceConsoleInput = 0x81;  // IOCTL device bits: a device, the console's input
bool g_scan_code_next;            // the last key was 0: the next is a scan code (3 = Ctrl-2)
uint8_t g_bios_scan_code;         // the scan code of the BIOS's last key

uint8_t ReadKeyByte() {
  uint16_t ax;
  if (StandardInputIsConsole()) {
    // int 21h 07h: character input without echo or Ctrl-C check. An extended key gives 0
    // and its scan code on the next call, as the callers expect.
    asm volatile("int $0x21" : "=a"(ax) : "a"(static_cast<uint16_t>(0x0700)) : "cc", "memory");
    return static_cast<uint8_t>(ax);
  }
  if (g_scan_code_next) return g_bios_scan_code;
  // int 16h 00h: waits for a key; AH its scan code, AL its character (0 for none).
  asm volatile("int $0x16" : "=a"(ax) : "a"(static_cast<uint16_t>(0)) : "cc", "memory");
  if (ax == 0) BreakProgram();  // the BIOS's word for Ctrl-Break
  g_bios_scan_code = static_cast<uint8_t>(ax >> 8);
  return static_cast<uint8_t>(ax);
}
}  // namespace

bool StandardInputIsConsole() {
  uint16_t ax = 0x4400, dx;
  bool failed;
  // int 21h 4400h: device information of handle BX = 0 in DX.
  asm volatile("int $0x21"
               : "+a"(ax), "=d"(dx), "=@ccc"(failed)
               : "b"(static_cast<uint16_t>(0))
               : "memory");
  return !failed && (dx & kDeviceConsoleInput) == kDeviceConsoleInput;
}

uint8_t WaitKey() {
  const uint8_t key = ReadKeyByte();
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
  if (!StandardInputIsConsole()) return;
  uint16_t ax;
  // int 21h 07h: the scan code DOS keeps after the zero of an extended key.
  asm volatile("int $0x21" : "=a"(ax) : "a"(static_cast<uint16_t>(0x0700)) : "cc", "memory");
}
