// What the emulated-PC tests share besides the machine itself (harness.mjs) and the
// expected screens (screens.mjs): byte and text helpers, the date store's record, and the
// user's own boot files with the ones the program writes in their place.
//
//   import { USER_AUTOEXEC, bytes, encodeDateStamp } from "./fixture.mjs";
//   files: { "AUTOEXEC.BAT": USER_AUTOEXEC, "DATETIME.Y2K": encodeDateStamp(JUNE_1999) }

import assert from "node:assert/strict";

// ---------------------------------------------------------------- bytes and text
// The lines, each ended by CR LF.
export const crlf = (lines) => lines.map((l) => l + "\r\n").join("");
// The text's characters as bytes, one each (the samples are plain ASCII).
export const bytes = (text) => new Uint8Array([...text].map((c) => c.charCodeAt(0)));
// The bytes as characters, one each; null stays null (a file that is not there).
export const asText = (b) => (b === null ? null : String.fromCharCode(...b));
export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Polls check() until it holds; on a time-out the error names what did not happen.
export async function waitUntil(what, check, { timeoutMs = 30000, everyMs = 200 } = {}) {
  const until = Date.now() + timeoutMs;
  while (!(await check())) {
    if (Date.now() > until) throw new Error(`${what} did not happen within ${timeoutMs} ms`);
    await sleep(everyMs);
  }
}

// ---------------------------------------------------------------- the date store
// One record of DATETIME.Y2K, 16 bytes: Day, Month, Year, Hour, Minute, Second (unsigned
// 16 bits each) and the day number (signed 32 bits), all little-endian. The program's own
// encoder is held to the same sample records (tests/host/data/date_records.txt).
export const DATE_STAMP_SIZE = 16;

export function encodeDateStamp({ day, month, year, hour = 0, minute = 0, second = 0, dayNumber }) {
  const record = new Uint8Array(DATE_STAMP_SIZE);
  const view = new DataView(record.buffer);
  [day, month, year, hour, minute, second].forEach((v, i) => view.setUint16(2 * i, v, true));
  view.setInt32(12, dayNumber, true);
  return record;
}

export function decodeDateStamp(record) {
  if (record.length !== DATE_STAMP_SIZE) throw new Error(`a record is ${DATE_STAMP_SIZE} bytes, not ${record.length}`);
  const view = new DataView(record.buffer, record.byteOffset, record.byteLength);
  const w = (i) => view.getUint16(2 * i, true);
  return { day: w(0), month: w(1), year: w(2), hour: w(3), minute: w(4), second: w(5), dayNumber: view.getInt32(12, true) };
}

// The millennium test marks its own records by the day number, one for each step that
// writes one, below any day number the checker or the installation records.
export const TEST_STEP_DAY_NUMBERS = {
  Started: -65538,          // the test began; the clock not yet touched
  ClockMoved: -65539,       // the clock was set to the last second of 1999
  ClockBackPassed: -65540,  // the second stage put the clock back; 2000 had come
  ClockBackFailed: -65541,  // the same; it had not
  ClockBack: -65542,        // Recover put the clock back
  ClockMoving: -65543,      // at the restart warning, just before the clock is set
  ClockSetBack: -65544,     // the second stage set back a clock the test may have half set
  SecondMoving: -65545,     // 2000 had come; just before the clock is set before 29 Feb 2000
  SecondMoved: -65546,      // the clock was set to the last second of 28 February 2000
  SecondBackFailed: -65547, // the second stage put the clock back; 29 Feb 2000 had not come
  SecondNotMade: -65548,    // broken off before the second restart; the clock put back
};

// A record ahead of a clock at 15 March 1999: 20 June 1999, 08:45:30, day number 8,910.
export const JUNE_1999 = { day: 20, month: 6, year: 1999, hour: 8, minute: 45, second: 30, dayNumber: 8910 };

// ---------------------------------------------------------------- boot files
// The user's own. AUTOEXEC.BAT logs every boot that runs it to BOOTLOG.TXT and starts the
// program only while RUNKARD.TXT is there (DOSBox-X's shell fails on a program run from
// an "if" line, hence the jump). The MSDOS.SYS is over 1,024 bytes, as DOS 7 wants it, so
// the program copies it in several blocks.
export const USER_AUTOEXEC = crlf(["@echo off", "echo user>>BOOTLOG.TXT", "if not exist RUNKARD.TXT goto end",
  "KARDOLEN", ":end"]);
export const USER_CONFIG = crlf(["FILES=40", "BUFFERS=30", "DEVICE=C:\\DOS\\HIMEM.SYS"]);
export const USER_MSDOS = crlf(["[Paths]", "WinDir=C:\\WIN95", "[Options]", "BootGUI=1", ";" + "y".repeat(1100)]);

// What the millennium test puts in their place for the restart.
export const TEST_AUTOEXEC = crlf(["@Echo Off", "Cls", "Kardolen Stage_2"]);

// While the test waits at a restart warning: the next boot runs `bootLines` (a date set, for
// a clock that one restart carries wrongly) and hands over to STAGE.BAT for good, which puts
// the test's replacement back in AUTOEXEC.BAT's place (the second stage knows the test in
// progress by its AUTOEXEC.BAT, byte for byte) and starts the second stage.
export async function stageAtNextBoot(pc, bootLines) {
  await pc.writeFile("TESTAUTO.TXT", bytes(TEST_AUTOEXEC));
  await pc.writeFile("STAGE.BAT", ["@echo off", "copy TESTAUTO.TXT AUTOEXEC.BAT > nul", "Kardolen Stage_2"].join("\n"));
  await pc.writeFile("AUTOEXEC.BAT", ["@Echo Off", ...bootLines, "STAGE"].join("\n"));
}
export const TEST_CONFIG = crlf(["Files=30", "Buffers=20"]);
export const TEST_MSDOS_SIZE = 1661;
// A short stand-in for the test's MSDOS.SYS, where only its being there matters.
export const SHORT_TEST_MSDOS = crlf(["[Options]", "BootGUI=0"]);

// The lines the installation puts at the top of AUTOEXEC.BAT.
export const CHECKER_LINES = [
  "@Echo Off",
  "Rem AutoExec Entry For Year 2000 Date Correction Software",
  "Kardolen DateChk",
  "Rem Must NOT Be Removed From The Beginning Of This AutoExec File",
];
export const CHECKER_PREFIX = crlf(CHECKER_LINES);

// ---------------------------------------------------------------- the main menu
// The items' headings: Down moves the bar onto the next item, whose heading then shows
// twice (the item and its description beside it).
export const MENU_DETECT = "Detect For Year 2000 Problems";
export const MENU_INSTALL = "Install The Date Checker";
export const menuDown = (pc, heading, options) =>
  pc.pressFor("Down", new RegExp(`${heading}[\\s\\S]*${heading}`), options);

// ---------------------------------------------------------------- the whole disk
// Every file on C: with its bytes and, on a FAT disk image, its attributes (a folder C:
// keeps none), for comparing the disk before and after.
export async function diskState(pc) {
  const state = {};
  for (const name of (await pc.files()).sort()) {
    const b = await pc.readFile(name);
    state[name] = {
      attributes: pc.disk === "fat" ? await pc.attributes(name) : null,
      bytes: b === null ? null : [...b],
    };
  }
  return state;
}

// The same files with the same bytes and attributes, but for the names in `except`.
export function assertSameDisk(after, before, except = []) {
  const keep = (s) => Object.fromEntries(Object.entries(s).filter(([n]) => !except.includes(n)));
  assert.deepEqual(Object.keys(keep(after)), Object.keys(keep(before)), "the same files");
  for (const name of Object.keys(keep(before))) {
    assert.equal(after[name].attributes, before[name].attributes, `${name}'s attributes`);
    assert.deepEqual(after[name].bytes, before[name].bytes, `${name}'s bytes`);
  }
}
