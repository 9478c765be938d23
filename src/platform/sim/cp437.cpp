/*
 * Converts between code page 437 bytes and UTF-8 through one table indexed by the byte. Going to
 * UTF-8 is a plain lookup; coming back, SplitUtf8 cuts the text into characters and each is
 * searched for in the table. The round trip keeps every code except 0 and FFh, which come back as
 * 20h because they share the space's glyph.
 */
#include "platform/sim/cp437.hpp"

#include <stdexcept>

namespace sim {

namespace {
// Code page 437 as the VGA shows it: the control codes as their glyphs; 0, 20h and FFh,
// the blank glyphs, all as a space (as the emulated-PC tests write them).
constexpr const char* kGlyphs[256] = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
    " ", "!", "\"", "#", "$", "%", "&", "'", "(", ")", "*", "+", ",", "-", ".", "/",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ":", ";", "<", "=", ">", "?",
    "@", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
    "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "[", "\\", "]", "^", "_",
    "`", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
    "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "{", "|", "}", "~", "⌂",
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", " ",
};
}  // namespace

const char* Cp437Glyph(uint8_t code) { return kGlyphs[code]; }

// Control codes become glyphs too: 0Ah gives "◙", not a line break.
std::string Cp437ToUtf8(const std::string& bytes) {
  std::string text;
  // The cast matters where char is signed: 82h ("é") would otherwise be a negative index.
  for (char c : bytes) text += kGlyphs[static_cast<uint8_t>(c)];
  return text;
}

std::vector<std::string> SplitUtf8(const std::string& text) {
  std::vector<std::string> characters;
  for (size_t i = 0; i < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte alone fixes the length, so the text must be well-formed UTF-8. "é" is C3 A9:
    // C3h is below E0h, hence 2 bytes.
    size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    characters.push_back(text.substr(i, n));
    i += n;
  }
  return characters;
}

std::string Utf8ToCp437(const std::string& text) {
  std::string bytes;
  for (const std::string& ch : SplitUtf8(text)) {
    int code = -1;
    // Code 0 is passed over because its glyph is the space's.
    for (int i = 1; i < 256 && code < 0; ++i)
      if (ch == kGlyphs[i]) code = i;
    if (ch == " ") code = 32;
    // A line break ends here as well, so callers must split lines first.
    if (code < 0) throw std::invalid_argument("not a code page 437 character: " + ch);
    bytes += static_cast<char>(code);
  }
  return bytes;
}

}  // namespace sim
