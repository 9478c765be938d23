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
