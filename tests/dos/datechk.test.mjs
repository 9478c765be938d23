// KARDOLEN DateChk in the emulated PC: the boot-time date check records today when the
// clock has not gone back, proposes the recorded date when it has, and stops with the
// read error's exit code on a store it cannot read.
import assert from "node:assert/strict";

import { JUNE_1999, decodeDateStamp, encodeDateStamp, waitUntil } from "./fixture.mjs";
import { boot, exe, needExe, recordExitCode, setClock, test } from "./harness.mjs";
import { expectScreen } from "./screens.mjs";

// The clock is set by the suite's clock program (MM/DD/YYYY) before the check runs, and
// DOS's date is written to a file before and after.
function checkAtBoot(date) {
  return ["@echo off", ...setClock({ date }), "date /t > BEFORE.TXT", ...recordExitCode("KARDOLEN DateChk"),
    "date /t > AFTER.TXT"];
}

// The date DOSCLOCK wrote to the file, once it is there.
async function dosDate(pc, file) {
  await waitUntil(`the date in ${file}`, async () => ((await pc.readText(file)) ?? "").trim() !== "",
    { timeoutMs: 10000 });
  return (await pc.readText(file)).trim();
}

test("with no date store the check creates one holding today and asks nothing",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, { files: { "KARDOLEN.EXE": exe() }, autoexec: checkAtBoot("03/15/1999") });
    assert.equal(await pc.exitCode(), 0);
    assert.equal(await dosDate(pc, "BEFORE.TXT"), "03/15/1999");
    const store = await pc.readFile("DATETIME.Y2K");
    assert.notEqual(store, null, `no store; files: ${await pc.files()}`);
    // 15 March 1999, the time of the empty store (00:00:00), day number 8813.
    assert.deepEqual(decodeDateStamp(store),
      { day: 15, month: 3, year: 1999, hour: 0, minute: 0, second: 0, dayNumber: 8813 });
  });

test("a clock behind the recorded date gets the recorded date proposed, and the keys move it",
  { skip: needExe() }, async (t) => {
    const recorded = encodeDateStamp(JUNE_1999);
    const pc = await boot(t, {
      files: { "KARDOLEN.EXE": exe(), "DATETIME.Y2K": recorded },
      autoexec: checkAtBoot("03/15/1999"),
    });
    await expectScreen(pc, "datechk_proposal");

    // Day up, then the month up twice; Left from the day goes to the year.
    await pc.press("Up");
    await pc.waitForText("21:06:1999");
    await pc.press("Right", "Up", "Up");
    await pc.waitForText("21:08:1999");
    await pc.press("Left", "Left", "Up", "Down");  // day, year: 2000 and back to 1999
    await pc.waitForScreen((s) => s.row(10).includes("21:08:1999") && s.row(11)[49] === "↑",
      { what: "21:08:1999 with the marker under the year" });
    await pc.press("Enter");

    assert.equal(await pc.exitCode(), 0);
    assert.equal(await dosDate(pc, "AFTER.TXT"), "08/21/1999", "the DOS date after Enter");
    const stamp = decodeDateStamp(await pc.readFile("DATETIME.Y2K"));
    // The date the clock took, its day number, and the time recorded before.
    assert.deepEqual(stamp, { day: 21, month: 8, year: 1999, hour: 8, minute: 45, second: 30,
      dayNumber: 8972 });
  });

test("a store whose length is not a whole number of records ends the check with a read error",
  { skip: needExe() }, async (t) => {
    const broken = new Uint8Array(20).fill(1);
    const pc = await boot(t, {
      files: { "KARDOLEN.EXE": exe(), "DATETIME.Y2K": broken },
      autoexec: checkAtBoot("03/15/1999"),
    });
    assert.equal(await pc.exitCode(), 100);
    assert.deepEqual([...(await pc.readFile("DATETIME.Y2K"))], [...broken], "the store is kept");
  });

test("a proposed date that DOS refuses leaves the clock and records the clock's date",
  { skip: needExe() }, async (t) => {
    const recorded = encodeDateStamp({ day: 31, month: 3, year: 2000, hour: 6, minute: 7, second: 8,
      dayNumber: 9194 });
    const pc = await boot(t, {
      files: { "KARDOLEN.EXE": exe(), "DATETIME.Y2K": recorded },
      autoexec: checkAtBoot("01/15/2000"),
    });
    await pc.waitForText("31:03:2000");
    await pc.press("Right", "Up");  // 31:04:2000, a day April does not have
    await pc.waitForText("31:04:2000");
    await pc.press("Enter");

    assert.equal(await pc.exitCode(), 0);
    assert.equal(await dosDate(pc, "AFTER.TXT"), "01/15/2000");
    assert.deepEqual(decodeDateStamp(await pc.readFile("DATETIME.Y2K")),
      { day: 15, month: 1, year: 2000, hour: 6, minute: 7, second: 8, dayNumber: 9119 });
  });
