// KARDOLEN without parameters in the emulated PC: the operating instructions, the terms of
// use, the title screen and the main menu, the ways out, the on-screen clock and the
// Windows guard. The key script of the first test is the one the simulated PC runs in
// tests/host/main_menu_test.cpp, and both must show the screens kept in tests/screens/.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { boot, exe, launcher, needExe, recordExitCode, setClock, test } from "./harness.mjs";

const screensDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../screens");

// The simulated PC's day, so that both title bars show "15th Jun 1998".
const SIM_DATE = "06/15/1998";
const CLOCK = { row: 1, from: 72, to: 79 };

function interactiveRun(extraFiles = {}) {
  return {
    files: { "KARDOLEN.EXE": exe(), ...extraFiles },
    autoexec: ["@echo off", ...setClock({ date: SIM_DATE }), ...recordExitCode("KARDOLEN")],
  };
}

// An expected screen: 25 rows of text, then (optionally) the attributes by legend.
function readExpected(name) {
  const lines = readFileSync(path.join(screensDir, `${name}.txt`), "utf8").split(/\r?\n/);
  const rows = lines.slice(0, 25).map((l) => [...l.padEnd(80)].slice(0, 80).join(""));
  const marks = lines.indexOf("--attributes--");
  if (marks < 0) return { rows, attrs: null };
  const legend = new Map(lines.slice(lines.indexOf("--legend--") + 1).filter((l) => l.length > 2)
    .map((l) => [l[0], parseInt(l.slice(2), 16)]));
  const attrs = lines.slice(marks + 1, marks + 26).map((l) => [...l].map((c) => legend.get(c)));
  return { rows, attrs };
}

// The cells in which the screen differs from the expected one. Left out: the clock, and
// cells whose picture is no glyph of the font (the notice's symbol, loaded by the
// program). The emulated display shows bit 7 as blink, so a background is compared in
// its low three bits, and a blank cell only by its background.
function differences(screen, expected) {
  const skip = new Set(screen.guesses.map(([x, y]) => `${x},${y}`));
  for (let x = CLOCK.from; x <= CLOCK.to; x++) skip.add(`${x},${CLOCK.row}`);
  const wrong = [];
  for (let y = 1; y <= 25; y++) {
    const want = [...expected.rows[y - 1]];
    const got = [...screen.rows[y - 1]];
    for (let x = 1; x <= 80; x++) {
      if (skip.has(`${x},${y}`)) continue;
      if (want[x - 1] !== got[x - 1]) {
        wrong.push(`(${x}, ${y}) shows "${got[x - 1]}", not "${want[x - 1]}"`);
        continue;
      }
      const attribute = expected.attrs?.[y - 1]?.[x - 1];
      if (attribute === undefined) continue;
      const fg = attribute & 15, bg = (attribute >> 4) & 7;
      const cell = screen.cell(x, y);
      const blank = got[x - 1] === " ";
      if (cell.bg !== bg || (!blank && cell.fg !== fg)) {
        wrong.push(`(${x}, ${y}) in ${cell.fg} on ${cell.bg}, not ${fg} on ${bg}`);
      }
    }
  }
  return wrong;
}

function framed(screen) {
  return screen.rows.map((r, i) => `${String(i + 1).padStart(2)}|${r}|`).join("\n");
}

async function expectScreen(pc, name, { timeoutMs = 15000 } = {}) {
  const expected = readExpected(name);
  let wrong = [];
  const screen = await pc.waitForScreen((s) => (wrong = differences(s, expected)).length === 0,
    { timeoutMs, what: `the screen of tests/screens/${name}.txt` }).catch(async () => pc.screen());
  wrong = differences(screen, expected);
  assert.deepEqual(wrong.slice(0, 20), [],
    `the screen differs from tests/screens/${name}.txt; it shows:\n${framed(screen)}`);
  return screen;
}

test("the key script from start-up to the menu and back shows the simulated PC's screens",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, interactiveRun());
    await expectScreen(pc, "interactive_instructions");
    await pc.press("Enter");
    await expectScreen(pc, "interactive_terms_page1");
    await pc.press("PgDn", "PgDn", "PgDn");
    await expectScreen(pc, "interactive_terms_page4");
    await pc.press("Right");
    await expectScreen(pc, "interactive_terms_do_not_accept");
    await pc.press("Left", "Enter");
    await expectScreen(pc, "interactive_menu");
    await pc.press("Up");
    await expectScreen(pc, "interactive_menu_item5");
    await pc.press("Up", "Up");
    await expectScreen(pc, "interactive_menu_item3");
    await pc.press("Up", "Up", "Enter", "PgUp");
    await expectScreen(pc, "interactive_read_about_page5");
    await pc.press("PgDn");
    await expectScreen(pc, "interactive_read_about_page1");
    await pc.press("Esc");
    await expectScreen(pc, "interactive_menu_again");
    await pc.press("Up", "Enter");
    assert.equal(await pc.exitCode(), 0);
    const end = await pc.screen();
    assert.ok(!end.text.includes("ENTER To Select"), `the exit clears the screen:\n${framed(end)}`);
  });

test("the bar moves with the cursor keys and with H and P, and wraps at both ends",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, interactiveRun());
    await pc.waitForText("Press any key to continue");
    await pc.press("Space");
    await pc.waitForText("CUSTOMER SOFTWARE LICENCE");
    await pc.press("PgUp");
    await pc.waitForText("Do Not Accept");
    await pc.press("Enter");
    await pc.waitForText("ENTER To Select");
    const barOn = (s, row) => [45, 60, 76].every((x) => s.cell(x, row).bg === 0);
    await pc.press("Down", "Down", "Down", "Down", "Down");
    let s = await pc.waitForScreen((s) => barOn(s, 5) && s.row(4).includes("Read About The Program"),
      { what: "the bar back on item 1 after five Downs" });
    assert.equal(s.cell(45, 13).bg, 2, "item 5's row is black on green again");
    await pc.type("P");
    s = await pc.waitForScreen((s) => barOn(s, 7), { what: "P moving the bar to item 2" });
    assert.match(s.row(4), /Detect For Year 2000 Problems/);
    await pc.type("HH");
    s = await pc.waitForScreen((s) => barOn(s, 13), { what: "H twice wrapping to item 5" });
    assert.match(s.row(4), /Exit From The Program/);
    assert.equal(s.cell(45, 5).bg, 2);
    await pc.press("Esc", "Left", "Right");
    await pc.press("Enter");
    assert.equal(await pc.exitCode(), 0);
  });

test("Esc at the operating instructions ends the run with the abort message and exit code 0",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, interactiveRun());
    await pc.waitForText("Press any key to continue or <ESC> to abort");
    await pc.press("Esc");
    assert.equal(await pc.exitCode(), 0);
    const s = await pc.waitForText("Kardolen program aborted");
    assert.equal(s.row(2).slice(1, 60), "Kardolen program aborted - Type KARDOLEN <Return> To Re-Run");
    assert.equal(s.cell(2, 2).attr, 0x07);
    assert.equal(s.row(1).trim(), "", "the clock has stopped drawing");
  });

test("Do Not Accept ends the run with the screen cleared and exit code 0",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, interactiveRun());
    await pc.waitForText("Press any key to continue");
    await pc.press("Enter");
    await pc.waitForText("Page 1 of 4");
    await pc.press("PgUp");
    await pc.waitForText("Do Not Accept");
    await pc.press("Left", "Enter");
    assert.equal(await pc.exitCode(), 0);
    const s = await pc.screen();
    assert.ok(!s.text.includes("CUSTOMER SOFTWARE LICENCE"), `the screen is cleared:\n${framed(s)}`);
    assert.equal(s.row(1).slice(71, 79).trim(), "", "the clock has stopped drawing");
  });

test("the clock runs in row 1, columns 72-79, in black on light grey",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, interactiveRun());
    await pc.waitForText("Press any key to continue");
    const shown = (s) => s.row(1).slice(71, 79);
    const first = await pc.waitForScreen((s) => /^\d\d:\d\d:\d\d$/.test(shown(s)),
      { what: "hh:mm:ss in row 1, columns 72-79" });
    for (let x = 72; x <= 79; x++) assert.equal(first.cell(x, 1).attr, 0x70, `column ${x}`);
    assert.equal(first.row(1)[70], " ");
    assert.equal(first.row(1)[79], " ");
    const later = await pc.waitForScreen((s) => /^\d\d:\d\d:\d\d$/.test(shown(s)) && shown(s) !== shown(first),
      { what: "the clock moving on" });
    assert.notEqual(shown(later), shown(first));
    // It keeps running over the title screen and the menu.
    await pc.press("Enter", "PgUp");
    await pc.waitForText("Do Not Accept");
    await pc.press("Enter");
    await pc.waitForScreen((s) => /^\d\d:\d\d:\d\d$/.test(shown(s)) && s.text.includes("ENTER To Select"),
      { what: "the clock over the menu" });
    await pc.press("Up", "Enter");
    assert.equal(await pc.exitCode(), 0);
  });

test("the guard refuses to run when the environment holds Windows' windir",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, {
      files: {
        "KARDOLEN.EXE": exe(),
        "LAUNCH.COM": launcher({ env: { COMSPEC: "Z:\\COMMAND.COM", windir: "C:\\WINDOWS" } }),
      },
      autoexec: ["@echo off", ...recordExitCode("LAUNCH")],
    });
    assert.equal(await pc.exitCode(), 0);
    const s = await pc.waitForText("Cannot Run This Program In Windows!");
    assert.equal(s.row(2).slice(1, 36), "Cannot Run This Program In Windows!");
    assert.equal(s.row(4).slice(1, 51), "Please Shut Down Windows Completely And Try Again.");
    assert.ok(!s.text.includes("Operating Instructions"));
  });

test("the guard lets the program run with DOS 7's winbootdir alone",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, {
      files: {
        "KARDOLEN.EXE": exe(),
        "LAUNCH.COM": launcher({ env: { COMSPEC: "Z:\\COMMAND.COM", winbootdir: "C:\\WINDOWS" } }),
      },
      autoexec: ["@echo off", ...recordExitCode("LAUNCH")],
    });
    await pc.waitForText("Kardolen Operating Instructions");
    await pc.press("Esc");
    assert.equal(await pc.exitCode(), 0);
  });
