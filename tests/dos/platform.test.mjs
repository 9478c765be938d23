// The DOS services KARDOLEN.EXE takes from the machine, seen from outside in the emulated
// PC through Recover mode, which uses most of them in a few seconds: the command
// interpreter named by ComSpec and the tails run through it, the DOS version, and the
// date and time it sets from the date store.
import assert from "node:assert/strict";

import {
  SHORT_TEST_MSDOS, TEST_CONFIG, TEST_STEP_DAY_NUMBERS, USER_AUTOEXEC, USER_CONFIG, USER_MSDOS, encodeDateStamp,
} from "./fixture.mjs";
import { boot, clockReader, exe, needExe, recordExitCode, setClock, tailRecorder, test } from "./harness.mjs";

const skip = needExe();

// The millennium test's record of the restart warning, written just before it sets the
// clock: the only one Recover sets the clock back from.
function restartWarningRecord({ day, month, year, hour, minute, second }) {
  return encodeDateStamp({ day, month, year, hour, minute, second, dayNumber: TEST_STEP_DAY_NUMBERS.ClockMoved });
}

const BACKUPS = { "AUTOEXEC.Y2K": USER_AUTOEXEC, "CONFIG.Y2K": USER_CONFIG };
// Recover puts each backup back by renaming it itself: no tail reaches the interpreter.
function assertNoRecoverTails(tails) {
  assert.deepEqual(tails, [], `tails run: ${JSON.stringify(tails)}`);
}

// The batch that runs Recover stands as AUTOEXEC.BAT, which is not the test's: Recover keeps
// it (and under DOS 7 a short MSDOS.SYS of the user's) as .NEW, names it and waits for a key.
async function passTheKeptFiles(pc, names) {
  const kept = await pc.waitForText("Your Newer Boot Files Are Kept As:", { timeoutMs: 30000 });
  for (const name of names) assert.match(kept.text, new RegExp(name.replace(".", "\\.")), kept.text);
  await pc.press("Space");
}

// The batch that runs the program: AUTOEXEC.BAT hands over to it for good, because the
// program may copy a new AUTOEXEC.BAT over the one DOS is reading.
function runFromBatch(lines) {
  return { autoexec: ["@echo off", "RUN.BAT"], run: ["@echo off", ...lines] };
}

// Recover run with a recording interpreter in ComSpec, which lists every tail it is given.
const TAIL_CASES = [
  { name: "Recover gives the interpreter that ComSpec names no command (DOS 5)", dos: "5.0",
    backups: BACKUPS, kept: ["AUTOEXEC.NEW"] },
  { name: "under DOS 7.10 MSDOS.SYS comes back without a command too", dos: "7.10",
    backups: { ...BACKUPS, "MSDOS.Y2K": USER_MSDOS, "MSDOS.SYS": SHORT_TEST_MSDOS },
    kept: ["MSDOS.NEW", "AUTOEXEC.NEW"] },
  { name: "under DOS 7.10 without an MSDOS.SYS backup the other two still come back", dos: "7.10",
    backups: BACKUPS, kept: ["AUTOEXEC.NEW"] },
];

for (const c of TAIL_CASES) {
  test(c.name, { skip }, async (t) => {
    const { autoexec, run } = runFromBatch([
      "set COMSPEC=C:\\TAILREC.COM",
      ...recordExitCode("KARDOLEN Recover"),
      "set COMSPEC=Z:\\COMMAND.COM",
    ]);
    const pc = await boot(t, {
      dos: c.dos,
      files: { "KARDOLEN.EXE": exe(), "TAILREC.COM": tailRecorder(), "RUN.BAT": run, ...c.backups },
      autoexec,
    });
    await passTheKeptFiles(pc, c.kept);
    assert.equal(await pc.exitCode(), 0);
    assertNoRecoverTails(await pc.tails());
  });
}

test("with DOS's own interpreter the backups come back and the clock gets the stored date and time", { skip }, async (t) => {
  const { autoexec, run } = runFromBatch([
    ...setClock({ date: "07/24/1998" }),
    ...recordExitCode("KARDOLEN Recover"),
    "CLOCK.COM",
    "echo done> DONE.TXT",
  ]);
  const pc = await boot(t, {
    dos: "5.0",
    files: {
      "KARDOLEN.EXE": exe(), "RUN.BAT": run, "CLOCK.COM": clockReader(), ...BACKUPS,
      "DATETIME.Y2K": restartWarningRecord({ day: 15, month: 3, year: 1999, hour: 10, minute: 20, second: 30 }),
      "CONFIG.SYS": TEST_CONFIG,
    },
    autoexec,
  });
  await passTheKeptFiles(pc, ["AUTOEXEC.NEW"]);
  assert.equal(await pc.exitCode(), 0);
  await pc.waitForFile("DONE.TXT");
  assert.equal(await pc.readText("AUTOEXEC.BAT"), USER_AUTOEXEC);
  assert.equal(await pc.readText("CONFIG.SYS"), USER_CONFIG);
  assert.equal(await pc.readFile("AUTOEXEC.Y2K"), null);
  assert.equal(await pc.readFile("CONFIG.Y2K"), null);
  assert.notEqual(await pc.readFile("DATETIME.Y2K"), null, "the date store is kept");
  const clock = await pc.readClock();
  assert.deepEqual([clock.year, clock.month, clock.day], [1999, 3, 15]);
  // The stored time plus one minute, and the few seconds the batch took since; DOS keeps
  // the time in timer ticks, so it may read back a hundredth or two early.
  const seconds = clock.hour * 3600 + clock.minute * 60 + clock.second + clock.hundredths / 100 -
    (10 * 3600 + 21 * 60 + 30);
  assert.ok(seconds >= -0.2 && seconds < 30, `time after Recover: ${JSON.stringify(clock)}`);
});
