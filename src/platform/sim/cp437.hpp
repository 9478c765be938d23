#pragma once
// Code page 437, the screen's character set, to and from UTF-8 for readable dumps and
// expected-screen files.
#include <stdint.h>

#include <string>
#include <vector>

namespace sim {

// The UTF-8 form of one code's glyph (0 and FFh show as a blank).
[[nodiscard]] const char* Cp437Glyph(uint8_t code);
[[nodiscard]] std::string Cp437ToUtf8(const std::string& bytes);
// Throws std::invalid_argument on a character code page 437 does not have.
[[nodiscard]] std::string Utf8ToCp437(const std::string& text);
// The characters of a UTF-8 text, one string each.
[[nodiscard]] std::vector<std::string> SplitUtf8(const std::string& text);

}  // namespace sim
