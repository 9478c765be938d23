// Power cuts on the real KARDOLEN.EXE in the emulated PC. CUTAT.COM (programs/power_cut.s)
// stops the PC at the N-th call that changes the disk or the clock; the disk image as it
// stands is then booted in a new PC, as the user's PC would boot after the power came
// back: the AUTOEXEC.BAT on the disk runs (the second stage, when the test's replacement
// stands), then KARDOLEN Recover. Every restart the program asks for is made the same way
// (CUTAT stops the PC at its flush of DOS's buffers): DOSBox-X can crash on a restart from
// a disk image, and a second restart of one machine always crashes (its IPX object is
// deleted twice).
//
// The clock model: the PC is off for OUTAGE_SECONDS; the next boot's clock is the cut
// PC's clock at the stop plus that, carried across midnight as a PC whose BIOS holds the
// century would (31 Dec 1999 23:59:59 comes back as 1 Jan 2000).
import {
  CHECKER_PREFIX, DATE_STAMP_SIZE, TEST_AUTOEXEC, TEST_CONFIG, TEST_MSDOS_SIZE, TEST_STEP_DAY_NUMBERS, USER_CONFIG, USER_MSDOS, asText, bytes, crlf,
  decodeDateStamp, encodeDateStamp,
} from "../fixture.mjs";
import { boot, clockReader, exe, fixtureProgram, setClock } from "../harness.mjs";
import { readFatDisk } from "../fat_disk.mjs";

export const OUTAGE_SECONDS = 5;
export const START = { date: "03/15/1999", time: "14:30:00" };
const START_DAY = { year: 1999, month: 3, day: 15 };
const CUT_PROGRAM = "C:\\CUTAT.COM";
const MARKER = /KARDOLEN-CUT (\d{4}) ([0-9A-F]{2}) ([abhr]) (\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d)/;

// The user's boot files: AUTOEXEC.BAT logs every boot that runs it; DOS 7's MSDOS.SYS is
// read-only, hidden and system, as DOS 7 leaves it.
export const USER_AUTOEXEC = crlf(["@echo off", "echo user>>BOOTLOG.TXT"]);
export const USER_FILES = {
  "AUTOEXEC.BAT": { bytes: bytes(USER_AUTOEXEC), attributes: 0x20 },
  "CONFIG.SYS": { bytes: bytes(USER_CONFIG), attributes: 0x20 },
  "MSDOS.SYS": { bytes: bytes(USER_MSDOS), attributes: 0x27 },
};
// The user's AUTOEXEC.BAT with the checker installed: its lines above the user's.
const INSTALLED_AUTOEXEC = bytes(CHECKER_PREFIX + USER_AUTOEXEC);
const BOOT_FILE_COPIES = { "AUTOEXEC.BAT": "AUTOEXEC.Y2K", "CONFIG.SYS": "CONFIG.Y2K", "MSDOS.SYS": "MSDOS.Y2K" };
// Files that belong on the disk whatever the cut: the program, the tests' own programs,
// the user's boot log and the date store.
const EXPECTED_OTHERS = ["KARDOLEN.EXE", "CUTAT.COM", "NOWAIT.COM", "FLUSH.COM", "CLOCK.COM", "CLOCK.BIN", "DOSCLOCK.COM", "SETCLOCK.COM",
  "DOSCLS.COM", "BOOTLOG.TXT", "DATETIME.Y2K"];

export function parseMarker(screen) {
  const m = MARKER.exec(screen.row(25));
  if (!m) return null;
  const calls = (screen.row(23) + screen.row(24)).trim().match(/[0-9A-F]{2}/g) ?? [];
  return {
    count: Number(m[1]), call: m[2], mode: m[3],
    clock: { year: +m[4], month: +m[5], day: +m[6], hour: +m[7], minute: +m[8], second: +m[9] },
    calls: calls.slice(0, Number(m[1])),
  };
}

// The clock after the outage, as "MM/DD/YYYY" and "H:MM:SS".
export function clockAfter(clock, seconds = OUTAGE_SECONDS) {
  const t = new Date(Date.UTC(clock.year, clock.month - 1, clock.day, clock.hour, clock.minute, clock.second) + seconds * 1000);
  const two = (n) => String(n).padStart(2, "0");
  return {
    date: `${two(t.getUTCMonth() + 1)}/${two(t.getUTCDate())}/${t.getUTCFullYear()}`,
    time: `${t.getUTCHours()}:${two(t.getUTCMinutes())}:${two(t.getUTCSeconds())}`,
  };
}

// The position (from 1) of the k-th call `code` after position `from` in a list of
// counted calls (CUTAT's AH in hex), or 0 where there is none: the cuts are named by what
// the call is, so that steps added elsewhere do not move them.
export function nthCall(order, code, k = 1, from = 0) {
  for (let i = from; i < order.length; i++) if (order[i] === code && --k === 0) return i + 1;
  return 0;
}
export const lastCall = (order, code) => order.lastIndexOf(code) + 1;

// Waits for a complete screen that satisfies `want` or shows CUTAT's marker; the marker wins.
async function waitOrCut(pc, want, what, timeoutMs = 45000) {
  const screen = await pc.waitForScreen((s) => MARKER.test(s.row(25)) || want(s), { timeoutMs, what });
  return parseMarker(screen) ? { cut: parseMarker(screen), screen } : { screen };
}
const shows = (text) => (s) => s.text.includes(text);

// The store of a PC with the checker installed, its last record the boot of 1 June 1998
// (day number 8526), as the simulated PC's sweep has it: no cut may leave an earlier one.
export const CHECKER_STORE = encodeDateStamp({ day: 1, month: 6, year: 1998, hour: 10, minute: 15, second: 0, dayNumber: 8526 });

// The disk of the first PC: the user's files, the program, the tests' programs, and the
// given store (as the checker leaves it: read-only, hidden and system).
function startDisk(store) {
  const files = {
    "KARDOLEN.EXE": exe(), "CUTAT.COM": fixtureProgram("power_cut.s"), "FLUSH.COM": fixtureProgram("flush.s"), "CLOCK.COM": clockReader(),
  };
  const attributes = {};
  for (const [name, f] of Object.entries(USER_FILES)) {
    files[name] = f.bytes;
    attributes[name] = f.attributes;
  }
  if (store) {
    files["DATETIME.Y2K"] = store;
    attributes["DATETIME.Y2K"] = 7;
  }
  return { files, attributes };
}

// The preparation from the menu to its restart, cut at call `n` in `mode` (n = 0: not cut;
// the PC stops at the restart); store: the store's bytes at the start (none by default).
// job "install": the menu's installation of the checker instead, Y to its restart.
// quickWait: NOWAIT.COM answers the BIOS's wait at once, so that the progress display
// takes no time (it makes no counted call; the calls and their order stay the same).
// → { cut (the marker), image, screens }
export async function cutPreparation(t, { n, mode, dos = "7.10", store = null, job = "test", quickWait = false }) {
  const { files, attributes } = startDisk(store);
  if (quickWait) files["NOWAIT.COM"] = fixtureProgram("quick_wait.s");
  const pc = await boot(t, {
    disk: "fat", files, attributes, dos, autoexec: USER_AUTOEXEC,
    beforeAutoexec: setClock(START),
    afterAutoexec: [...(quickWait ? ["C:\\NOWAIT.COM"] : []), `${CUT_PROGRAM} ${n} ${mode}`, "C:\\KARDOLEN.EXE"],
  });
  const screens = [];
  const menu = [
    [null, "Press any key to continue or <ESC> to abort"],
    ["Enter", "Use PgDn For More"], ["PgDn", "Page 2 of 4"], ["PgDn", "Page 3 of 4"], ["PgDn", "Do Not Accept"],
    ["Enter", "Use The Cursor Keys To Point - ENTER To Select"],
    ["Down", /Detect For Year 2000 Problems[\s\S]*Detect For Year 2000 Problems/],
  ];
  const steps = job === "install" ? [...menu,
    ["Down", /Install The Date Checker[\s\S]*Install The Date Checker/],
    ["Enter", "Do You Want Me To Do That For You (Y/N)?"], ["Y", "\u0000never"],
  ] : [...menu,
    ["Enter", "Use <C> To Continue    <E> To Exit"],
    ["C", "Press <Y> to confirm this or <N> to quit program"],
    // Without the BIOS's waits the progress display is gone before a look could see it whole.
    ...(quickWait ? [["Y", "Please Remove All Floppy Disks And Press <ENTER>"]]
      : [["Y", "Testing Your System"], [null, "Please Remove All Floppy Disks And Press <ENTER>"]]),
    ["Enter", "\u0000never"],
  ];
  let cut = null;
  for (const [key, text] of steps) {
    if (key) await pc.press(key);
    const want = text instanceof RegExp ? (s) => text.test(s.text) : shows(text);
    const r = await waitOrCut(pc, want, String(text), 60000);
    screens.push(r.screen.text);
    if (r.cut) {
      cut = r.cut;
      break;
    }
  }
  const image = await pc.diskImage();
  await pc.exit();
  return { cut, image, screens };
}

// The boot's DateChk on a PC with the checker installed and the checker's store, on a
// clock later than its record (1 July 1999), which it records without a question; cut at
// call `n` (n = 0: FLUSH.COM after the boot's batch stops the PC and lists the calls).
export const DATECHK_CLOCK = { date: "07/01/1999", time: "9:00:00" };
export const DATECHK_DAY = { year: 1999, month: 7, day: 1 };
export async function cutDateCheck(t, { n, mode, dos = "7.10" }) {
  const { files, attributes } = startDisk(CHECKER_STORE);
  files["AUTOEXEC.BAT"] = INSTALLED_AUTOEXEC;
  const pc = await boot(t, {
    disk: "fat", files, attributes, dos, autoexec: CHECKER_PREFIX + USER_AUTOEXEC,
    beforeAutoexec: [...setClock(DATECHK_CLOCK), `${CUT_PROGRAM} ${n} ${mode}`],
    afterAutoexec: ["C:\\FLUSH.COM"],
  });
  const r = await waitOrCut(pc, () => false, "CUTAT's marker", 60000);
  const image = await pc.diskImage();
  await pc.exit();
  return { cut: r.cut, image, screens: [r.screen.text] };
}

// "MM/DD/YYYY" of the day before a date.
function dayBefore({ year, month, day }) {
  const t = new Date(Date.UTC(year, month - 1, day) - 86400000);
  return `${String(t.getUTCMonth() + 1).padStart(2, "0")}/${String(t.getUTCDate()).padStart(2, "0")}/${t.getUTCFullYear()}`;
}

// The boots after the cut, each a new PC from the image, until KARDOLEN Recover has run
// in one; then, in that PC, the clock goes to the day before the known-good date and
// DateChk runs, as the next boot of a PC with the checker would run it. The keys: Space
// at "Press <SPACE>" and at "Press A Key", Enter at "Press <ENTER>", Esc at the offer to
// install the checker, N at a (Y/N) question.
// → { image and clock (CLOCK.BIN) after Recover, screens, boots, dateCheck (its Screen) }
// cutFirstBoot { n, mode }: CUTAT cuts the first of these boots too (the second stage, or
// Recover); its marker and the disk it left come back as firstStop and firstStopImage.
// listFirstBoot: FLUSH.COM runs right after the first boot's Recover, so that CUTAT stops
// there and lists that boot's calls; only firstStop and firstStopImage come back.
// firstClock { date, time }: the first boot's clock instead (a BIOS that lost the date);
// installAfterFail: Enter, not Esc, at the offer to install the checker after a failed test.
export async function bootAfterCut(t, { image, clock, dos = "7.10", maxBoots = 3, known = START_DAY, cutFirstBoot, listFirstBoot,
  firstClock, installAfterFail }) {
  const screens = [];
  let firstStop = null;
  let firstStopImage = null;
  for (let b = 1; b <= maxBoots; b++) {
    const cutAt = b === 1 && cutFirstBoot ? `${cutFirstBoot.n} ${cutFirstBoot.mode}` : "0";
    const pc = await boot(t, {
      image, dos,
      beforeAutoexec: [...setClock(b === 1 && firstClock ? firstClock : clockAfter(clock)), `${CUT_PROGRAM} ${cutAt}`],
      afterAutoexec: ["C:\\KARDOLEN.EXE Recover", ...(listFirstBoot ? ["C:\\FLUSH.COM"] : []), "C:\\CLOCK.COM", "echo SWEEP-RECOVERED", "pause",
        ...setClock({ date: dayBefore(known), time: "9:00:00" }), "C:\\KARDOLEN.EXE DateChk", "echo SWEEP-DATECHK-ENDED"],
    });
    const said = (text) => pc.console.some((l) => l.includes(text));
    let restart = null;
    for (let keys = 0; keys < 12; keys++) {
      const r = await waitOrCut(pc, (s) => said("SWEEP-RECOVERED") || /Press <SPACE>|Press A Key|Press <ENTER>|press <ESC>|\(Y\/N\)/.test(s.text),
        "a screen that asks for a key, or Recover's end", 60000);
      screens.push(r.screen.text);
      if (r.cut) {
        restart = r.cut;
        break;
      }
      if (said("SWEEP-RECOVERED")) {
        // DOS's pause holds the PC while the disk is read; a key goes on to DateChk.
        await pc.waitForText("Press any key to continue");
        const after = { image: await pc.diskImage(), screens, boots: b, firstStop, firstStopImage };
        after.clock = readFatDisk(after.image).file("CLOCK.BIN");
        await pc.press("Space");
        after.dateCheck = await pc.waitForScreen((s) => /Use The Cursor Keys To Alter/.test(s.text) || said("SWEEP-DATECHK-ENDED"),
          { timeoutMs: 30000, what: "DateChk's proposal or its end" });
        await pc.exit();
        return after;
      }
      const text = r.screen.text;
      // The user declines the checker's installation (Esc) and any question (N).
      await pc.press(/Press <SPACE>|Press A Key/.test(text) ? "Space" : /press <ESC>/.test(text) ? (installAfterFail ? "Enter" : "Esc")
        : /\(Y\/N\)/.test(text) ? "N" : "Enter");
    }
    if (!restart) throw new Error(`boot ${b} after the cut neither ended nor restarted; last screen:\n${screens.at(-1)}`);
    image = await pc.diskImage();
    if (b === 1) [firstStop, firstStopImage] = [restart, image];
    if (listFirstBoot) {
      await pc.exit();
      return { firstStop, firstStopImage, screens, boots: b };
    }
    clock = restart.clock;
    await pc.exit();
  }
  throw new Error(`Recover did not run within ${maxBoots} boots after the cut`);
}

// ---------------------------------------------------------------- the state and the judge
// The checker's day numbers: 8526 is 1 June 1998.
const dayNumberOf = ({ year, month, day }) => 8526 + (Date.UTC(year, month - 1, day) - Date.UTC(1998, 5, 1)) / 86400000;
const dayOf = (c) => `${c.year}-${String(c.month).padStart(2, "0")}-${String(c.day).padStart(2, "0")}`;
const stepName = Object.fromEntries(Object.entries(TEST_STEP_DAY_NUMBERS).map(([k, v]) => [v, k]));

// What a file holds: a user's boot file, the test's replacement of one, a first part of
// either, empty, or something else. (The test's MSDOS.SYS is told by its size and its
// first line's start, which no user's file here shares.)
const TEST_FILES = { "AUTOEXEC.BAT": bytes(TEST_AUTOEXEC), "CONFIG.SYS": bytes(TEST_CONFIG) };
const startsWith = (whole, part) => part.length <= whole.length && Buffer.compare(Buffer.from(whole.subarray(0, part.length)), Buffer.from(part)) === 0;
export function kindOf(data) {
  if (data.length === 0) return "empty";
  for (const [name, f] of Object.entries(USER_FILES)) {
    if (startsWith(f.bytes, data)) return `${data.length === f.bytes.length ? "user" : "part of user"} ${name}`;
  }
  if (startsWith(INSTALLED_AUTOEXEC, data)) return `${data.length === INSTALLED_AUTOEXEC.length ? "installed" : "part of installed"} AUTOEXEC.BAT`;
  for (const [name, b] of Object.entries(TEST_FILES)) {
    if (startsWith(b, data)) return `${data.length === b.length ? "test" : "part of test"} ${name}`;
  }
  if (data.length === TEST_MSDOS_SIZE) return "test MSDOS.SYS";
  const head = "[Paths]\r\nWinDir=C:\\WINDOWS\r\n";
  const start = asText(data.subarray(0, head.length));
  if (data.length < TEST_MSDOS_SIZE && head.startsWith(start)) return "part of test MSDOS.SYS";
  return "other";
}

// The state of a disk: its files (other than the program's and the tests' own) with their
// kinds, and the store's last record: the step that wrote it (or the checker's), and its
// day when that is not the test's.
export function stateOf(image) {
  const disk = readFatDisk(image);
  const names = disk.names().filter((n) => !EXPECTED_OTHERS.includes(n)).sort();
  const files = names.map((n) => `${n}=${kindOf(disk.file(n))}`);
  const store = disk.file("DATETIME.Y2K");
  let record = "none";
  if (store) {
    if (store.length % DATE_STAMP_SIZE || store.length === 0) record = `torn ${store.length % DATE_STAMP_SIZE ? "record" : "(empty)"}`;
    else {
      const r = decodeDateStamp(store.subarray(store.length - DATE_STAMP_SIZE));
      record = `${stepName[r.dayNumber] ?? (r.dayNumber === 0 ? "day 0" : "checker")}${dayOf(r) === dayOf(START_DAY) ? "" : ` ${dayOf(r)}`}`;
    }
  }
  return { files, record, key: `${files.join(" ")} | store ${record}` };
}

const same = (a, b) => a !== null && Buffer.compare(Buffer.from(a), Buffer.from(b)) === 0;

// The judgements of one cut; each a { rule, ok, detail }.
// clockFinished: the cut came after the test had set the clock (a cut of the second stage).
// A cut of a later boot's Recover is judged with the preparation's cut that left its start.
// storeAtStart: the store's bytes before the test (null: none, and then an empty store, as
// the test's first open makes it, is one that loads). job "install": the menu's
// installation, after which AUTOEXEC.BAT is the user's or the user's with the checker.
// clockDay: the day the clock must show after Recover (the test's, unless the test never ran).
export function judge({ cut, order, stopImage, after, clockFinished = false, storeAtStart = null, job = "test", clockDay = START_DAY }) {
  const { dateCheck } = after;
  const out = [];
  const check = (rule, ok, detail = "") => out.push({ rule, ok: Boolean(ok), detail });
  const stop = readFatDisk(stopImage);
  const kept = (name, data) => same(data, USER_FILES[name].bytes) || (job === "install" && name === "AUTOEXEC.BAT" && same(data, INSTALLED_AUTOEXEC));
  for (const [name, f] of Object.entries(USER_FILES)) {
    const whole = kept(name, stop.file(name)) || kept(name, stop.file(BOOT_FILE_COPIES[name]));
    check(`${name} whole under one of its two names at the stop`, whole);
  }
  const end = readFatDisk(after.image);
  for (const [name, f] of Object.entries(USER_FILES)) {
    check(job === "install" && name === "AUTOEXEC.BAT" ? "AUTOEXEC.BAT the user's, or the user's with the checker, byte for byte after Recover"
      : `${name} back byte for byte after Recover`, kept(name, end.file(name)));
    // Read-only, hidden and system; DOS sets the archive bit on any write of its own.
    check(`${name} keeps its attributes`, (end.attributes(name) & 7) === (f.attributes & 7), `attributes ${end.attributes(name)}`);
    check(`no ${BOOT_FILE_COPIES[name]} left`, end.file(BOOT_FILE_COPIES[name]) === null);
  }
  const strays = end.names().filter((n) => !EXPECTED_OTHERS.includes(n) && !USER_FILES[n]);
  check("no stray file", strays.length === 0, strays.join(" "));

  // Where the cut stands among the clock calls: the first clock call reached, and the
  // clock certainly set to the last second of 1999 (both date and time calls returned).
  const cutAt = cut.mode === "r" ? Infinity : cut.count;
  const firstClock = order.findIndex((c) => c === "2B" || c === "2D") + 1;
  const lastClock = order.findLastIndex((c) => c === "2B" || c === "2D") + 1;
  const clockReached = clockFinished || firstClock > 0 && (cutAt > firstClock || (cutAt === firstClock && cut.mode === "a"));
  const clockSet = clockFinished || lastClock > 0 && (cutAt > lastClock || (cutAt === lastClock && cut.mode === "a"));
  const verdict = after.screens.some((s) => /BIOS Test Failed|All Tests Passed/.test(s));
  check("a verdict only on a clock the test finished setting", !verdict || clockSet,
    verdict ? "a verdict was shown" : "");
  const c = after.clock;
  const year = c ? c[0] | (c[1] << 8) : null;
  const clockText = c ? `${year}-${c[2]}-${c[3]} ${c[4]}:${c[5]}` : "not read";
  check(clockReached ? "the clock set back to the test's day" : "the clock left alone",
    c && year === clockDay.year && c[2] === clockDay.month && c[3] === clockDay.day, clockText);
  const store = end.file("DATETIME.Y2K");
  check("the store whole (whole 16-byte records)",
    store === null || (store.length % DATE_STAMP_SIZE === 0 && (store.length > 0 || storeAtStart === null)),
    store ? `${store.length} bytes` : "none");
  if (store && store.length % DATE_STAMP_SIZE === 0 && store.length) {
    const r = decodeDateStamp(store.subarray(store.length - DATE_STAMP_SIZE));
    const checker = storeAtStart?.length >= DATE_STAMP_SIZE ? decodeDateStamp(storeAtStart.subarray(storeAtStart.length - DATE_STAMP_SIZE)) : null;
    if (checker) check("the store's last record no earlier than the checker's last record", dayOf(r) >= dayOf(checker), dayOf(r));
    else check("the store's last record no earlier than the test's day", dayOf(r) >= dayOf(START_DAY), dayOf(r));
    // A record of the test's (or of day number 0) makes its date the known-good date; a
    // checker's record is compared by its day number. DateChk runs a day before the test's
    // day: earlier than a record of the test's, later than the checker's of 1998.
    if (dateCheck) {
      const proposes = /Use The Cursor Keys To Alter/.test(dateCheck.text);
      const detail = `record ${stepName[r.dayNumber] ?? (r.dayNumber === 0 ? "day 0" : "checker")} ${dayOf(r)}`;
      // A checker's number half written over by the test's date still goes by the number.
      const byNumber = !stepName[r.dayNumber] && r.dayNumber !== 0;
      const later = byNumber ? r.dayNumber > dayNumberOf(START_DAY) - 1 : dayOf(r) >= dayOf(START_DAY);
      if (later) check("DateChk a day before the known-good date proposes it", proposes, detail);
      else check("DateChk a day after the store's record asks nothing", !proposes, detail);
    }
  }
  return out;
}
