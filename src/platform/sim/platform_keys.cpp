// Key reads and pauses: both move simulated time on, so the timer tick runs meanwhile.
#include "platform/platform.hpp"
#include "platform/sim/machine.hpp"

using sim::Machine;

namespace {
constexpr uint8_t kControlC = 3;
}

uint8_t WaitKey() {
  Machine& m = Machine::Current();
  sim::KeyScript& keys = m.Keys();
  if (keys.HasPendingScan()) return keys.TakePendingScan();
  for (;;) {
    if (keys.Empty()) {
      throw sim::KeysExhausted("the program waits for a key after the script's " +
                               std::to_string(keys.KeysRead()) +
                               " keys; the screen it waits on:\n" + m.Screen().Dump());
    }
    sim::ScriptedKey key = keys.Pop();
    if (key.What == sim::ScriptedKey::Kind::Wait) {
      m.AdvanceTime(key.WaitMs);
      continue;
    }
    keys.CountRead();
    m.AdvanceTime(keys.KeyIntervalMs());
    switch (key.What) {
      case sim::ScriptedKey::Kind::Character:
        // Ctrl-C as a character: read without DOS's check, it ends the program as on DOS.
        if (key.Code == kControlC) BreakProgram();
        return key.Code;
      case sim::ScriptedKey::Kind::Extended:
        keys.SetPendingScan(key.Code);
        return 0;
      case sim::ScriptedKey::Kind::CtrlBreak:
        keys.HoldBreak();
        BreakProgram();
      case sim::ScriptedKey::Kind::Wait:
        break;
    }
  }
}

bool StandardInputIsConsole() { return !Machine::Current().InputRedirected(); }

void PauseMs(uint16_t ms) { Machine::Current().AdvanceTime(ms); }
