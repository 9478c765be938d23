// The video BIOS, video memory, the BIOS data area and the speaker on the simulated PC.
#include "platform/common/internal.hpp"
#include "platform/platform.hpp"
#include "platform/sim/machine.hpp"

using sim::Machine;

namespace {
sim::TextScreen& Screen() { return Machine::Current().Screen(); }
}  // namespace

uint8_t VideoMode() { return Screen().Mode(); }
void SetVideoMode(uint8_t mode) { Screen().SetMode(mode); }

// Builds the BIOS data area byte by byte from the simulated state, so no copy of it has to be kept
// in step. Offsets not listed read as 0.
uint8_t ReadBiosByte(uint16_t offset) {
  Machine& m = Machine::Current();
  sim::TextScreen& s = m.Screen();
  uint32_t ticks = m.Clock().Ticks();
  switch (offset) {
    case kBiosVideoMode:
      return s.Mode();
    case 0x4A:
      return 80;
    case kBiosCursorPosition:
      // The screen counts columns and rows from 1, the BIOS from 0: the top left corner reads as
      // 0, 0.
      return static_cast<uint8_t>(s.CursorColumn() - 1);
    case kBiosCursorPosition + 1:
      return static_cast<uint8_t>(s.CursorRow() - 1);
    case 0x60:
      return static_cast<uint8_t>(s.CursorShape() & 0xFF);
    case 0x61:
      return static_cast<uint8_t>(s.CursorShape() >> 8);
    case 0x62:
      return 0;  // active page
    case kBiosTickLow:
    case kBiosTickLow + 1:
    case kBiosTickHigh:
    case kBiosTickHigh + 1:
      m.NoteClockPoll();
      // Read again after the poll, so that a tick the poll brings on is in the answer.
      ticks = m.Clock().Ticks();
      // The offset picks the byte, lowest first: ticks of 0x00012345 read as 45, 23, 01, 00 at the
      // four addresses.
      return static_cast<uint8_t>(ticks >> (8 * (offset - kBiosTickLow)));
    case 0x70:
      // Looking at the flag here does not clear it; ReadClockTime does that.
      return m.Clock().MidnightFlag() ? 1 : 0;
    case 0x72:
      return static_cast<uint8_t>(m.ResetFlag() & 0xFF);
    case 0x73:
      return static_cast<uint8_t>(m.ResetFlag() >> 8);
    case 0x84:
      return 24;  // rows less one
    case 0x85:
      return s.CharacterHeight();
    default:
      return 0;
  }
}

uint16_t ReadBiosWord(uint16_t offset) {
  // The low byte lies at the lower address. Each half is a read of its own, so a tick word counts
  // two clock polls.
  return static_cast<uint16_t>(ReadBiosByte(offset) | ReadBiosByte(offset + 1) << 8);
}

void StoreVideoWord(uint16_t segment, uint16_t offset, uint16_t word) {
  Screen().Store(segment, offset, word);
}

// Each cell takes two bytes, hence the step of 2. The offset wraps at 64 KB as a 16-bit register
// would, and words that miss video memory are counted as stray by Store.
void FillVideoWords(uint16_t segment, uint16_t offset, uint16_t word, uint16_t count) {
  for (uint16_t i = 0; i < count; ++i)
    Screen().Store(segment, static_cast<uint16_t>(offset + 2 * i), word);
}

// The simulated screen is video memory only: the console stores the cells itself.
bool BlankRowsThroughBios(uint8_t, uint8_t, uint8_t) { return false; }

uint16_t LoadVideoWord(uint16_t segment, uint16_t offset) {
  return Screen().Load(segment, offset);
}

void WaitForHorizontalRetrace() { Screen().CountRetraceWait(); }
void EnableInterrupts() { Screen().EnableInterrupts(); }

// Reads the cell from the page of the current mode. A cursor set outside the screen gives 0,
// because At returns an empty cell there.
uint8_t ReadCharAtCursor() {
  sim::TextScreen& s = Screen();
  return s.At(s.CursorColumn(), s.CursorRow()).Character;
}

void SetCursorShape(uint16_t shape) { Screen().SetCursorShape(shape); }

void SetHardwareCursor(uint8_t column, uint8_t row) {
  // The BIOS keeps what it is given; the console never leaves the screen.
  Screen().SetCursor(column, row);
}

uint8_t CharacterHeight() { return Screen().CharacterHeight(); }

void LoadGlyph(uint8_t code, const uint8_t* rows, uint8_t height) {
  Screen().LoadGlyph(code, rows, height);
}

void ToneOn(uint16_t hertz) {
  Machine& m = Machine::Current();
  m.Screen().Tone(hertz, m.Clock().MsSincePowerOn());
}

// Silence is passed on as a tone of 0 hertz with its time, so the end of a tone is reported the
// same way as its start.
void ToneOff() {
  Machine& m = Machine::Current();
  m.Screen().Tone(0, m.Clock().MsSincePowerOn());
}

FarPointer GetInterruptVector(uint8_t number) { return Machine::Current().Vector(number); }

void SetInterruptVector(uint8_t number, FarPointer handler) {
  Machine::Current().SetVector(number, handler);
}

// Only binds the handler and the address to chain to. The vector table is not changed here: the
// caller gets a fixed entry address to install with SetInterruptVector.
FarPointer TickEntry(void (*handler)(), FarPointer chain) {
  Machine::TickBinding& tick = Machine::Current().Tick();
  tick.Handler = handler;
  tick.Chain = chain;
  return sim::kTickEntryAddress;
}
