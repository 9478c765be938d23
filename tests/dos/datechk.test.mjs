// KARDOLEN DateChk in the emulated PC: the boot-time date check records today when the
// clock has not gone back, proposes the recorded date when it has, and stops with the
// read error's exit code on a store it cannot read.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { boot, exe, needExe, recordExitCode, setClock, test } from "./harness.mjs";

// The store's record: Day, Month, Year, Hour, Minute, Second (16 bits each) and the day
// number (32 bits, signed), little-endian.
function stampBytes({ day, month, year, hour = 0, minute = 0, second = 0, dayNumber }) {
  const bytes = new Uint8Array(16);
  const view = new DataView(bytes.buffer);
  [day, month, year, hour, minute, second].forEach((v, i) => view.setUint16(2 * i, v, true));
  view.setInt32(12, dayNumber, true);
  return bytes;
}

function readStamp(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const w = (i) => view.getUint16(2 * i, true);
  return { day: w(0), month: w(1), year: w(2), hour: w(3), minute: w(4), second: w(5),
    dayNumber: view.getInt32(12, true) };
}

// The expected screen the simulated PC is held to as well: 25 rows of text, then the
// attributes by legend. A blank cell shows only its background here.
function assertSameScreenAsTheSim(screen, name) {
  const file = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../screens", `${name}.txt`);
  const lines = readFileSync(file, "utf8").split(/\r?\n/);
  const rows = lines.slice(0, 25).map((l) => [...l.padEnd(80)].slice(0, 80).join(""));
  assert.deepEqual(screen.rows, rows, `the screen differs from tests/screens/${name}.txt:\n${screen.text}`);
  const marks = lines.indexOf("--attributes--");
  if (marks < 0) return;
  const legend = new Map(lines.slice(lines.indexOf("--legend--") + 1).filter((l) => l.length > 2)
    .map((l) => [l[0], parseInt(l.slice(2), 16)]));
  const wrong = [];
  for (let y = 1; y <= 25; y++) {
    const want = lines[marks + y];
    for (let x = 1; x <= 80; x++) {
      if (!legend.has(want[x - 1])) continue;
      const expected = legend.get(want[x - 1]) & 0x7f;
      const actual = screen.attrs[y - 1][x - 1];
      const visible = screen.rows[y - 1][x - 1] !== " ";
      if (visible ? actual !== expected : actual >> 4 !== expected >> 4) wrong.push(`(${x}, ${y})`);
    }
  }
  assert.deepEqual(wrong, [], `cells whose colours differ from tests/screens/${name}.txt`);
}

// The clock is set by the suite's clock program (MM/DD/YYYY) before the check runs, and
// DOS's date is written to a file before and after.
function checkAtBoot(date) {
  return ["@echo off", ...setClock({ date }), "date /t > BEFORE.TXT", ...recordExitCode("KARDOLEN DateChk"),
    "date /t > AFTER.TXT"];
}

async function dosDate(pc, file) {
  for (let i = 0; i < 50; i++) {
    const text = await pc.readText(file);
    if (text && text.trim()) return text.trim();
    await new Promise((r) => setTimeout(r, 200));
  }
  return null;
}

test("with no date store the check creates one holding today and asks nothing",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, { files: { "KARDOLEN.EXE": exe() }, autoexec: checkAtBoot("03/15/1999") });
    assert.equal(await pc.exitCode(), 0);
    assert.equal(await dosDate(pc, "BEFORE.TXT"), "03/15/1999");
    const store = await pc.readFile("DATETIME.Y2K");
    assert.notEqual(store, null, `no store; files: ${await pc.files()}`);
    // 15 March 1999, the time of the empty store (00:00:00), day number 8813.
    assert.deepEqual([...store],
      [0x0F, 0x00, 0x03, 0x00, 0xCF, 0x07, 0, 0, 0, 0, 0, 0, 0x6D, 0x22, 0x00, 0x00]);
  });

test("a clock behind the recorded date gets the recorded date proposed, and the keys move it",
  { skip: needExe() }, async (t) => {
    const recorded = stampBytes({ day: 20, month: 6, year: 1999, hour: 8, minute: 45, second: 30,
      dayNumber: 8910 });
    const pc = await boot(t, {
      files: { "KARDOLEN.EXE": exe(), "DATETIME.Y2K": recorded },
      autoexec: checkAtBoot("03/15/1999"),
    });
    const screen = await pc.waitForText("I think the date may be");
    assertSameScreenAsTheSim(screen, "datechk_proposal");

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
    const stamp = readStamp(await pc.readFile("DATETIME.Y2K"));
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
    const recorded = stampBytes({ day: 31, month: 3, year: 2000, hour: 6, minute: 7, second: 8,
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
    assert.deepEqual(readStamp(await pc.readFile("DATETIME.Y2K")),
      { day: 15, month: 1, year: 2000, hour: 6, minute: 7, second: 8, dayNumber: 9119 });
  });
