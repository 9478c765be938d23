// Reads the text of the monochrome PC's screen (DOSBox-X's MDA: 720 × 350, 9 × 14 cells,
// two or three shades of green on black) back from a screenshot. Each cell's 9 × 14 picture
// is split into lit and dark pixels and matched against the glyphs of mda-font.json (made
// by learn-mda-font.mjs from a screen of all 256 codes), or, for reverse video, against
// their negatives. Attributes are not read: the monochrome adapter shows only intensity,
// underline and reverse.
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { CP437 } from "../cp437.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
export const MDA_FONT_FILE = path.join(here, "mda-font.json");
export const CELL_WIDTH = 9;
export const CELL_HEIGHT = 14;

// The cell's lit pixels as a string of 126 "0"/"1", row by row.
export function cellPicture(image, column, row) {
  let bits = "";
  for (let y = 0; y < CELL_HEIGHT; y++) {
    for (let x = 0; x < CELL_WIDTH; x++) {
      const i = ((row * CELL_HEIGHT + y) * image.width + column * CELL_WIDTH + x) * 4;
      bits += image.data[i] | image.data[i + 1] | image.data[i + 2] ? "1" : "0";
    }
  }
  return bits;
}

let font = null;
function loadFont() {
  if (font) return font;
  const glyphs = JSON.parse(readFileSync(MDA_FONT_FILE, "utf8")).glyphs;
  const byPicture = new Map();
  const byUnderlined = new Map();
  // A space before a full block, so that an empty cell reads as a space.
  for (const code of [0x20, ...glyphs.keys()]) {
    if (!byPicture.has(glyphs[code])) byPicture.set(glyphs[code], code);
    const underlined = underline(glyphs[code]);
    if (!byUnderlined.has(underlined)) byUnderlined.set(underlined, code);
  }
  font = { byPicture, byUnderlined };
  return font;
}

// A cell lit all over is a space in reverse video (the program draws no full blocks).
const ALL_LIT = "1".repeat(CELL_WIDTH * CELL_HEIGHT);
// Foreground 1 is underlined on the monochrome adapter: its last scan line lit.
const UNDERLINE_ROW = 13;
const underline = (bits) => bits.slice(0, UNDERLINE_ROW * CELL_WIDTH) + "1".repeat(CELL_WIDTH) +
  bits.slice((UNDERLINE_ROW + 1) * CELL_WIDTH);
const negative = (bits) => bits.replace(/[01]/g, (b) => (b === "0" ? "1" : "0"));

// → { rows: string[25] of 80 characters (Unicode), codes: number[25][80], text, row(y) }
export function decodeMonoScreenshot(image) {
  if (image.width !== 80 * CELL_WIDTH || image.height !== 25 * CELL_HEIGHT) {
    throw new Error(`the screen is ${image.width} × ${image.height} pixels, not the monochrome 80 × 25 text mode`);
  }
  const { byPicture, byUnderlined } = loadFont();
  const codes = [];
  for (let row = 0; row < 25; row++) {
    const line = [];
    for (let column = 0; column < 80; column++) {
      const bits = cellPicture(image, column, row);
      line.push(bits === ALL_LIT ? 0x20 : byPicture.get(bits) ?? byPicture.get(negative(bits)) ??
        byUnderlined.get(bits) ?? byUnderlined.get(negative(bits)) ?? 0x3f);
    }
    codes.push(line);
  }
  const rows = codes.map((line) => line.map((c) => CP437[c]).join(""));
  return { rows, codes, text: rows.join("\n"), row: (y) => rows[y - 1] };
}
