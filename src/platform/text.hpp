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
  // Characters beyond the capacity are dropped. The loops copy straight into the
  // characters and close the text once: the program builds its texts at every start,
  // the boot-time check included, so a call per character is what start-up would cost.
  void Append(char c) {
    if (length_ == kCapacity) return;
    chars_[length_++] = c;
    chars_[length_] = 0;
  }
  void Append(const char* s) {
    if (!s) return;
    uint8_t n = length_;
    while (*s && n < kCapacity) chars_[n++] = *s++;
    Close(n);
  }
  void Append(const Text& t) { Append(t.chars_, t.length_); }
  void Append(const char* s, uint16_t count) {
    const uint16_t room = kCapacity - length_;
    const uint16_t n = count < room ? count : room;
    __builtin_memcpy(chars_ + length_, s, n);
    Close(static_cast<uint8_t>(length_ + n));
  }
  // The text becomes s, cut at the capacity.
  void Assign(const char* s) {
    length_ = 0;
    Append(s);
  }
  bool Equals(const char* s) const {
    uint8_t i = 0;
    for (; i < length_; ++i)
      if (s[i] != chars_[i]) return false;
    return s[i] == 0;
  }

 private:
  void Close(uint8_t n) {
    length_ = n;
    chars_[n] = 0;
  }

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

constexpr char ToUpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
