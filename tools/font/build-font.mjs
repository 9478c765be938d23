#!/usr/bin/env node
// Builds tests/dos/vga-font.json, the font and palette the end-to-end tests read screens
// with: a tiny .COM program fills video memory with all 256 codes and the 16 colours, and
// the emulator's screenshot of it is cut into glyphs. Run it again if the emulator changes:
//   node tools/font/build-font.mjs
import { writeFileSync } from "node:fs";

import { boot } from "../../tests/dos/harness.mjs";
import { FONT_COM } from "../../tests/dos/programs/all_codes.mjs";
import { CELL_HEIGHT, CELL_WIDTH, COLUMNS, FONT_FILE } from "../../tests/dos/screenshot.mjs";

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const rgbAt = (image, x, y) => {
  const at = (y * image.width + x) * 4;
  return (image.data[at] << 16) | (image.data[at + 1] << 8) | image.data[at + 2];
};
const hex6 = (rgb) => "#" + rgb.toString(16).padStart(6, "0");

const pc = await boot(null, { files: { "FONT.COM": FONT_COM }, autoexec: ["@echo off", "FONT.COM"] });
try {
  // The colour row is ready when its sixteen blocks differ from one another.
  let image;
  let palette;
  for (let tries = 0; ; tries++) {
    image = await pc.screenshot();
    palette = [...Array(16).keys()].map((c) => rgbAt(image, c * CELL_WIDTH + 4, 5 * CELL_HEIGHT + 8));
    if (new Set(palette).size === 16) break;
    if (tries > 100) throw new Error("FONT.COM did not draw its colours");
    await sleep(200);
  }
  const grey = palette[7];
  const glyphs = [];
  for (let code = 0; code < 256; code++) {
    const column = code % COLUMNS;
    const row = Math.floor(code / COLUMNS);
    let hex = "";
    for (let y = 0; y < CELL_HEIGHT; y++) {
      let bits = 0;
      for (let x = 0; x < 8; x++) {
        bits = (bits << 1) | (rgbAt(image, column * CELL_WIDTH + x, row * CELL_HEIGHT + y) === grey ? 1 : 0);
      }
      hex += bits.toString(16).padStart(2, "0");
    }
    glyphs.push(hex);
  }
  // Read the yellow-on-red copy back with the new font before keeping it.
  const { decodeWithFont } = await import("../../tests/dos/screenshot.mjs");
  const screen = decodeWithFont(image, { palette: palette.map(hex6), glyphs });
  const wrong = [];
  for (let code = 0; code < 256; code++) {
    const column = code % COLUMNS;
    const row = 10 + Math.floor(code / COLUMNS);
    const read = screen.codes[row][column];
    const attr = screen.attrs[row][column];
    const blank = /^0+$/.test(glyphs[code]); // shows only its background
    if (glyphs[read] !== glyphs[code] || attr !== (blank ? 0x44 : 0x4e)) wrong.push(`${code} read as ${read} in ${attr.toString(16)}`);
  }
  if (wrong.length) throw new Error(`the font does not read its own screen back: ${wrong.slice(0, 10).join(", ")}`);
  writeFileSync(FONT_FILE, JSON.stringify({
    about: "VGA 8 x 16 text font of the emulated PC (one hex string per code, 16 rows, leftmost pixel in bit 7) and its 16 colours; built by tools/font/build-font.mjs",
    palette: palette.map(hex6),
    glyphs,
  }, null, 1) + "\n");

  console.log(`wrote ${FONT_FILE}`);
} finally {
  await pc.exit();
}
