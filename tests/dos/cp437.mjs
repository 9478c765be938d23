// Code page 437 as Unicode, the way screens are written in tests/screens/: the codes below
// 32 are the VGA font's pictures, and the blank glyphs (0, 32, 255) read as a space.
export const CP437 = [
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
];

const fromUnicode = new Map([[" ", 0x20]]);
CP437.forEach((ch, code) => { if (!fromUnicode.has(ch)) fromUnicode.set(ch, code); });

// A screen text or file text written in Unicode, as the bytes DOS would hold.
export function encodeCp437(text) {
  const out = [];
  for (const ch of text) {
    const cc = ch.codePointAt(0);
    const code = cc < 32 ? cc : fromUnicode.get(ch);
    if (code === undefined) throw new Error(`no code page 437 byte for ${JSON.stringify(ch)}`);
    out.push(code);
  }
  return Uint8Array.from(out);
}

// Screen bytes as Unicode: every code is its picture.
export function decodeCp437(bytes) {
  let s = "";
  for (const b of bytes) s += CP437[b];
  return s;
}

// File bytes as Unicode: control codes (CR, LF, form feed, Ctrl-Z...) stay what they are.
export function decodeCp437Text(bytes) {
  let s = "";
  for (const b of bytes) s += b < 32 ? String.fromCharCode(b) : CP437[b];
  return s;
}
