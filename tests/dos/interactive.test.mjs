// KARDOLEN without parameters in the emulated PC: the operating instructions, the terms of
// use, the title screen and the main menu, the ways out, the on-screen clock and the
// Windows guard. The key script of the first test is the one the simulated PC runs in
// tests/host/main_menu_test.cpp, and both must show the screens kept in tests/screens/.
import assert from "node:assert/strict";

import { boot, exe, launcher, needExe, recordExitCode, setClock, test } from "./harness.mjs";
import { expectScreen, framedScreen } from "./screens.mjs";

// The simulated PC's day, so that both title bars show "15th Jun 1998".
const SIM_DATE = "06/15/1998";

function interactiveRun(extraFiles = {}) {
  return {
    files: { "KARDOLEN.EXE": exe(), ...extraFiles },
    autoexec: ["@echo off", ...setClock({ date: SIM_DATE }), ...recordExitCode("KARDOLEN")],
  };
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
    assert.ok(!end.text.includes("ENTER To Select"), `the exit clears the screen:\n${framedScreen(end)}`);
  });

test("the bar moves with the cursor keys and with H and P, and wraps at both ends",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, interactiveRun());
    await pc.reachMenu();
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
    // Any key leaves the instructions; Page Up from the first page goes to the last.
    await pc.waitForText("Press any key to continue");
    await pc.press("Space");
    await pc.waitForText("Page 1 of 4");
    await pc.press("PgUp");
    await pc.waitForText("Do Not Accept");
    await pc.press("Left", "Enter");
    assert.equal(await pc.exitCode(), 0);
    const s = await pc.screen();
    assert.ok(!s.text.includes("CUSTOMER SOFTWARE LICENCE"), `the screen is cleared:\n${framedScreen(s)}`);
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
    // It keeps running over the terms of use and the menu.
    await pc.reachMenu();
    await pc.waitForScreen((s) => /^\d\d:\d\d:\d\d$/.test(shown(s)) && s.text.includes("ENTER To Select"),
      { what: "the clock over the menu" });
    await pc.press("Up", "Enter");
    assert.equal(await pc.exitCode(), 0);
  });

// The program started with exactly these variables besides ComSpec.
function launchedWith(env) {
  return {
    files: { "KARDOLEN.EXE": exe(), "LAUNCH.COM": launcher({ env: { COMSPEC: "Z:\\COMMAND.COM", ...env } }) },
    autoexec: ["@echo off", ...recordExitCode("LAUNCH")],
  };
}

test("the guard refuses to run when the environment holds Windows' windir",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, launchedWith({ windir: "C:\\WINDOWS" }));
    assert.equal(await pc.exitCode(), 0);
    const s = await pc.waitForText("Cannot Run This Program In Windows!");
    assert.equal(s.row(2).slice(1, 36), "Cannot Run This Program In Windows!");
    assert.equal(s.row(4).slice(1, 51), "Please Shut Down Windows Completely And Try Again.");
    assert.ok(!s.text.includes("Operating Instructions"));
  });

test("the guard lets the program run with DOS 7's winbootdir alone",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, launchedWith({ winbootdir: "C:\\WINDOWS" }));
    await pc.waitForText("Kardolen Operating Instructions");
    await pc.press("Esc");
    assert.equal(await pc.exitCode(), 0);
  });
