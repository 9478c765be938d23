#pragma once
// Length-prefixed text of at most 255 characters (code page 437), the one string type of
// the program. Always zero-terminated behind its last character, so Chars() can be passed
// to DOS as a file name.
#include <stddef.h>
#include <stdint.h>

class Text {
 public:
  static constexpr uint8_t kCapacity = 255;

  // Only the characters in use are kept defined: filling all 256 bytes on every
  // construction was most of what a short run of the program cost.
  Text() : length_(0) { chars_[0] = 0; }
  Text(const char* s) : Text() { Append(s); }  // NOLINT: implicit on purpose
  Text(const Text& other) : Text() { Append(other); }
  Text& operator=(const Text& other) {
    if (this != &other) {
      Clear();
      Append(other);
    }
    return *this;
  }

  uint8_t Length() const { return length_; }
  bool Empty() const { return length_ == 0; }
  const char* Chars() const { return chars_; }
  char operator[](uint8_t i) const { return i < length_ ? chars_[i] : 0; }

  void Clear() {
    length_ = 0;
    chars_[0] = 0;
  }
  // Characters beyond the capacity are dropped.
  void Append(char c) {
    if (length_ == kCapacity) return;
    chars_[length_++] = c;
    chars_[length_] = 0;
  }
  void Append(const char* s) {
    while (s && *s) Append(*s++);
  }
  void Append(const Text& t) {
    for (uint8_t i = 0; i < t.length_; ++i) Append(t.chars_[i]);
  }
  void Append(const char* s, uint16_t n) {
    for (uint16_t i = 0; i < n; ++i) Append(s[i]);
  }
  bool Equals(const char* s) const {
    uint8_t i = 0;
    for (; i < length_; ++i)
      if (s[i] != chars_[i]) return false;
    return s[i] == 0;
  }

 private:
  uint8_t length_;
  char chars_[kCapacity + 1];
};

inline uint16_t CStringLength(const char* s) {
  uint16_t n = 0;
  while (s[n]) ++n;
  return n;
}

// Appends n in decimal: a leading "-" when negative, no leading blanks or zeros.
inline void AppendDecimal(Text& text, int32_t n) {
  char digits[11];
  uint8_t count = 0;
  uint32_t magnitude = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (n < 0) text.Append('-');
  while (count > 0) text.Append(digits[--count]);
}

inline char ToUpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
