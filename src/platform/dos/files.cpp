// Files through DOS handles (int 21h 3Ch-43h) and the current drive and directory.
#include "platform/common/internal.hpp"
#include "platform/dos/dos_internal.hpp"

namespace {

// The handles the program has open, a bit each (DOS gives a program handles 0-19). DOS
// would close them when the program ends, but DOSBox-X can crash closing a file a program
// left open, so the program closes its own (CloseOpenFiles).
uint32_t g_open_handles;

FileResult NoteOpened(FileResult result, const char* name) {
  if (result.Handle < 32) g_open_handles |= 1u << result.Handle;
  NoteFileName(result.Handle, name);
  return result;
}

}  // namespace

FileResult TryCreateFile(const char* name) {
  uint16_t ax;
  bool failed;
  // int 21h 3Ch: create or truncate DS:DX with attributes CX = 0; AX handle or error.
  asm volatile("int $0x21"
               : "=a"(ax), "=@ccc"(failed)
               : "a"(static_cast<uint16_t>(0x3C00)), "c"(static_cast<uint16_t>(0)),
                 "d"(NearOffset(name))
               : "memory");
  if (failed) return FileResult{0, DosErrorNumber(ax)};
  return NoteOpened(FileResult{ax, 0}, name);
}

FileResult TryOpenFile(const char* name, OpenMode mode) {
  uint16_t ax;
  bool failed;
  // int 21h 3Dh: open DS:DX with access mode AL; AX handle or error.
  asm volatile("int $0x21"
               : "=a"(ax), "=@ccc"(failed)
               : "a"(static_cast<uint16_t>(0x3D00 | static_cast<uint8_t>(mode))),
                 "d"(NearOffset(name))
               : "memory");
  if (failed) return FileResult{0, DosErrorNumber(ax)};
  return NoteOpened(FileResult{ax, 0}, name);
}

IoResult TryReadFile(FileHandle file, void* buffer, uint16_t count) {
  uint16_t ax;
  bool failed;
  // int 21h 3Fh: read CX bytes from handle BX to DS:DX; AX bytes read or error.
  asm volatile("int $0x21"
               : "=a"(ax), "=@ccc"(failed)
               : "a"(static_cast<uint16_t>(0x3F00)), "b"(file), "c"(count),
                 "d"(NearOffset(buffer))
               : "memory");
  if (failed) return IoResult{0, DosErrorNumber(ax)};
  return IoResult{ax, 0};
}

IoResult TryWriteFile(FileHandle file, const void* data, uint16_t count) {
  uint16_t ax;
  bool failed;
  // int 21h 40h: write CX bytes from DS:DX to handle BX; AX bytes written or error.
  asm volatile("int $0x21"
               : "=a"(ax), "=@ccc"(failed)
               : "a"(static_cast<uint16_t>(0x4000)), "b"(file), "c"(count),
                 "d"(NearOffset(data))
               : "memory");
  if (failed) return IoResult{0, DosErrorNumber(ax)};
  return IoResult{ax, 0};
}

SeekResult TrySeekFile(FileHandle file, int32_t offset, SeekFrom from) {
  uint16_t low, high;
  bool failed;
  const uint32_t distance = static_cast<uint32_t>(offset);
  // int 21h 42h: move the pointer of handle BX by CX:DX from origin AL; DX:AX position.
  asm volatile("int $0x21"
               : "=a"(low), "=d"(high), "=@ccc"(failed)
               : "a"(static_cast<uint16_t>(0x4200 | static_cast<uint8_t>(from))), "b"(file),
                 "c"(static_cast<uint16_t>(distance >> 16)),
                 "d"(static_cast<uint16_t>(distance & 0xFFFF))
               : "memory");
  if (failed) return SeekResult{0, DosErrorNumber(low)};
  return SeekResult{static_cast<uint32_t>(high) << 16 | low, 0};
}

uint16_t TryCloseFile(FileHandle file) {
  uint16_t ax;
  bool failed;
  // int 21h 3Eh: close handle BX.
  asm volatile("int $0x21"
               : "=a"(ax), "=@ccc"(failed)
               : "a"(static_cast<uint16_t>(0x3E00)), "b"(file)
               : "memory");
  if (failed) return DosErrorNumber(ax);
  if (file < 32) g_open_handles &= ~(1u << file);
  return 0;
}

void CloseOpenFiles() {
  while (g_open_handles != 0) {
    const uint16_t handle = static_cast<uint16_t>(__builtin_ctz(g_open_handles));
    g_open_handles &= g_open_handles - 1;
    (void)TryCloseFile(handle);
  }
}

uint16_t TryDeleteFile(const char* name) {
  uint16_t ax;
  bool failed;
  // int 21h 41h: delete the file DS:DX.
  asm volatile("int $0x21"
               : "=a"(ax), "=@ccc"(failed)
               : "a"(static_cast<uint16_t>(0x4100)), "d"(NearOffset(name))
               : "memory");
  return failed ? DosErrorNumber(ax) : 0;
}

uint16_t TryRenameFile(const char* from, const char* to) {
  uint16_t ax;
  bool failed;
  // int 21h 56h: rename DS:DX to ES:DI (ES is the program's one segment).
  asm volatile("int $0x21"
               : "=a"(ax), "=@ccc"(failed)
               : "a"(static_cast<uint16_t>(0x5600)), "d"(NearOffset(from)), "D"(NearOffset(to))
               : "memory");
  return failed ? DosErrorNumber(ax) : 0;
}

AttributeResult GetFileAttributes(const char* name) {
  uint16_t ax, attributes;
  bool failed;
  // int 21h 4300h: attributes of DS:DX in CX.
  asm volatile("int $0x21"
               : "=a"(ax), "=c"(attributes), "=@ccc"(failed)
               : "a"(static_cast<uint16_t>(0x4300)), "d"(NearOffset(name))
               : "memory");
  if (failed) return AttributeResult{0, DosErrorNumber(ax)};
  return AttributeResult{static_cast<uint8_t>(attributes), 0};
}

uint16_t TrySetFileAttributes(const char* name, uint8_t attributes) {
  uint16_t ax;
  bool failed;
  // int 21h 4301h: set the attributes of DS:DX to CX.
  asm volatile("int $0x21"
               : "=a"(ax), "=@ccc"(failed)
               : "a"(static_cast<uint16_t>(0x4301)), "c"(static_cast<uint16_t>(attributes)),
                 "d"(NearOffset(name))
               : "memory");
  return failed ? DosErrorNumber(ax) : 0;
}

void SetFileAttributes(const char* name, uint8_t attributes) {
  (void)TrySetFileAttributes(name, attributes);
}

namespace {

void SelectDrive(uint8_t drive) {
  uint16_t ax;
  // int 21h 0Eh: select drive DL (0 = A:); an invalid drive leaves the current one.
  asm volatile("int $0x21"
               : "=a"(ax)
               : "a"(static_cast<uint16_t>(0x0E00)), "d"(static_cast<uint16_t>(drive))
               : "cc");
}

uint8_t CurrentDrive() {
  uint16_t ax;
  // int 21h 19h: current drive in AL (0 = A:).
  asm volatile("int $0x21" : "=a"(ax) : "a"(static_cast<uint16_t>(0x1900)) : "cc");
  return static_cast<uint8_t>(ax);
}

uint16_t ChangeDirectory(const char* path) {
  uint16_t ax;
  bool failed;
  // int 21h 3Bh: change the current directory (of the path's drive) to DS:DX.
  asm volatile("int $0x21"
               : "=a"(ax), "=@ccc"(failed)
               : "a"(static_cast<uint16_t>(0x3B00)), "d"(NearOffset(path))
               : "memory");
  return failed ? DosErrorNumber(ax) : 0;
}

}  // namespace

uint16_t TryEnterDirectory(const char* path) {
  if (path[0] == 0) return 0;
  if (path[1] == ':') {
    const char letter = ToUpperAscii(path[0]);
    if (letter < 'A' || letter > 'Z') return 15;  // invalid drive
    const uint8_t drive = static_cast<uint8_t>(letter - 'A');
    SelectDrive(drive);
    if (CurrentDrive() != drive) return 15;
    // "C:" alone names the drive only.
    if (path[2] == 0) return 0;
  }
  return ChangeDirectory(path);
}
