// Ctrl-Break in the emulated PC, at the main menu, in the terms of use and at the boot-time
// date proposal: the program ends with exit code 255 and shows "^C" once, the timer vector
// 1Ch is what it was before the program ran, the break does not fall on the next program,
// the DOS console goes on working, and the date proposal leaves the date alone.
import assert from "node:assert/strict";

import { JUNE_1999, encodeDateStamp } from "./fixture.mjs";
import { boot, exe, fixtureProgram, needExe, recordExitCode, setClock, test } from "./harness.mjs";

// The vector before the program, the program with its exit code, the next program, the
// vector after, and a line the console prints once the program is gone.
function breakableRun(command) {
  return ["@echo off", "VEC1C", "copy VEC.BIN BEFORE.VEC > nul", ...recordExitCode(command),
    "NEXTPROG", "VEC1C", "date /t > AFTER.TXT", "echo the console after the break"];
}

// DOSBox-X gives Ctrl-Break for Ctrl + Pause, pressed once its screen is complete.
async function pressBreak(pc) {
  await pc.press("Ctrl+Pause");
}

async function expectBrokenOff(t, pc) {
  await pressBreak(pc);
  assert.equal(await pc.exitCode(), 255);
  const screen = await pc.waitForText("the console after the break");
  // "^C" once, and what DOS prints next on a line of its own.
  assert.equal(screen.text.split("^C").length - 1, 1, `"^C" once:\n${screen.text}`);
  assert.ok(screen.rows.some((r) => r.startsWith("the console after the break")), screen.text);
  const before = await pc.readFile("BEFORE.VEC");
  const after = await pc.readFile("VEC.BIN");
  assert.deepEqual([...after], [...before], "the timer vector is back as it was");
  assert.notEqual(await pc.readText("NEXT.TXT"), null, "the break fell on the next program too");
}

const toMenuFiles = () => ({
  "KARDOLEN.EXE": exe(),
  "VEC1C.COM": fixtureProgram("vector_1c.s"),        // the vector of 1Ch to C:\VEC.BIN
  "NEXTPROG.COM": fixtureProgram("next_program.s"),  // C:\NEXT.TXT, unless a break ends it
});

test("Ctrl-Break at the main menu ends the program with 255 and gives the timer back",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, { files: toMenuFiles(), autoexec: breakableRun("KARDOLEN") });
    await pc.reachMenu();
    await expectBrokenOff(t, pc);
  });

test("Ctrl-Break in the terms of use ends the program with 255 and gives the timer back",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, { files: toMenuFiles(), autoexec: breakableRun("KARDOLEN") });
    await pc.waitForText("Press any key to continue or <ESC> to abort", { timeoutMs: 30000 });
    await pc.press("Enter");
    await pc.waitForText("Use PgDn For More");
    await expectBrokenOff(t, pc);
  });

test("Ctrl-Break at the date proposal ends the check with 255 and leaves the date",
  { skip: needExe() }, async (t) => {
    // Ahead of the clock's 15 March 1999.
    const stamp = encodeDateStamp(JUNE_1999);
    const pc = await boot(t, {
      files: { ...toMenuFiles(), "DATETIME.Y2K": stamp },
      autoexec: ["@echo off", ...setClock({ date: "03/15/1999" }), ...breakableRun("KARDOLEN DateChk").slice(1)],
    });
    await pc.waitForText("I think the date may be");
    await pc.press("Up");
    await pc.waitForText("21:06:1999");
    await expectBrokenOff(t, pc);
    assert.equal((await pc.readText("AFTER.TXT")).trim(), "03/15/1999", "the date is set only on Enter");
  });
