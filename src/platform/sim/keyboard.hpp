#pragma once
// The keyboard script: what the user types, in order. A character key gives its code; an
// extended key gives 0 and then its scan code (as WaitKey returns them); a wait lets
// simulated time pass before the next key; Ctrl-Break breaks the program at the key read
// and is held by DOS (which shows "^C" when it acts on it), while a typed Ctrl-C (code 3)
// is only read.
#include <stdint.h>

#include <deque>
#include <string>

namespace sim {

struct ScriptedKey {
  enum class Kind : uint8_t { Character, Extended, CtrlBreak, Wait };
  Kind What;
  uint8_t Code;     // character, or scan code
  uint32_t WaitMs;  // for Wait
};

class KeyScript {
 public:
  // Each returns the script, so keys chain: Keys().Type("c").Enter().Down().
  KeyScript& Type(const std::string& characters);  // one key per byte
  KeyScript& Press(uint8_t code);                  // one character code
  KeyScript& Extended(uint8_t scan);               // 0, then the scan code
  KeyScript& Enter() { return Press(13); }
  KeyScript& Escape() { return Press(27); }
  KeyScript& Up() { return Extended(72); }
  KeyScript& Down() { return Extended(80); }
  KeyScript& Left() { return Extended(75); }
  KeyScript& Right() { return Extended(77); }
  KeyScript& PageUp() { return Extended(73); }
  KeyScript& PageDown() { return Extended(81); }
  KeyScript& CtrlBreak();
  KeyScript& Wait(uint32_t ms);  // simulated time passes before the next key
  void Clear();

  bool Empty() const { return keys_.empty(); }
  size_t Remaining() const { return keys_.size(); }
  uint64_t KeysRead() const { return read_; }

  // Simulated time one key read takes (the user's typing); default 100 ms.
  void SetKeyIntervalMs(uint32_t ms) { interval_ms_ = ms; }
  uint32_t KeyIntervalMs() const { return interval_ms_; }

  // ---- used by the platform
  bool HasPendingScan() const { return pending_scan_ >= 0; }
  uint8_t TakePendingScan();
  ScriptedKey Pop();
  void CountRead() { ++read_; }
  void SetPendingScan(uint8_t scan) { pending_scan_ = scan; }
  void DropPendingScan() { pending_scan_ = -1; }
  // DOS's note of a Ctrl-Break it has not acted on yet.
  void HoldBreak() { break_held_ = true; }
  bool TakeHeldBreak() {
    const bool held = break_held_;
    break_held_ = false;
    return held;
  }

 private:
  std::deque<ScriptedKey> keys_;
  int pending_scan_ = -1;
  bool break_held_ = false;
  uint32_t interval_ms_ = 100;
  uint64_t read_ = 0;
};

}  // namespace sim
