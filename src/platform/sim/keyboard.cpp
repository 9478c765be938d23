/*
 * Keeps the user's scripted input as a queue: the builder calls add entries at the back, and Pop
 * hands them out from the front in the same order.
 */
#include "platform/sim/keyboard.hpp"

namespace sim {

KeyScript& KeyScript::Type(const std::string& characters) {
  for (char c : characters) Press(static_cast<uint8_t>(c));
  return *this;
}

KeyScript& KeyScript::Press(uint8_t code) {
  keys_.push_back({ScriptedKey::Kind::Character, code, 0});
  return *this;
}

KeyScript& KeyScript::Extended(uint8_t scan) {
  keys_.push_back({ScriptedKey::Kind::Extended, scan, 0});
  return *this;
}

KeyScript& KeyScript::CtrlBreak() {
  keys_.push_back({ScriptedKey::Kind::CtrlBreak, 0, 0});
  return *this;
}

KeyScript& KeyScript::Wait(uint32_t ms) {
  keys_.push_back({ScriptedKey::Kind::Wait, 0, ms});
  return *this;
}

// The read count and the key interval outlive a clear.
void KeyScript::Clear() {
  keys_.clear();
  pending_scan_ = -1;
  break_held_ = false;
}

// Needs HasPendingScan to be true: with none pending, -1 would come out as 255.
uint8_t KeyScript::TakePendingScan() {
  uint8_t scan = static_cast<uint8_t>(pending_scan_);
  pending_scan_ = -1;
  return scan;
}

ScriptedKey KeyScript::Pop() {
  ScriptedKey key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace sim
