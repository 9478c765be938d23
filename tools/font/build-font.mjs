#!/usr/bin/env node
// Builds tests/dos/vga-font.json, the font and palette the end-to-end tests read screens
// with: a tiny .COM program fills video memory with all 256 codes and the 16 colours, and
// the emulator's screenshot of it is cut into glyphs. Run it again if the emulator changes:
//   node tools/font/build-font.mjs
import { writeFileSync } from "node:fs";

import { boot } from "../../tests/dos/harness.mjs";
import { CELL_HEIGHT, CELL_WIDTH, COLUMNS, FONT_FILE } from "../../tests/dos/screenshot.mjs";

// FONT.COM, assembled by hand:
//   codes 0-255 in light grey on black from cell 0 (rows 1-4),
//   the 16 colours as full blocks at row 6 (offset 800),
//   codes 0-255 again in yellow on red from row 11 (offset 1600), to check the reading.
const FONT_COM = Uint8Array.from([
  0xfc, //                 cld
  0xb8, 0x03, 0x00, //     mov ax,0003h      int 10h 00h: 80 x 25 colour text, cleared
  0xcd, 0x10, //           int 10h
  0xb4, 0x01, //           mov ah,01h        int 10h 01h: cursor shape, hidden
  0xb9, 0x00, 0x20, //     mov cx,2000h
  0xcd, 0x10, //           int 10h
  0xb8, 0x00, 0xb8, //     mov ax,0B800h
  0x8e, 0xc0, //           mov es,ax
  0x31, 0xff, //           xor di,di
  0xb8, 0x00, 0x07, //     mov ax,0700h      code 0, attribute 07h
  0xab, //           l1:   stosw
  0xfe, 0xc0, //           inc al
  0x75, 0xfb, //           jnz l1
  0xbf, 0x20, 0x03, //     mov di,800
  0xb8, 0xdb, 0x00, //     mov ax,00DBh      full block, attribute 00h
  0xab, //           l2:   stosw
  0xfe, 0xc4, //           inc ah
  0x80, 0xfc, 0x10, //     cmp ah,10h
  0x72, 0xf8, //           jb l2
  0xbf, 0x40, 0x06, //     mov di,1600
  0xb8, 0x00, 0x4e, //     mov ax,4E00h      code 0, attribute 4Eh
  0xab, //           l3:   stosw
  0xfe, 0xc0, //           inc al
  0x75, 0xfb, //           jnz l3
  0x31, 0xc0, //           xor ax,ax         int 16h 00h: wait for a key
  0xcd, 0x16, //           int 16h
  0xc3, //                 ret
]);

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
  writeFileSync(FONT_FILE, JSON.stringify({
    about: "VGA 8 x 16 text font of the emulated PC (one hex string per code, 16 rows, leftmost pixel in bit 7) and its 16 colours; built by tools/font/build-font.mjs",
    palette: palette.map(hex6),
    glyphs,
  }, null, 1) + "\n");

  // Read the yellow-on-red copy back with the new font.
  const { decodeScreenshot } = await import("../../tests/dos/screenshot.mjs");
  const screen = decodeScreenshot(image);
  const wrong = [];
  for (let code = 0; code < 256; code++) {
    const column = code % COLUMNS;
    const row = 10 + Math.floor(code / COLUMNS);
    const read = screen.codes[row][column];
    const attr = screen.attrs[row][column];
    const blank = /^0+$/.test(glyphs[code]); // shows only its background
    if (glyphs[read] !== glyphs[code] || attr !== (blank ? 0x44 : 0x4e)) wrong.push(`${code} read as ${read} in ${attr.toString(16)}`);
  }
  if (wrong.length) throw new Error(`the font does not read its own screen back: ${wrong.join(", ")}`);
  console.log(`wrote ${FONT_FILE}`);
} finally {
  await pc.exit();
}
