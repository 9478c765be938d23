// The terminal of make run (tools/run) draws the emulated PC's screen: the copyright sign
// the program loads into the font shows as "©", while the screen reader of the tests
// reports the cell as no glyph of the font.
import assert from "node:assert/strict";

import { boot, exe, needExe, test } from "./harness.mjs";
import { frameOf, shownRows } from "../../tools/run.d/terminal.mjs";

const NOTICE = "Copyright © 1998 Kardolen Software Works.  All Rights Reserved.";

test("the bottom bar's copyright sign shows as © in the terminal", { skip: needExe() }, async (t) => {
  const pc = await boot(t, { files: { "KARDOLEN.EXE": exe() }, autoexec: ["@echo off", "KARDOLEN"] });
  const menu = await pc.reachMenu();
  const image = await pc.screenshot();
  const x = menu.row(25).indexOf("Copyright") + 11;
  assert.ok(menu.guesses.some(([gx, gy]) => gx === x && gy === 25), `the reader took the sign for a font glyph: ${menu.row(25)}`);
  const bottom = shownRows(menu, image)[24].join("");
  assert.equal(bottom.trim(), NOTICE);
  const frame = frameOf(menu, image, "").replace(/\x1b\[[0-9;]*m/g, "");
  assert.ok(frame.includes(NOTICE), "the frame holds the notice");
});

// Terminals of 26, 25 and 24 rows: where the PC's rows 1 and 25 and the status line go.
const SIZES = [
  { rows: 26, row1At: 1, row25At: 25, statusAt: 26, row1InTitle: false },
  { rows: 25, row1At: 1, row25At: 25, statusAt: null, row1InTitle: false },
  { rows: 24, row1At: null, row25At: 24, statusAt: null, row1InTitle: true },
];

test("the terminal frame fits 80 x 26, 80 x 25 and 80 x 24", { skip: needExe() }, async (t) => {
  const pc = await boot(t, { files: { "KARDOLEN.EXE": exe() }, autoexec: ["@echo off", "KARDOLEN"] });
  const menu = await pc.reachMenu();
  const image = await pc.screenshot();
  const status = "Kardolen in the emulated PC - boot 1";
  for (const size of SIZES) {
    const frame = frameOf(menu, image, status, { rows: size.rows });
    // The text written at each terminal row, and the title.
    const at = {};
    for (const [, row, text] of frame.matchAll(/\x1b\[(\d+);1H(?:\x1b\[2K)?((?:[^\x1b]|\x1b\[[0-9;]*m|\x1b\[K)*)/g)) {
      at[row] = text.replace(/\x1b\[[0-9;]*[mK]/g, "");
    }
    const title = /\x1b\]0;([^\x07]*)\x07/.exec(frame)?.[1] ?? null;
    const rowsUsed = Object.keys(at).map(Number);
    assert.ok(Math.max(...rowsUsed) <= size.rows, `${size.rows} rows: the frame writes row ${Math.max(...rowsUsed)}`);
    assert.equal(at[size.row25At].trim(), NOTICE, `${size.rows} rows: row 25`);
    if (size.row1At) assert.equal(at[size.row1At], menu.row(1), `${size.rows} rows: row 1`);
    if (size.statusAt) assert.equal(at[size.statusAt].trim(), status);
    else assert.ok(title.includes(status), `${size.rows} rows: the status in the title: ${title}`);
    if (size.row1InTitle) assert.ok(title.startsWith(menu.row(1).trim().split(/\s{2,}/)[0]), `title: ${title}`);
  }
});
