#pragma once
// The only door to the machine: every DOS, BIOS and console operation the program uses.
// Plain free functions, one implementation per platform chosen at link time:
//   src/platform/dos/  the real PC (int 21h, BIOS, video memory, ports)
//   src/platform/sim/  the simulated PC used by the host tests
// src/platform/common/ holds what both share, written on top of the primitives below
// (the console, the stopping forms of the file operations, the exit chain, the
// environment look-up).
#include <stddef.h>
#include <stdint.h>

#include "platform/text.hpp"

// ---------------------------------------------------------------- the machine's numbers
// DOS error numbers, as the file, directory and printer operations give them (0 = done).
constexpr uint16_t kErrorFileNotFound = 2;
constexpr uint16_t kErrorPathNotFound = 3;
constexpr uint16_t kErrorTooManyOpenFiles = 4;
constexpr uint16_t kErrorAccessDenied = 5;
constexpr uint16_t kErrorInvalidHandle = 6;
constexpr uint16_t kErrorInvalidDrive = 15;
constexpr uint16_t kErrorDiskWriteProtected = 19;
constexpr uint16_t kErrorSeek = 25;
// The program's own: a read that gives less than a whole record, and a write that stores
// fewer bytes than asked (a full disk).
constexpr uint16_t kErrorShortRead = 100;
constexpr uint16_t kErrorShortWrite = 101;
// A device that is not ready gives kErrorDevice + the critical-error code.
constexpr uint16_t kErrorDevice = 150;
constexpr uint16_t kErrorWriteProtected = 150;  // code 0
constexpr uint16_t kErrorDriveNotReady = 152;   // code 2
constexpr uint16_t kErrorOutOfPaper = 159;      // code 9

// Read-only, hidden and system at once, as MSDOS.SYS stands and as the program keeps its
// date store: kAttrReadOnly | kAttrHidden | kAttrSystem (FileAttributeBits, below).
constexpr uint8_t kAttrReadOnlyHiddenSystem = 0x07;

// Scan codes of the keys without a character, as WaitKey gives them after a 0.
constexpr uint8_t kScanCodeUp = 72;        // "H"
constexpr uint8_t kScanCodePageUp = 73;    // "I"
constexpr uint8_t kScanCodeLeft = 75;      // "K"
constexpr uint8_t kScanCodeRight = 77;     // "M"
constexpr uint8_t kScanCodeDown = 80;      // "P"
constexpr uint8_t kScanCodePageDown = 81;  // "Q"

// Text video modes (the BIOS video-mode byte): 80 columns in grey, in colour, and on a
// monochrome adapter.
constexpr uint8_t kVideoModeGrey80 = 2;
constexpr uint8_t kVideoModeColour80 = 3;
constexpr uint8_t kVideoModeMonochrome = 7;

// The timer tick's interrupt, 18.2 times a second.
constexpr uint8_t kTimerTickInterrupt = 0x1C;

// The BIOS's cursor position of display page 0 (column, then row, from 0), in segment 0040h
// beside kBiosVideoMode below.
constexpr uint16_t kBiosCursorPosition = 0x50;

// ---------------------------------------------------------------- program entry and end
// The program's entry point, provided by the core (src/driver) and called by the platform's
// start-up once the machine is ready (stack, data, constructors).
void ProgramEntry();

// Ends the program: runs the end-of-program actions, then ends with the exit code.
// Written once, in common/, on top of TerminateProcess.
[[noreturn]] void EndProgram(uint8_t code);
// Ends the process at once with the exit code, running nothing (int 21h 4Ch).
[[noreturn]] void TerminateProcess(uint8_t code);

// The chain of end-of-program actions. The program keeps one action in place; an action
// that installs itself saves the one before and puts it back when it runs, so that every
// action in the chain runs once (the clock unhooks the timer tick this way).
using ExitAction = void (*)();
ExitAction CurrentExitAction();
void SetExitAction(ExitAction action);

// One action's place in that chain. The leaving rule: a link leaves the chain at once only
// while it is the last linked; otherwise it stays, Left, so that the actions linked after it
// still run, and its action only passes on. Linked while Left, it is wanted anew
// where it stands: an action is never in the chain twice.
enum class ExitLinkState : uint8_t { Out, In, Left };
struct ExitLink {
  ExitAction Action;
  ExitAction Before;  // the action in place before this one, run after it
  ExitLinkState State;
};
void Link(ExitLink& link, ExitAction action);
void Unlink(ExitLink& link);
// The first step of a link's action: puts the one before back, so it runs next, and says
// whether the action is still wanted (false for a link that was left).
[[nodiscard]] bool LeaveAtEnd(ExitLink& link);

// Ctrl-Break: "^C" on the console, the end-of-program actions, exit code 255.
[[noreturn]] void BreakProgram();

// Cold restart through the BIOS: flushes DOS buffers and a write-behind cache, stores 0 at
// 0040:0072 (full power-on self-test) and jumps to FFFF:0000.
[[noreturn]] void RestartMachine();

// ---------------------------------------------------------------- DOS date and time
struct ClockDate {
  uint16_t Year, Month, Day, DayOfWeek;  // 1980-2099, 1-12, 1-31, 0 = Sunday
};
struct ClockTime {
  uint16_t Hour, Minute, Second, Hundredths;
};
ClockDate ReadClockDate();  // reads the time first, so a passed midnight rolls the date
void WriteClockDate(uint16_t year, uint16_t month, uint16_t day);  // invalid: refused silently
ClockTime ReadClockTime();
void WriteClockTime(uint16_t hour, uint16_t minute, uint16_t second, uint16_t hundredths);

// ---------------------------------------------------------------- files
// Names are bare names (current directory) or DOS paths. Error numbers are DOS's
// (2 file not found, 3 path not found, 4 too many open files, 5 access denied, ...);
// a device that is not ready gives 150 + the critical-error code (150 write-protected,
// 152 drive not ready, ...); a write that stores fewer bytes than asked (disk full) is
// error 101.
enum FileAttributeBits : uint8_t {
  kAttrNormal = 0,
  kAttrReadOnly = 1,
  kAttrHidden = 2,
  kAttrSystem = 4,
  kAttrDirectory = 16,  // a directory's entry: it cannot be opened, created or deleted as a file
  kAttrArchive = 32,
};
void SetFileAttributes(const char* name, uint8_t attributes);  // failure not reported
// The same, with the DOS error number (0 = done), for a caller that must tell a missing
// file from a drive that refuses the change.
[[nodiscard]] uint16_t TrySetFileAttributes(const char* name, uint8_t attributes);

struct AttributeResult {
  uint8_t Attributes;
  uint16_t Error;  // 0 when the file exists
};
[[nodiscard]] AttributeResult GetFileAttributes(const char* name);
// Whether a file of that name exists, hidden and system files included.
[[nodiscard]] bool FileExists(const char* name);

using FileHandle = uint16_t;
enum class OpenMode : uint8_t { Read = 0, Write = 1, ReadWrite = 2 };
enum class SeekFrom : uint8_t { Start = 0, Current = 1, End = 2 };

struct FileResult {
  FileHandle Handle;
  uint16_t Error;  // 0 = success
};
struct IoResult {
  uint16_t Count;  // bytes moved
  uint16_t Error;  // 0 = success
};
struct SeekResult {
  uint32_t Position;
  uint16_t Error;
};

// Testing forms: the caller looks at the outcome.
[[nodiscard]] FileResult TryCreateFile(const char* name);  // create or truncate, attributes 0
[[nodiscard]] FileResult TryOpenFile(const char* name, OpenMode mode);
[[nodiscard]] IoResult TryReadFile(FileHandle file, void* buffer, uint16_t count);
[[nodiscard]] IoResult TryWriteFile(FileHandle file, const void* data, uint16_t count);
[[nodiscard]] SeekResult TrySeekFile(FileHandle file, int32_t offset, SeekFrom from);
[[nodiscard]] uint16_t TryCloseFile(FileHandle file);
[[nodiscard]] uint16_t TryDeleteFile(const char* name);
// Renames a file in place (int 21h 56h): hidden and system files too, and it fails when the
// new name is taken. 0 or the DOS error number.
[[nodiscard]] uint16_t TryRenameFile(const char* from, const char* to);
// "C:\" selects drive C and its root directory; an empty path does nothing.
[[nodiscard]] uint16_t TryEnterDirectory(const char* path);

// DOS memory beyond the program's own 64 KB (int 21h 48h, 49h): where a boot file's bytes
// are kept while it is renamed. The block's segment, or 0 when DOS cannot give that many
// 16-byte paragraphs.
[[nodiscard]] uint16_t AllocateMemory(uint16_t paragraphs);
void FreeMemory(uint16_t segment);
// `count` bytes to or from the start of paragraph `segment` of such a block.
void StoreFarBytes(uint16_t segment, const uint8_t* bytes, uint16_t count);
void LoadFarBytes(uint16_t segment, uint8_t* bytes, uint16_t count);

// Stopping forms: a failure takes the I/O failure path (FailIo). Written once, in common/.
FileHandle CreateFile(const char* name);
FileHandle OpenFile(const char* name, OpenMode mode);
uint16_t ReadFile(FileHandle file, void* buffer, uint16_t count);  // bytes read, 0 at the end
void WriteFile(FileHandle file, const void* data, uint16_t count);  // short write: error 101
uint32_t SeekFile(FileHandle file, int32_t offset, SeekFrom from);
void CloseFile(FileHandle file);
void EnterDirectory(const char* path);

// The I/O failure path: one line on the console naming what was done to which file and,
// for the errors a user can act on, the cause ("I/O error 101 writing CONFIG.SYS: the disk
// is full"); then the end-of-program actions; exit code = the error number.
[[noreturn]] void FailIo(const char* doing, const char* name, uint16_t error);

// ---------------------------------------------------------------- DOS and its environment
struct DosVersion {
  uint8_t Major, Minor;
};
DosVersion QueryDosVersion();

// Byte `offset` of the program's environment block (NAME=value strings, each ended by a
// zero byte, the block ended by an empty string). Reads at 32 KB and beyond give 0, so a
// scan always ends.
uint8_t EnvironmentByte(uint16_t offset);
constexpr uint16_t kEnvironmentLimit = 32768;
// The value of a variable, or empty; the name is turned to upper case and compared with
// the names in the block as they stand. Written once, in common/.
Text ReadEnvironment(const char* name);

// The path DOS 3 and later put after the environment block (the word 1, then the running
// program's full path, "C:\KARDOLEN.EXE"), or empty when there is none. Written once, in
// common/.
Text ProgramPath();
// The drive DOS started from ('A' for A:), as DOS 4 and later report it (int 21h 3305h);
// 0 where DOS does not say.
[[nodiscard]] char BootDriveLetter();

// The raw command tail from the program segment prefix (at most 127 bytes, without the
// closing carriage return).
Text CommandTail();

// Runs the program at `path` (the command interpreter) with the command tail `tail`
// (for example "/c ren A B") and waits for it. Nothing is reported.
void ExecuteProgram(const Text& path, const char* tail);

// ---------------------------------------------------------------- the console
// The text window, the cursor and the current colours are kept by the console (common/)
// on top of the video primitives below.
void InitConsole();  // takes the screen as found; see common/console.cpp
void SetTextWindow(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2);  // full-screen coordinates
void ClearTextWindow();  // blanks in the current colours; cursor to the window's top left
void PlaceCursor(uint8_t x, uint8_t y);  // relative to the text window, from 1
uint8_t CursorColumn();  // relative to the text window
uint8_t CursorRow();
void WriteString(const Text& text);  // at the cursor, current colours; wraps and scrolls
void WriteString(const char* text);
void WriteChar(char c);
void WriteLineEnd();  // carriage return and line feed through the console
void SetForeground(uint8_t colour);  // 0-15 clear blink; 16 and more: low four bits + blink
void SetBackground(uint8_t colour);  // low three bits; blink kept
uint8_t CurrentAttribute();
void SetCurrentAttribute(uint8_t attribute);

// Next key without echo. A key without a character gives 0, the next call its scan code.
// Read from the keyboard itself when standard input is not the console.
uint8_t WaitKey();
// Whether standard input is the console (IOCTL 4400h on handle 0), not a file or NUL.
[[nodiscard]] bool StandardInputIsConsole();
void PauseMs(uint16_t ms);  // busy wait
void ToneOn(uint16_t hertz);
void ToneOff();

// ---------------------------------------------------------------- BIOS and video memory
uint8_t VideoMode();                // the BIOS video-mode byte at 0040:0049
void SetVideoMode(uint8_t mode);    // int 10h 00h
uint8_t ReadBiosByte(uint16_t offset);  // segment 0040h
uint16_t ReadBiosWord(uint16_t offset);
constexpr uint16_t kBiosVideoMode = 0x49;
constexpr uint16_t kBiosTickLow = 0x6C;
constexpr uint16_t kBiosTickHigh = 0x6E;
constexpr uint16_t kColourTextSegment = 0xB800;
constexpr uint16_t kMonoTextSegment = 0xB000;

void StoreVideoWord(uint16_t segment, uint16_t offset, uint16_t word);
uint16_t LoadVideoWord(uint16_t segment, uint16_t offset);
// Colour adapter, port 3DAh bit 0: waits while a retrace is under way, disables
// interrupts, then waits until the next horizontal retrace begins. Returns with
// interrupts disabled.
void WaitForHorizontalRetrace();
void EnableInterrupts();

// Video BIOS (int 10h).
uint8_t ReadCharAtCursor();           // 08h, display page 0, at the hardware cursor
void SetCursorShape(uint16_t shape);  // 01h, CX = start line << 8 | end line
void SetHardwareCursor(uint8_t column, uint8_t row);  // 02h, full-screen, from 1
uint8_t CharacterHeight();            // 11h/30h: scan lines per character cell
// 11h/00h: loads one character of `height` rows into font block 0.
void LoadGlyph(uint8_t code, const uint8_t* rows, uint8_t height);

// ---------------------------------------------------------------- the packed texts
// The program's packed long texts (section .packed_texts) lie outside its data segment on
// the real PC, in a segment of their own: their bytes are read only through this.
uint8_t ReadPackedByte(const uint8_t* at);

// ---------------------------------------------------------------- the timer tick
struct FarPointer {
  uint16_t Offset, Segment;
};
FarPointer GetInterruptVector(uint8_t number);
void SetInterruptVector(uint8_t number, FarPointer handler);
// An interrupt entry that calls `handler` and then passes the interrupt on to `chain`,
// returning straight to the interrupted code. Returns the entry's address, for
// SetInterruptVector. One entry serves the program; a later call rebinds it.
FarPointer TickEntry(void (*handler)(), FarPointer chain);

// ---------------------------------------------------------------- the printer
// Opens "LPT1" for writing in raw mode; a missing device is tolerated (every write then
// fails as from a printer that is not ready).
void OpenPrinter();
[[nodiscard]] uint16_t TryWritePrinter(const void* data, uint16_t count);  // 0 = sent
void WritePrinter(const void* data, uint16_t count);  // stopping form
