// Standard input redirected in the emulated PC (KARDOLEN < NUL): the interactive modes end
// at once with one line, and the boot-time check still reads the keyboard at its proposal.
import assert from "node:assert/strict";

import { JUNE_1999, decodeDateStamp, encodeDateStamp } from "./fixture.mjs";
import { boot, exe, needExe, recordExitCode, test } from "./harness.mjs";

const REFUSAL = "Cannot Run This Program With Redirected Input.";

const MODES = [
  { what: "the main menu", command: "KARDOLEN < NUL" },
  { what: "Recover", command: "KARDOLEN Recover < NUL" },
];

for (const c of MODES) {
  test(`${c.what} with its input from NUL ends at once with one line`, { skip: needExe() }, async (t) => {
    const pc = await boot(t, {
      files: { "KARDOLEN.EXE": exe() },
      autoexec: ["@echo off", ...recordExitCode(c.command), "echo the console after the refusal"],
    });
    assert.equal(await pc.exitCode(), 0);
    const screen = await pc.waitForText("the console after the refusal");
    const at = screen.rows.findIndex((r) => r.startsWith(REFUSAL));
    assert.ok(at >= 0, `the refusal:\n${screen.text}`);
    assert.ok(screen.rows[at + 1].startsWith("the console after the refusal"),
      `the next line on a line of its own:\n${screen.text}`);
    assert.deepEqual((await pc.files()).sort(), ["AUTOEXEC.BAT", "EXITCODE.TXT", "KARDOLEN.EXE"]);
  });
}

// The boot-time check from NUL on a clock behind the record, at its proposal.
async function proposalFromNul(t) {
  const pc = await boot(t, {
    files: { "KARDOLEN.EXE": exe(), "DATETIME.Y2K": encodeDateStamp(JUNE_1999) },
    autoexec: ["@echo off", "date 03/15/1999", ...recordExitCode("KARDOLEN DateChk < NUL")],
  });
  await pc.waitForText("20:06:1999");
  return pc;
}

test("DateChk with its input from NUL proposes the recorded date and reads the keys",
  { skip: needExe() }, async (t) => {
    const pc = await proposalFromNul(t);
    await pc.press("Up");
    await pc.waitForText("21:06:1999");
    await pc.press("Enter");
    assert.equal(await pc.exitCode(), 0);
    const stamp = decodeDateStamp(await pc.readFile("DATETIME.Y2K"));
    assert.deepEqual([stamp.day, stamp.month, stamp.year], [21, 6, 1999]);
  });

test("Ctrl-Break at DateChk's proposal with its input from NUL ends with 255",
  { skip: needExe() }, async (t) => {
    const pc = await proposalFromNul(t);
    await pc.press("Ctrl+Pause");  // DOSBox-X gives Ctrl-Break for Ctrl + Pause
    assert.equal(await pc.exitCode(), 255);
  });
