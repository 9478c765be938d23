// The program and DOS: version, PSP, environment, command tail, EXEC and termination.
#include "platform/common/internal.hpp"
#include "platform/dos/dos_internal.hpp"

namespace {

constexpr uint16_t kPspEnvironmentSegment = 0x2C;
constexpr uint16_t kPspFirstFcb = 0x5C;
constexpr uint16_t kPspSecondFcb = 0x6C;
constexpr uint16_t kPspTailLength = 0x80;
constexpr uint16_t kPspTailChars = 0x81;
constexpr uint8_t kMaxTail = 127;

uint16_t g_psp_segment;  // 0 until first asked (.bss starts zeroed)

}  // namespace

uint16_t PspSegment() {
  if (g_psp_segment == 0) {
    uint16_t segment;
    // int 21h 62h: segment of the current PSP in BX.
    asm volatile("int $0x21" : "=b"(segment) : "a"(static_cast<uint16_t>(0x6200)) : "cc");
    g_psp_segment = segment;
  }
  return g_psp_segment;
}

namespace {

// EXEC's parameter block (int 21h 4B00h).
struct [[gnu::packed]] ExecParameters {
  uint16_t EnvironmentSegment;  // 0: the child inherits ours
  uint16_t TailOffset, TailSegment;
  uint16_t FirstFcbOffset, FirstFcbSegment;
  uint16_t SecondFcbOffset, SecondFcbSegment;
};

// SS:ESP across EXEC: DOS 2 returns from it with every register changed.
uint16_t g_exec_saved_ss;
uint32_t g_exec_saved_esp;

}  // namespace

DosVersion QueryDosVersion() {
  uint16_t ax;
  // int 21h 30h: AL major (0 on DOS 1), AH minor; BX and CX carry OEM data.
  asm volatile("int $0x21"
               : "=a"(ax)
               : "a"(static_cast<uint16_t>(0x3000))
               : "bx", "cx", "cc");
  return DosVersion{static_cast<uint8_t>(ax & 0xFF), static_cast<uint8_t>(ax >> 8)};
}

uint8_t EnvironmentByte(uint16_t offset) {
  if (offset >= kEnvironmentLimit) return 0;
  const uint16_t segment = FarLoadWord(PspSegment(), kPspEnvironmentSegment);
  if (segment == 0) return 0;  // a program started without an environment
  return FarLoadByte(segment, offset);
}

Text CommandTail() {
  const uint16_t psp = PspSegment();
  uint8_t length = FarLoadByte(psp, kPspTailLength);
  if (length > kMaxTail) length = kMaxTail;
  char chars[kMaxTail];
  for (uint8_t i = 0; i < length; ++i)
    chars[i] = static_cast<char>(FarLoadByte(psp, static_cast<uint16_t>(kPspTailChars + i)));
  Text tail;
  tail.Append(chars, length);
  return tail;
}

void ExecuteProgram(const Text& path, const char* tail) {
  if (path.Empty()) return;

  // DOS's form of a command tail: a length byte, the characters (led by a blank, as DOS
  // itself passes them) and a carriage return, 128 bytes at most.
  uint8_t command_tail[128];
  uint8_t length = 0;
  command_tail[1 + length++] = ' ';
  for (const char* p = tail; *p && length < 126; ++p) command_tail[1 + length++] = *p;
  command_tail[0] = length;
  command_tail[1 + length] = '\r';

  const uint16_t psp = PspSegment();
  const uint16_t own = ProgramSegment();
  ExecParameters parameters{0, NearOffset(command_tail), own, kPspFirstFcb, psp,
                            kPspSecondFcb, psp};

  kardolen_child_running = 1;
  // int 21h 4B00h: load and run DS:DX with the parameter block ES:BX and wait for it.
  asm volatile(
      "pushal\n\t"
      "pushw %%ds\n\t"
      "pushw %%es\n\t"
      "pushw %%fs\n\t"
      "pushw %%gs\n\t"
      "movw %%ss, %%cs:%c[saved_ss]\n\t"
      "movl %%esp, %%cs:%c[saved_esp]\n\t"
      "movw $0x4B00, %%ax\n\t"
      "int $0x21\n\t"
      "cli\n\t"
      "movw %%cs:%c[saved_ss], %%ss\n\t"
      "movl %%cs:%c[saved_esp], %%esp\n\t"
      "sti\n\t"
      "popw %%gs\n\t"
      "popw %%fs\n\t"
      "popw %%es\n\t"
      "popw %%ds\n\t"
      "popal"
      :
      : "d"(NearOffset(path.Chars())), "b"(NearOffset(&parameters)),
        [saved_ss] "i"(&g_exec_saved_ss), [saved_esp] "i"(&g_exec_saved_esp)
      : "cc", "memory");
  kardolen_child_running = 0;
}

// One "^C" at the top of the cleared screen. Written through DOS rather than the console,
// it also lets DOSBox-X drop the note it keeps of a typed Ctrl-C or Ctrl-Break (through our
// Ctrl-Break entry, which only notes it), which would otherwise cut into the next line the
// command interpreter prints.
void ShowBreakOnce() {
  ClearForTheEnd();
  static const char kBreakMark[] = "^C\r\n";
  uint16_t ax = 0x4000;
  // int 21h 40h: write CX bytes from DS:DX to handle BX (1, standard output).
  asm volatile("int $0x21"
               : "+a"(ax)
               : "b"(static_cast<uint16_t>(1)), "c"(static_cast<uint16_t>(sizeof kBreakMark - 1)),
                 "d"(NearOffset(kBreakMark))
               : "cc", "memory");
}

void TerminateProcess(uint8_t code) {
  CloseOpenFiles();
  TakeRestOfKey();
  RestoreBiosBreakHandler();
  // A break that came after the last key was read still ends the program as a break does.
  if (kardolen_break_pending) code = 255;
  // int 21h 4Ch: end the program with the exit code in AL.
  asm volatile("int $0x21" : : "a"(static_cast<uint16_t>(0x4C00 | code)) : "memory");
  __builtin_unreachable();
}
