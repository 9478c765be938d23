// The printer: DOS's device "LPT1", opened once in raw mode and kept open for the run.
#include "platform/dos/dos_internal.hpp"

namespace {

constexpr uint16_t kDeviceBit = 0x80;
constexpr uint16_t kRawModeBit = 0x20;

bool g_printer_open;  // false at start (.bss)
FileHandle g_printer;

uint16_t DeviceInformation(FileHandle handle) {
  uint16_t ax = 0x4400, dx = 0;
  bool failed;
  // int 21h 4400h: device information word of handle BX in DX.
  asm volatile("int $0x21"
               : "+a"(ax), "+d"(dx), "=@ccc"(failed)
               : "b"(handle)
               : "memory");
  return failed ? 0 : dx;
}

void SetDeviceInformation(FileHandle handle, uint16_t information) {
  uint16_t ax = 0x4401;
  // int 21h 4401h: set the device information of handle BX from DX (DH must be 0).
  asm volatile("int $0x21"
               : "+a"(ax)
               : "b"(handle), "d"(information)
               : "cc", "memory");
}

}  // namespace

void OpenPrinter() {
  const FileResult opened = TryOpenFile("LPT1", OpenMode::Write);
  if (opened.Error != 0) return;  // no such device: every write fails as "not ready"
  g_printer = opened.Handle;
  g_printer_open = true;
  const uint16_t information = DeviceInformation(g_printer);
  // Raw mode: bytes go out unchanged and DOS does not wait on each for ^C checks.
  if (information & kDeviceBit)
    SetDeviceInformation(g_printer, static_cast<uint16_t>((information | kRawModeBit) & 0xFF));
}

uint16_t TryWritePrinter(const void* data, uint16_t count) {
  if (!g_printer_open) return kErrorDriveNotReady;
  kardolen_critical_error_code = 0xFFFF;  // no device error seen in this write yet
  const IoResult written = TryWriteFile(g_printer, data, count);
  if (written.Error != 0) return written.Error;
  if (written.Count == count) return 0;
  // A device that failed part way may report only the shorter count.
  if (kardolen_critical_error_code != 0xFFFF)
    return static_cast<uint16_t>(kErrorDevice + kardolen_critical_error_code);
  return kErrorShortWrite;
}
