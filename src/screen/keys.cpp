/*
 * Reads keys until one in the accepted string arrives, dropping the others; the upper-case variant
 * folds a-z first, so letters in its list must be capitals.
 */
#include "screen/keys.hpp"

#include "platform/platform.hpp"

namespace {
bool IsAccepted(const char* accepted, uint8_t key) {
  for (const char* p = accepted; *p; ++p)
    if (static_cast<uint8_t>(*p) == key) return true;
  return false;
}
}  // namespace

uint8_t WaitForKey(const char* accepted) {
  for (;;) {
    uint8_t key = WaitKey();
    if (key != 0 && IsAccepted(accepted, key)) return key;
  }
}

uint8_t WaitForKeyUpper(const char* accepted) {
  for (;;) {
    uint8_t key = static_cast<uint8_t>(ToUpperAscii(static_cast<char>(WaitKey())));
    if (key != 0 && IsAccepted(accepted, key)) return key;
  }
}
