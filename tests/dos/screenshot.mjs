// Reads the 80 × 25 text screen back from the emulator's 720 × 400 picture: each 9 × 16
// cell's left 8 × 16 pixels are split into its two colours and matched against the VGA
// font kept in vga-font.json (built by tools/font/build-font.mjs).
// What a picture cannot tell: a cell of one colour reads as a space on that colour (a
// full block when the colour is bright, which no background shows), and where two
// readings fit (▄ in A on B is ▀ in B on A; likewise ▌▐, •◘, ○◙) the one with a dark
// background wins, then the one with the background of the cell to the left.
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { CP437 } from "./cp437.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
export const FONT_FILE = path.join(here, "vga-font.json");

export const COLUMNS = 80;
export const ROWS = 25;
export const CELL_WIDTH = 9;
export const CELL_HEIGHT = 16;
const GLYPH_WIDTH = 8;

// Where several codes share one picture, the first of these is read.
const PREFERRED = [0x20, 0xdb];

// { glyphs, byPicture, palette, colourIndex } from the file's { palette, glyphs }.
function prepareFont(data) {
  const glyphs = data.glyphs.map((hex) => Uint8Array.from(hex.match(/../g).map((h) => parseInt(h, 16))));
  const byPicture = new Map();
  const order = [...PREFERRED, ...[...Array(256).keys()].filter((c) => !PREFERRED.includes(c))];
  for (const code of order) {
    const key = data.glyphs[code];
    if (!byPicture.has(key)) byPicture.set(key, code);
  }
  const palette = data.palette.map((hex) => parseInt(hex.slice(1), 16));
  const colourIndex = new Map(palette.map((rgb, i) => [rgb, i]));
  return { glyphs, byPicture, palette, colourIndex };
}

let fileFont = null;
function loadFont() {
  if (!fileFont) fileFont = prepareFont(JSON.parse(readFileSync(FONT_FILE, "utf8")));
  return fileFont;
}

function nearestColour(font, rgb) {
  const { palette, colourIndex } = font;
  const exact = colourIndex.get(rgb);
  if (exact !== undefined) return exact;
  let best = 0;
  let bestDistance = Infinity;
  palette.forEach((p, i) => {
    const d = ((p >> 16) - (rgb >> 16)) ** 2 + (((p >> 8) & 255) - ((rgb >> 8) & 255)) ** 2 + ((p & 255) - (rgb & 255)) ** 2;
    if (d < bestDistance) { bestDistance = d; best = i; }
  });
  return best;
}

// The colour index of every pixel of the cell's 8 × 16 glyph area, row by row.
export function cellColours(image, column, row, font = loadFont()) {
  const out = new Uint8Array(GLYPH_WIDTH * CELL_HEIGHT);
  const { data, width } = image;
  for (let y = 0; y < CELL_HEIGHT; y++) {
    for (let x = 0; x < GLYPH_WIDTH; x++) {
      const at = ((row * CELL_HEIGHT + y) * width + column * CELL_WIDTH + x) * 4;
      out[y * GLYPH_WIDTH + x] = nearestColour(font, (data[at] << 16) | (data[at + 1] << 8) | data[at + 2]);
    }
  }
  return out;
}

// The picture of the pixels of one colour: 16 bytes, the leftmost pixel in bit 7.
export function pictureOf(colours, colour) {
  const rows = new Uint8Array(CELL_HEIGHT);
  for (let y = 0; y < CELL_HEIGHT; y++) {
    let bits = 0;
    for (let x = 0; x < GLYPH_WIDTH; x++) bits = (bits << 1) | (colours[y * GLYPH_WIDTH + x] === colour ? 1 : 0);
    rows[y] = bits;
  }
  return rows;
}

const hex = (bytes) => Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("");

function distance(a, b, inverted) {
  let d = 0;
  for (let i = 0; i < a.length; i++) {
    let x = (a[i] ^ b[i] ^ (inverted ? 0xff : 0)) & 0xff;
    while (x) { d += x & 1; x >>= 1; }
  }
  return d;
}

// One cell: { code, fg, bg }. A cell of one colour is a space on that colour (or a full
// block when the colour is a bright one, which no background shows).
function readCell(font, image, column, row, leftBackground) {
  const { glyphs, byPicture } = font;
  const colours = cellColours(image, column, row, font);
  const counts = new Map();
  for (const c of colours) counts.set(c, (counts.get(c) ?? 0) + 1);
  const ranked = [...counts.entries()].sort((a, b) => b[1] - a[1]).map(([c]) => c);
  if (ranked.length === 1) {
    const c = ranked[0];
    return c > 7 ? { code: 0xdb, fg: c, bg: leftBackground ?? 0, exact: true } : { code: 0x20, fg: c, bg: c, exact: true };
  }
  const [a, b] = ranked;
  const pictureA = pictureOf(colours, a);
  const pictureB = pictureA.map((bits) => ~bits & 0xff);
  const candidates = [];
  const codeA = byPicture.get(hex(pictureA));
  const codeB = byPicture.get(hex(pictureB));
  if (codeA !== undefined) candidates.push({ code: codeA, fg: a, bg: b, exact: true });
  if (codeB !== undefined) candidates.push({ code: codeB, fg: b, bg: a, exact: true });
  if (candidates.length === 0) {
    // Not a glyph of the font (the cursor, a character the program loaded itself, a third
    // colour): the nearest one, marked as a guess.
    let best = Infinity;
    for (let code = 0; code < 256; code++) {
      for (const inverted of [false, true]) {
        const d = distance(glyphs[code], pictureA, inverted);
        const cand = inverted ? { code, fg: b, bg: a, exact: false } : { code, fg: a, bg: b, exact: false };
        if (d < best) { best = d; candidates.length = 0; }
        if (d === best) candidates.push(cand);
      }
    }
  }
  const score = (c) => (c.bg <= 7 ? 4 : 0) + (c.bg === leftBackground ? 2 : 0) + (PREFERRED.includes(c.code) ? 1 : 0);
  candidates.sort((x, y) => score(y) - score(x));
  return candidates[0];
}

export class Screen {
  // guesses: the cells, as [x, y] from 1, whose picture is no glyph of the font.
  constructor(codes, attrs, guesses = []) {
    this.codes = codes;
    this.attrs = attrs;
    this.guesses = guesses;
    this.rows = codes.map((r) => r.map((c) => CP437[c]).join(""));
    this.text = this.rows.join("\n");
  }

  // Screen row y (1-25) as text.
  row(y) {
    return this.rows[y - 1];
  }

  // The cell at column x (1-80), row y (1-25).
  cell(x, y) {
    const attr = this.attrs[y - 1][x - 1];
    return { char: this.rows[y - 1][x - 1], code: this.codes[y - 1][x - 1], attr, fg: attr & 15, bg: attr >> 4 };
  }
}

export function decodeScreenshot(image) {
  return decodeWithFont(image, null);
}

// The same with a font given as the file holds it ({ palette, glyphs }), or null for the file.
export function decodeWithFont(image, fontData) {
  const font = fontData ? prepareFont(fontData) : loadFont();
  if (image.width !== COLUMNS * CELL_WIDTH || image.height !== ROWS * CELL_HEIGHT) {
    throw new Error(`the screen is ${image.width} × ${image.height} pixels, not an 80 × 25 text mode`);
  }
  const codes = [];
  const attrs = [];
  const guesses = [];
  for (let row = 0; row < ROWS; row++) {
    const rowCodes = [];
    const rowAttrs = [];
    let leftBackground;
    for (let column = 0; column < COLUMNS; column++) {
      const cell = readCell(font, image, column, row, leftBackground);
      rowCodes.push(cell.code);
      if (!cell.exact) guesses.push([column + 1, row + 1]);
      rowAttrs.push(cell.fg | (cell.bg << 4));
      leftBackground = cell.bg;
    }
    codes.push(rowCodes);
    attrs.push(rowAttrs);
  }
  return new Screen(codes, attrs, guesses);
}
