// The emulated PC's text screen as a terminal frame (make run): each cell in its colours,
// and the glyphs the program loads into the font shown as the characters they draw.
import { cellColours, pictureOf } from "../../tests/dos/screenshot.mjs";

// DOS colour numbers to ANSI's: DOS counts blue, green, cyan, red; ANSI red, green, yellow, blue.
const ANSI = [0, 4, 2, 6, 1, 5, 3, 7];
const sgr = (attr) => {
  const fg = attr & 15;
  const bg = (attr >> 4) & 7;
  return `\x1b[0;${fg > 7 ? 90 + ANSI[fg - 8] : 30 + ANSI[fg]};${40 + ANSI[bg]}m`;
};

// The glyphs the program loads, as the 16 rows of a VGA cell: the copyright sign of the
// notice in the bottom bar (src/driver/splash.cpp puts it in code A8h).
export const LOADED_GLYPHS = [
  { char: "©", rows: [0, 0, 0, 0, 0x3c, 0x42, 0x99, 0xa1, 0xa1, 0x99, 0x42, 0x3c, 0, 0, 0, 0] },
];

// The character a cell of no font glyph draws, when it is one of LOADED_GLYPHS.
export function loadedGlyphAt(image, x, y) {
  const colours = cellColours(image, x - 1, y - 1);
  for (const colour of new Set(colours)) {
    const picture = pictureOf(colours, colour);
    const glyph = LOADED_GLYPHS.find((g) => g.rows.every((row, i) => row === picture[i]));
    if (glyph) return glyph.char;
  }
  return null;
}

// The rows as the terminal shows them: the screen reader's characters, but for the cells
// that hold a loaded glyph.
export function shownRows(screen, image) {
  const rows = screen.rows.map((row) => [...row]);
  for (const [x, y] of screen.guesses) {
    const char = loadedGlyphAt(image, x, y);
    if (char) rows[y - 1][x - 1] = char;
  }
  return rows;
}

// How the PC's 25 rows fit a terminal of `rows` rows: from 26 on, the whole screen and the
// status line below it; at 25, the whole screen, the status in the terminal's title; at 24,
// rows 2-25 (every prompt and choice), with row 1 (the title bar and its clock) and the
// status in the terminal's title. Fewer rows cannot show the PC.
export const TERMINAL_ROWS_NEEDED = 24;
const FULL_ROWS = 26;

// The escape sequences that draw the screen from the terminal's top left, then the status
// line or the terminal's title. Each row is cleared to its end, so a wider terminal keeps
// nothing of an earlier message beyond column 80.
export function frameOf(screen, image, status, { rows: terminalRows = FULL_ROWS } = {}) {
  const rows = shownRows(screen, image);
  const first = terminalRows >= 25 ? 0 : 1;
  let out = "\x1b[H";
  let current = -1;
  for (let y = first; y < 25; y++) {
    out += `\x1b[${y - first + 1};1H`;
    for (let x = 0; x < 80; x++) {
      const attr = screen.attrs[y][x];
      if (attr !== current) {
        out += sgr(attr);
        current = attr;
      }
      out += rows[y][x];
    }
    out += "\x1b[0m\x1b[K";
    current = -1;
  }
  if (terminalRows >= FULL_ROWS) return out + `\x1b[0m\x1b[26;1H\x1b[2K${status}`;
  const plain = status.replace(/\x1b\[[0-9;]*m/g, "").trim();
  const title = first ? `${rows[0].join("").trim().replace(/\s{2,}/g, "  ")} | ${plain}` : plain;
  return out + `\x1b[0m\x1b]0;${title.replace(/[\x00-\x1f\x07]/g, "")}\x07`;
}
