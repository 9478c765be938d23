// Expected screens shared with the host tests (tests/screens/<name>.txt, the format of
// tests/host/screen_snapshot.hpp): 25 lines of screen text, code page 437 as UTF-8, short
// lines padded with blanks; optionally "--attributes--" with 25 lines of legend characters
// ("?" = any) and "--legend--" with "<char> <hex attribute>" lines.
//
//   import { assertScreen, expectScreen } from "./screens.mjs";
//   await expectScreen(pc, "recover_impossible");   // waits until the screen is the file's
//   assertScreen(screen, "recover_impossible");     // a screen already taken
//
// Left out of the comparison: the on-screen clock (row 1, columns 72-79) and any cells in
// { ignore: [{ row, from, to }] }; cells whose picture is no glyph of the VGA font (a
// character the program loaded itself, the cursor). The emulated display shows attribute
// bit 7 as blink, so a background is compared in its low three bits, and a blank cell
// only by its background.
// A missing file is written from the screen (text only) and the comparison fails, as on
// the host: read the new file against the program's texts before committing it.
import assert from "node:assert/strict";
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
export const SCREENS_DIR = path.resolve(here, "../screens");
export const CLOCK = { row: 1, from: 72, to: 79 };

export function screenFile(name) {
  return path.join(SCREENS_DIR, name.endsWith(".txt") ? name : `${name}.txt`);
}

// → { rows: 25 strings of 80 characters, attrs: 25 × 80 numbers (null = any) or null }
export function parseScreenText(text) {
  const lines = text.split(/\r?\n/);
  const pad = (line) => [...line.padEnd(80)].slice(0, 80).join("");
  const rows = lines.slice(0, 25).map(pad);
  while (rows.length < 25) rows.push(" ".repeat(80));
  const marks = lines.indexOf("--attributes--");
  if (marks < 0) return { rows, attrs: null };
  const legendAt = lines.indexOf("--legend--");
  const legend = new Map(lines.slice(legendAt + 1).filter((l) => l.length >= 3)
    .map((l) => [l[0], parseInt(l.slice(2), 16)]));
  const attrs = lines.slice(marks + 1, marks + 26).map((l) => {
    const cells = [...l];
    return Array.from({ length: 80 }, (_, x) => (cells[x] === undefined || cells[x] === "?" ? null : legend.get(cells[x]) ?? null));
  });
  return { rows, attrs };
}

export function readScreenFile(name) {
  return parseScreenText(readFileSync(screenFile(name), "utf8"));
}

// The screen in the file format, text only (the attributes are the host's to give).
export function toTextFormat(screen) {
  return screen.rows.join("\n") + "\n";
}

// The cells where the screen differs from the expected one, as "row y: ..." lines.
export function screenDifferences(screen, expected, { ignore = [] } = {}) {
  const skip = new Set(screen.guesses.map(([x, y]) => `${x},${y}`));
  for (const { row, from, to } of [CLOCK, ...ignore]) for (let x = from; x <= to; x++) skip.add(`${x},${row}`);
  const out = [];
  for (let y = 1; y <= 25; y++) {
    const want = [...expected.rows[y - 1]];
    const got = [...screen.rows[y - 1]];
    const wrong = [];
    for (let x = 1; x <= 80; x++) {
      if (skip.has(`${x},${y}`)) continue;
      if (want[x - 1] !== got[x - 1]) { wrong.push(`column ${x} "${got[x - 1]}" for "${want[x - 1]}"`); continue; }
      const attr = expected.attrs?.[y - 1][x - 1];
      if (attr === null || attr === undefined) continue;
      const cell = screen.cell(x, y);
      const blank = cell.fg === cell.bg && cell.code === 0x20;
      const bgOk = cell.bg === ((attr >> 4) & 7);
      const fgOk = blank || cell.fg === (attr & 15);
      if (!bgOk || !fgOk) wrong.push(`column ${x} colours ${cell.attr.toString(16).padStart(2, "0")} for ${attr.toString(16).padStart(2, "0")}`);
    }
    if (wrong.length) out.push(`row ${y}: ${wrong.slice(0, 6).join(", ")}${wrong.length > 6 ? ", ..." : ""}\n  want |${expected.rows[y - 1]}|\n  got  |${screen.rows[y - 1]}|`);
  }
  return out;
}

// The screen with its row numbers and edges, for a failure message.
export function framedScreen(screen) {
  return screen.rows.map((r, i) => `${String(i + 1).padStart(2)}|${r}|`).join("\n");
}

// The expected screen, or, when its file does not exist yet, the file written from this
// screen and the test failed.
function expectedScreen(name, screen) {
  const file = screenFile(name);
  if (existsSync(file)) return readScreenFile(name);
  mkdirSync(SCREENS_DIR, { recursive: true });
  writeFileSync(file, toTextFormat(screen));
  assert.fail(`${path.relative(process.cwd(), file)} did not exist and was written from this screen; read it and run again`);
}

function failDifferent(screen, name, differences, said = "") {
  assert.fail(`${said}the screen differs from tests/screens/${path.basename(screenFile(name))}:\n` +
    `${differences.join("\n")}\nthe whole screen:\n${framedScreen(screen)}`);
}

export function assertScreen(screen, name, options = {}) {
  const differences = screenDifferences(screen, expectedScreen(name, screen), options);
  if (differences.length) failDifferent(screen, name, differences);
}

// Waits until the PC shows the expected screen, complete (pc.waitForScreen), and returns
// it; on a time-out fails with the last screen and its differences. A crash of the
// emulator stays the emulator's error.
export async function expectScreen(pc, name, { timeoutMs = 20000, ignore = [] } = {}) {
  const expected = existsSync(screenFile(name)) ? readScreenFile(name)
    : expectedScreen(name, await pc.waitForCompleteScreen({ timeoutMs }));
  let last = null;
  try {
    return await pc.waitForScreen((s) => screenDifferences((last = s), expected, { ignore }).length === 0,
      { timeoutMs, what: `the screen of tests/screens/${path.basename(screenFile(name))}` });
  } catch (error) {
    if (pc.crash !== null || last === null) throw error;
    failDifferent(last, name, screenDifferences(last, expected, { ignore }), `${error.message.split("\n")[0]}: `);
  }
}
