// Menu item 4 in the emulated PC: the manual reaches the printer captured to LPTOUT.PRN
// byte for byte as the host tests expect it; with no printer device the dialog shows, its
// bar moves, and Cancel goes back to the menu with nothing printed.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";

import { sleep } from "./fixture.mjs";
import { boot, exe, needExe, repoRoot, test } from "./harness.mjs";

const expectedManual = new Uint8Array(readFileSync(path.join(repoRoot, "tests/host/data/manual.prn")));

const MENU_HINT = "Use The Cursor Keys To Point - ENTER To Select";
// Backgrounds only: a blank cell's foreground cannot be seen on a screenshot.
const BLACK = 0, RED = 4, GREEN = 2;
const background = (attr) => attr >> 4;

async function chooseItemFour(pc) {
  await pc.reachMenu();
  await pc.press("Down", "Down", "Down");
  // The bar (black) on item 4's row.
  await pc.waitForScreen((s) => background(s.attrs[10][44]) === BLACK, { timeoutMs: 5000 });
  await pc.press("Enter");
}

// The menu drawn afresh: the bar back on item 1 and no dialog left over it.
function menuIsBack(s) {
  return s.text.includes(MENU_HINT) && !s.text.includes("PRINTER ERROR!") &&
    s.attrs[4].slice(44, 76).every((a) => background(a) === BLACK) &&
    s.attrs[10].slice(44, 76).every((a) => background(a) === GREEN);
}

// The printer file grows while DOSBox-X passes the bytes on; wait until it stops growing.
async function printedWhenSettled(pc, { timeoutMs = 20000 } = {}) {
  const until = Date.now() + timeoutMs;
  let last = -1;
  for (;;) {
    const printed = await pc.printed();
    if (printed.length >= expectedManual.length && printed.length === last) return printed;
    if (Date.now() > until) return printed;
    last = printed.length;
    await sleep(500);
  }
}

const visible = (bytes) => String.fromCharCode(...bytes)
  .replace(/\r/g, "<CR>").replace(/\n/g, "<LF>\n").replace(/\f/g, "<FF>");

function barColumns(screen) {
  const row = screen.attrs[13];
  return { retry: row.slice(29, 38).map(background), cancel: row.slice(39, 48).map(background) };
}

test("a ready printer receives the manual byte for byte and the menu comes back",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, { files: { "KARDOLEN.EXE": exe() }, autoexec: "KARDOLEN" });
    await chooseItemFour(pc);
    await pc.waitForScreen(menuIsBack);
    const printed = await printedWhenSettled(pc);
    assert.equal(visible(printed), visible(expectedManual));
    assert.deepEqual([...printed], [...expectedManual]);
  });

test("with no printer device the dialog shows, its bar moves, and Cancel returns to the menu",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, { files: { "KARDOLEN.EXE": exe() }, autoexec: "KARDOLEN", printer: false });
    await chooseItemFour(pc);
    let s = await pc.waitForText("PRINTER ERROR!");
    assert.equal(s.row(6).slice(32, 46), "PRINTER ERROR!");
    assert.equal(s.row(8).slice(26, 52), "Please Check The Following");
    assert.equal(s.row(10).slice(28, 50), "1. Printer Switched On");
    assert.equal(s.row(11).slice(28, 46), "2. Printer On Line");
    assert.equal(s.row(12).slice(28, 48), "3. Printer Has Paper");
    assert.equal(s.row(14).slice(31, 47), "Retry     Cancel");
    assert.deepEqual(barColumns(s), { retry: Array(9).fill(BLACK), cancel: Array(9).fill(RED) });

    await pc.press("Left");
    s = await pc.waitForScreen((x) => background(x.attrs[13][39]) === BLACK, { timeoutMs: 5000 });
    assert.deepEqual(barColumns(s), { retry: Array(9).fill(RED), cancel: Array(9).fill(BLACK) });
    await pc.press("Right");
    s = await pc.waitForScreen((x) => background(x.attrs[13][29]) === BLACK, { timeoutMs: 5000 });
    assert.deepEqual(barColumns(s), { retry: Array(9).fill(BLACK), cancel: Array(9).fill(RED) });

    await pc.press("Right", "Enter");
    await pc.waitForScreen(menuIsBack);
    assert.equal((await pc.printed()).length, 0);
  });
