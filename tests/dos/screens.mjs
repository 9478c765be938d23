// Expected screens shared with the host tests: tests/screens/<name>.txt holds the 25 rows
// of 80 characters, code page 437 written as UTF-8, one row a line. The simulated PC and
// the emulated PC must both show exactly these rows.
//
//   import { assertScreen } from "./screens.mjs";
//   assertScreen(await pc.screen(), "operating_instructions");
//
// Cells that differ between runs are left out of the comparison: the on-screen clock
// (row 1, columns 72-79) by default, more with { ignore: [{ row, from, to }] }, and any
// cell whose picture is no glyph of the VGA font (a character the program loaded into the
// adapter itself, or the cursor).
// KARDOLEN_UPDATE_SCREENS=1 writes the files from the emulator instead of comparing them
// (=new only the missing ones): read each one against the program's texts before
// committing it.
import assert from "node:assert/strict";
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
export const SCREENS_DIR = path.resolve(here, "../screens");
export const CLOCK = { row: 1, from: 72, to: 79 };

export function screenFile(name) {
  return path.join(SCREENS_DIR, `${name}.txt`);
}

export function readScreenFile(name) {
  const lines = readFileSync(screenFile(name), "utf8").split("\n");
  if (lines.at(-1) === "") lines.pop();
  const rows = lines.map((l) => [...l]);
  if (rows.length !== 25 || rows.some((r) => r.length !== 80)) {
    throw new Error(`${screenFile(name)} is not 25 rows of 80 characters`);
  }
  return rows.map((r) => r.join(""));
}

export function writeScreenFile(name, screen) {
  mkdirSync(SCREENS_DIR, { recursive: true });
  writeFileSync(screenFile(name), screen.rows.join("\n") + "\n");
}

function masked(row, y, skips) {
  const chars = [...row];
  for (const { row: r, from, to } of skips) {
    if (r === y) for (let x = from; x <= to; x++) chars[x - 1] = "·";
  }
  return chars.join("");
}

export function assertScreen(screen, name, { ignore = [] } = {}) {
  const update = process.env.KARDOLEN_UPDATE_SCREENS;
  if (update === "1" || (update === "new" && !existsSync(screenFile(name)))) {
    writeScreenFile(name, screen);
    return;
  }
  const expected = readScreenFile(name);
  const skips = [CLOCK, ...ignore, ...screen.guesses.map(([x, y]) => ({ row: y, from: x, to: x }))];
  const want = expected.map((r, i) => masked(r, i + 1, skips));
  const got = screen.rows.map((r, i) => masked(r, i + 1, skips));
  const differing = want.map((r, i) => (r === got[i] ? null : i + 1)).filter((n) => n !== null);
  assert.deepEqual(got, want,
    `the screen differs from tests/screens/${name}.txt in rows ${differing.join(", ")}; it shows:\n` +
    screen.rows.map((r, i) => `${String(i + 1).padStart(2)}|${r}|`).join("\n"));
}
