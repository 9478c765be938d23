// The clock's state and its switching. The handler shares the countdown and the time text
// with ClockOn, which prepares both before the handler is installed.
#include "screen/clock.hpp"

#include "base/count_of.hpp"
#include "platform/platform.hpp"
#include "screen/colours.hpp"
#include "screen/primitives.hpp"

namespace {

constexpr uint8_t kTicksPerRedraw = 18;
constexpr uint8_t kClockColumn = 72;
constexpr uint8_t kClockRow = 1;

constexpr char kMidnightText[] = "00:00:00";

enum class ClockWord : uint8_t { Off, On };

struct ClockStateRecord {
  ClockWord StateWord;
  volatile uint8_t Countdown;
  char TimeText[CountOf(kMidnightText)];  // hh:mm:ss and a closing zero
  FarPointer SavedTickVector;
  ExitLink AtEnd;
};

ClockStateRecord ClockState;

bool SameWord(const char* a, const char* b) {
  while (*a && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

// The time text back to midnight, its closing zero included.
void SetMidnightText() {
  for (uint8_t i = 0; i < CountOf(kMidnightText); ++i) ClockState.TimeText[i] = kMidnightText[i];
}

char Digit(uint8_t n) { return static_cast<char>('0' + n); }

}  // namespace

void FormatTickTime(uint8_t high, uint16_t low, char* time) {
  const uint8_t hours = high;
  const uint8_t minutes = static_cast<uint8_t>(low / 1092);
  // The whole part of (L mod 1092) / 18.21, in whole numbers: the tick runs no floating
  // point, and 100 times the remainder needs 32 bits.
  const uint8_t seconds = static_cast<uint8_t>(static_cast<uint32_t>(low % 1092) * 100 / 1821);
  time[0] = Digit(hours / 10);
  time[1] = Digit(hours % 10);
  time[3] = Digit(minutes / 10);
  time[4] = Digit(minutes % 10);
  time[6] = Digit(seconds / 10);
  time[7] = Digit(seconds % 10);
}

void ResetClockState() {
  ClockState.StateWord = ClockWord::Off;
  ClockState.Countdown = 0;
  SetMidnightText();
  ClockState.SavedTickVector = FarPointer{0, 0};
  ClockState.AtEnd.State = ExitLinkState::Out;
}

void ClockOn() {
  if (ClockState.StateWord == ClockWord::On) return;
  Link(ClockState.AtEnd, ClockEndAction);
  ClockState.Countdown = kTicksPerRedraw;
  SetMidnightText();
  ClockState.SavedTickVector = GetInterruptVector(kTimerTickInterrupt);
  SetInterruptVector(kTimerTickInterrupt, TickEntry(ClockTick, ClockState.SavedTickVector));
  ClockState.StateWord = ClockWord::On;
}

void ClockOff() {
  if (ClockState.StateWord == ClockWord::Off) return;
  Unlink(ClockState.AtEnd);
  SetInterruptVector(kTimerTickInterrupt, ClockState.SavedTickVector);
  ClockState.StateWord = ClockWord::Off;
}

// Still on at the end: a break or an I/O failure, which cleared the screen for its lines; a
// tick may have drawn the time since, so its cells are blanked once the tick is given back.
void ClockEndAction() {
  if (!LeaveAtEnd(ClockState.AtEnd)) return;
  SetInterruptVector(kTimerTickInterrupt, ClockState.SavedTickVector);
  WriteDirect(kClockColumn, kClockRow, "        ", kLightGrey, kBlack);
}

// Runs inside the timer interrupt (the entry passes the tick on afterwards): a countdown,
// and on every eighteenth tick eight cells straight into video memory.
void ClockTick() {
  if (--ClockState.Countdown != 0) return;
  FormatTickTime(ReadBiosByte(kBiosTickHigh), ReadBiosWord(kBiosTickLow), ClockState.TimeText);
  WriteDirect(kClockColumn, kClockRow, ClockState.TimeText, kBlack, kLightGrey);
  ClockState.Countdown = kTicksPerRedraw;
}

void SwitchClock(const char* word) {
  if (SameWord(word, "ON")) {
    ClockOn();
  } else if (SameWord(word, "OFF")) {
    ClockOff();
  }
}
