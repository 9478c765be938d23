// The emulated PC for end-to-end tests: DOSBox-X (npm package `emulators`, 8.4.2) run
// headless in Node, with the folder of its C: drive in memory.
//
//   import { boot, exe, needExe, recordExitCode, test } from "./harness.mjs";
//
//   test("the main menu shows", { skip: needExe() }, async (t) => {
//     const pc = await boot(t, { files: { "KARDOLEN.EXE": exe() }, autoexec: "KARDOLEN" });
//     await pc.waitForText("Press <ENTER> To Continue");
//     await pc.press("Enter", "Down", "Down");
//     await pc.type("y");
//     const s = await pc.screen();            // s.rows[0] is screen row 1
//   });
//
// test(name, [options,] fn) is node:test's test. When the emulator itself crashes (its
// process ends on its own, or the backend reports "Backend crashed"), the waiting call
// throws EmulatorStopped with the emulator's own message, the test fails with it, and the
// crash is counted: `npm test` (tests/dos/suite.mjs) prints "emulator crashes: N" after
// node:test's summary, with each crash's test and signature. Every test runs once, but
// after DOSBox-X's crash in its BIOS boot entry (BOOT_ENTRY_CRASH below), which runs it a
// second time, printed and counted.
//
// Adding a test: a file tests/dos/NAME.test.mjs that imports test, boot and what it needs
// from here (and the stamps, user files and screens from fixture.mjs and screens.mjs);
// `node tests/dos/suite.mjs tests/dos/NAME.test.mjs` runs it alone, `npm test` runs all.
//
// boot(t, options) → PC. Starts a machine and waits until it has reached C:\AUTOEXEC.BAT.
//   t          the test context; the machine is shut down when the test ends (pass null
//              and call pc.exit() yourself outside a test)
//   files      { "NAME.EXT": Uint8Array | string } put on C: (strings: CR LF line ends,
//              code page 437); "DIR/NAME.EXT" makes a folder
//   autoexec   C:\AUTOEXEC.BAT as text (a string or array of lines; "\n" becomes CR LF);
//              default: the AUTOEXEC.BAT in `files`, else "@echo off"
//   config     C:\CONFIG.SYS as text (not read by DOSBox-X, but the program handles it)
//   dos        DOS version reported, "7.10" (default) or e.g. "5.0", "6.22"
//   printer    true (default): LPT1 goes to the file LPTOUT.PRN, read it with pc.printed()
//   machine    DOSBox-X's [dosbox] machine (default "svga_s3", a VGA colour PC); "mda" or
//              "hercules" make a monochrome PC (video mode 7, text at B000h)
//   cpu        DOSBox-X's [cpu] cputype (default "auto", a 386 or later); "8086", "80186"
//              or "286" make an older processor (these run on the normal core)
//   cycles     DOSBox-X's [cpu] cycles (default "max": as fast as the host goes, adjusted
//              as it runs); e.g. "fixed 20000" for a CPU of one speed throughout
//   timeoutMs  how long to wait for the first boot (default 30 s)
//   disk       "folder" (default): C: is a folder of the emulator's own file system;
//              "fat": C: is a FAT16 hard-disk image made from `files` (fat_disk.mjs), on
//              which DOSBox-X keeps hidden and system attributes through a rename (in a
//              folder it drops them); pc.readFile, readText, files and attributes read the
//              image as it stands, and writeFile and deleteFile are refused. A restart on an
//              image can bring DOSBox-X down (about 1 in 8): tests that restart use a folder
//   attributes { "NAME.EXT": byte } attributes of files on a "fat" disk
//   floppy     bytes of a 1.44 MB floppy image, mounted as A:
//   image      bytes of a C: disk image to boot as they are (pc.diskImage() of another PC,
//              for instance after a power cut); `files`, `autoexec` and `attributes` are
//              then not used
//   beforeAutoexec, afterAutoexec  lines the [autoexec] section runs before and after
//              `call C:\AUTOEXEC.BAT` (a clock, a resident program, a mode of the program);
//              "date"/"time" lines become SETCLOCK as below
//   readOnlyD  the folder of C: mounted as D: as well, write-protected ("mount -ro")
// The clock in batch files: DOSBox-X's own DATE and TIME commands bring the emulator down
// now and then, so in AUTOEXEC.BAT and in any .BAT given as text the harness runs its own
// programs instead. "date 12/31/1999" (MM/DD/YYYY) and "time 23:59:59" (H:MM:SS) become
// "C:\SETCLOCK.COM date ..." / "... time ...", which set the clock through int 21h
// 2Bh/2Dh (and print "Clock refused" for a value DOS refuses); "date /t" and "time /t"
// are run by DOSCLOCK.COM, which prints the same. "date /t > FILE" becomes "DOSCLOCK date
// FILE", which writes and closes the file itself: DOSBox-X can crash when DOS closes a
// file that a program left open as it ends, and a program's output sent to a file with
// ">" is one, so a test should not send a program's output to a file.
// CLS, in any batch file and at the prompt, runs the harness's DOSCLS.COM (an alias of
// the shell), which clears the screen through the video BIOS: DOSBox-X's own CLS brings
// the emulator down now and then.
// Every boot is a real new boot: the [autoexec] section mounts the same folder as C:,
// changes to it and calls C:\AUTOEXEC.BAT, so files, date and time survive a restart.
//
// The PC. A screen is complete once it has stopped changing: the same cells (the clock,
// row 1, columns 72-79, and cells of no font glyph, such as the blinking cursor, aside)
// for SETTLE_MS. Every wait below returns only a complete screen, and every key is pressed
// once, only when the screen is complete: a key sent while a window is still being drawn
// can be lost in the emulated PC, and a test must see a key the program drops.
//   pc.press(...keys)        keys by name, one after another, each once the screen is
//                            complete and held ~40 ms:
//                            "Enter" "Esc" "Up" "Down" "Left" "Right" "PgUp" "PgDn" "Home"
//                            "End" "Tab" "Backspace" "Space" "F1".."F12", a letter or digit,
//                            and chords "Ctrl+C", "Shift+A", "Alt+X"
//   pc.type(text)            once the screen is complete, types characters (letters in
//                            their case, digits, space, common punctuation; "\n" is Enter)
//   pc.sendKey(key)          one key at once, without waiting (the terminal of make run)
//   keyForCharacter(ch)      the key or chord that types a character, for sendKey
//   pc.screen()              → Screen { rows: string[25] of 80 characters (Unicode),
//                            codes: number[25][80] (code page 437), attrs: number[25][80]
//                            (foreground | background << 4), text: the rows joined by "\n",
//                            row(y) / cell(x, y) with 1-based coordinates as on the PC }.
//                            A cell of one colour reads as a space whose foreground equals
//                            its background (its real foreground cannot be seen);
//                            guesses lists the cells, [x, y], whose picture is no glyph of
//                            the font (see screenshot.mjs; compare with screens.mjs)
//   pc.screenshot()          → the raw picture { width, height, data (RGBA) }
//   pc.textScreen()          → the Screen, or null while the picture is no text screen
//                            (the BIOS's graphics screen during a restart)
//   pc.diskImage()           → the bytes of C:'s disk image as they stand ("fat" disk)
//   pc.waitForText(text | RegExp, { timeoutMs = 20000 })  → the complete Screen that
//                            shows it; on a time-out the error holds the last screen
//   pc.waitForScreen(predicate(Screen), { timeoutMs, what, ignore }) → the complete Screen
//                            that satisfies it (likewise); ignore: [{ row, from, to }]
//                            cells left out of "complete", such as a blinking one
//   pc.waitForCompleteScreen({ timeoutMs }) → the screen once it has stopped changing
//   pc.pressFor(key, text | RegExp | predicate, { timeoutMs = 20000 }) → presses the key
//                            once (as press) and waits for the complete Screen that
//                            shows it; the key goes once
//   pc.reachMenu()           from the operating instructions through the terms of use
//                            to the main menu → its Screen
//   pc.attributes(name)      → the DOS attribute byte of C:\name, or null ("fat" disk only)
//   pc.readFile(name)        → Uint8Array, or null when C:\name does not exist
//                            (names are matched without regard to case)
//   pc.readText(name)        → string (code page 437 decoded, CR LF kept), or null
//   pc.waitForFile(name, { timeoutMs = 20000 }) → Uint8Array once C:\name exists
//   pc.writeFile(name, data) puts a file on C: (Uint8Array or string as in `files`)
//   pc.deleteFile(name)
//   pc.files()               → names in C:\, as stored (the harness's own HARNESS_FILES left out)
//   pc.exitCode(file = "EXITCODE.TXT", { timeoutMs }) → number written by recordExitCode
//   pc.tails()               → the lines TAILREC.COM recorded, blanks at the ends trimmed
//   pc.readClock(file = "CLOCK.BIN") → { year, month, day, hour, minute, second,
//                            hundredths } as CLOCK.COM last wrote them, or null
//   pc.printed()             → Uint8Array of what reached LPT1 (empty when nothing)
//   pc.boots                 number of boots seen so far (1 after boot())
//   pc.waitForBoot(n, { timeoutMs = 30000 })  waits until boot number n has reached
//                            C:\AUTOEXEC.BAT (a restart of the program is boot 2)
//   pc.console               every line the DOS console printed, as text
//   pc.crash                 the emulator's own message once it has crashed, else null
//   pc.expectCrash(RegExp, reason) a crash of the emulator the test knows and works around:
//                            counted all the same, printed with the reason
//   CRASH_AT_LATER_RESTART   the backend's death at a machine's second restart, which the
//                            harness prevents (ipx_pointer.mjs); make run's fallback
//   bootFromDiskOf(t, pc, options) → a new PC booted from pc's disk as it stands (pc ends)
//   pc.exit()                shuts the machine down (also done by the test's end)
//
// Batch helpers (lines for AUTOEXEC.BAT or another batch file):
//   recordExitCode(command, file = "EXITCODE.TXT") → lines that run the command and write
//                            its exit code (0-255, in decimal) to the file
//   exe()                    the bytes of KARDOLEN.EXE: $KARDOLEN_EXE or build/KARDOLEN.EXE
//   needExe()                false when the EXE exists, else a skip reason for test()
//   launcher({ env, program = "KARDOLEN.EXE" }) → bytes of LAUNCH.COM, which runs the
//                            program with exactly the environment given (an object or an
//                            array of "name=value", lower-case names kept) and its own
//                            command tail, and ends with the program's exit code
//   tailRecorder()           bytes of TAILREC.COM, a recording command interpreter: name it
//                            in ComSpec and every command tail the program runs is appended,
//                            with CR LF, to C:\TAILS.TXT (read them with pc.tails()) and then
//                            run by Z:\COMMAND.COM
//   setClock({ date, time }) a batch line (or two) that sets DOS's date "MM/DD/YYYY" and
//                            time "H:MM:SS" with SETCLOCK.COM
//   clockReader()            bytes of CLOCK.COM: run it in a batch file and pc.readClock()
//                            gives DOS's date and time at that moment (use it rather than
//                            DOSBox-X's TIME command, which brings the emulator down now
//                            and then)
//   fixtureProgram(file)     bytes of the .COM assembled from tests/dos/programs/<file>
//   keyCodes                 the key names and their codes
import { appendFileSync, existsSync, readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { fork } from "node:child_process";
import { test as nodeTest } from "node:test";

import { decodeCp437Text, encodeCp437 } from "./cp437.mjs";
import { decodeScreenshot } from "./screenshot.mjs";
import { sleep } from "./fixture.mjs";
import { CLOCK, framedScreen as framed } from "./screens.mjs";
import { hardDiskSize, makeHardDisk, readFatDisk } from "./fat_disk.mjs";
import { assembleCom, buildLauncher } from "./launcher/build.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
export const repoRoot = path.resolve(here, "../..");

const EMULATORS_VERSION = "8.4.2";
const KEY_HOLD_MS = 40;
const KEY_GAP_MS = 40;
const POLL_MS = 100;
// A screen unchanged this long counts as complete: a window is drawn in a few
// milliseconds of the emulated PC, and a busy host stalls it for far less.
const SETTLE_MS = 600;

// ---------------------------------------------------------------- keys
export const keyCodes = {
  Space: 32, Esc: 256, Escape: 256, Enter: 257, Tab: 258, Backspace: 259, Insert: 260,
  Delete: 261, Right: 262, Left: 263, Down: 264, Up: 265, PgUp: 266, PgDn: 267,
  Home: 268, End: 269, Pause: 284, Shift: 340, Ctrl: 341, Alt: 342,
  "'": 39, ",": 44, "-": 45, ".": 46, "/": 47, ";": 59, "=": 61, "[": 91, "\\": 92,
  "]": 93, "`": 96,
};
for (let i = 1; i <= 12; i++) keyCodes[`F${i}`] = 289 + i;
for (let c = 48; c <= 57; c++) keyCodes[String.fromCharCode(c)] = c;
for (let c = 65; c <= 90; c++) keyCodes[String.fromCharCode(c)] = c;

// Characters that need Shift on a US keyboard, as the key that makes them.
const shifted = {
  "!": "1", "@": "2", "#": "3", "$": "4", "%": "5", "^": "6", "&": "7", "*": "8", "(": "9",
  ")": "0", "_": "-", "+": "=", "{": "[", "}": "]", "|": "\\", ":": ";", "\"": "'", "<": ",",
  ">": ".", "?": "/", "~": "`",
};

// The key (or chord) that types a character: "\n" is Enter.
export function keyForCharacter(ch) {
  if (ch === "\n") return "Enter";
  if (ch === " ") return "Space";
  if (/[A-Z]/.test(ch)) return `Shift+${ch}`;
  if (/[a-z]/.test(ch)) return ch.toUpperCase();
  if (shifted[ch]) return `Shift+${shifted[ch]}`;
  return ch;
}

function keyCode(name) {
  const code = keyCodes[name] ?? keyCodes[name.length === 1 ? name.toUpperCase() : name];
  if (code === undefined) throw new Error(`unknown key ${JSON.stringify(name)}`);
  return code;
}

// ---------------------------------------------------------------- files
function toBytes(contents) {
  if (contents instanceof Uint8Array) return new Uint8Array(contents); // a fresh copy, never a pooled Buffer
  if (Array.isArray(contents)) contents = contents.join("\n");
  if (typeof contents !== "string") throw new Error("file contents must be a Uint8Array or a string");
  return encodeCp437(contents.replace(/\r?\n/g, "\r\n"));
}

function batchText(lines) {
  const text = Array.isArray(lines) ? lines.join("\n") : lines;
  return text.endsWith("\n") ? text : text + "\n";
}

// The harness's own programs on every C: drive.
export const HARNESS_FILES = ["DOSCLOCK.COM", "SETCLOCK.COM", "DOSCLS.COM"];
const CLOCK_TEXT_PROGRAM = "C:\\DOSCLOCK.COM";
const CLOCK_SETTING_PROGRAM = "C:\\SETCLOCK.COM";
function withClockText(text) {
  return text
    .replace(/\b(date|time)\s+\/t\b(?:\s*>\s*([^\s>]+))?/gi,
      (_, which, file) => `${CLOCK_TEXT_PROGRAM} ${which.toLowerCase()}${file ? ` ${file}` : ""}`)
    .replace(/^(\s*@?)(date|time)[ \t]+(\d[\d/:.-]*)[ \t]*$/gim,
      (_, lead, which, value) => `${lead}${CLOCK_SETTING_PROGRAM} ${which.toLowerCase()} ${value}`);
}

export function setClock({ date, time } = {}) {
  return [...(date ? [`${CLOCK_SETTING_PROGRAM} date ${date}`] : []), ...(time ? [`${CLOCK_SETTING_PROGRAM} time ${time}`] : [])];
}

// ---------------------------------------------------------------- batch helpers
// DOS's "if errorlevel N" means "at least N" and takes N modulo 256, so the hundreds,
// tens and units are found one after another, never asking about a number above 255.
let recordings = 0;
export function recordExitCode(command, file = "EXITCODE.TXT") {
  const n = ++recordings; // labels of their own, for several recordings in one batch file
  return [
    command,
    "set KH=0",
    "for %%a in (1 2) do if errorlevel %%a00 set KH=%%a",
    "set KT=0",
    `if %KH%==2 goto k${n}t`,
    "for %%a in (1 2 3 4 5 6 7 8 9) do if errorlevel %KH%%%a0 set KT=%%a",
    `goto k${n}u`,
    `:k${n}t`,
    "for %%a in (1 2 3 4 5) do if errorlevel 2%%a0 set KT=%%a",
    `:k${n}u`,
    "set KU=0",
    `if %KH%%KT%==25 goto k${n}v`,
    "for %%a in (1 2 3 4 5 6 7 8 9) do if errorlevel %KH%%KT%%%a set KU=%%a",
    `goto k${n}w`,
    `:k${n}v`,
    "for %%a in (1 2 3 4 5) do if errorlevel 25%%a set KU=%%a",
    `:k${n}w`,
    `echo %KH%%KT%%KU%> ${file}`,
    "set KH=",
    "set KT=",
    "set KU=",
  ];
}

export function exePath() {
  return process.env.KARDOLEN_EXE || path.join(repoRoot, "build", "KARDOLEN.EXE");
}

export function needExe() {
  return existsSync(exePath()) ? false : `${exePath()} has not been built`;
}

export function exe() {
  return new Uint8Array(readFileSync(exePath()));
}

export function fixtureProgram(file) {
  return assembleCom(path.join(here, "programs", file));
}

export function tailRecorder() {
  return fixtureProgram("record_tail.s");
}

export function clockReader() {
  return fixtureProgram("read_clock.s");
}

export function launcher({ env, program = "KARDOLEN.EXE" } = {}) {
  const entries = Array.isArray(env) ? env : Object.entries(env ?? {}).map(([k, v]) => `${k}=${v}`);
  return buildLauncher(entries, program);
}

// ---------------------------------------------------------------- tests
// The backend, not the program, stopped: the emulator's process ended on its own, or the
// backend reported its own crash.
export class EmulatorStopped extends Error {}

// Each crash is appended, one JSON line, to the file the suite's runner names, which
// counts them after the run.
function recordCrash(testName, message, expected) {
  const file = process.env.KARDOLEN_CRASH_LOG;
  if (!file) return;
  appendFileSync(file, JSON.stringify({ test: testName, file: path.basename(process.argv[1] ?? ""), message, expected }) + "\n");
}

// A test let through to its second run after a known crash, for the suite's count.
function recordRerun(testName, signature) {
  const file = process.env.KARDOLEN_CRASH_LOG;
  if (!file) return;
  appendFileSync(file, JSON.stringify({ rerun: true, test: testName, file: path.basename(process.argv[1] ?? ""), message: signature }) + "\n");
}

// A crash of the emulator fails its test like any other fault, with its signature (the
// backend's cause and the first frames of its stack) printed; the test runs once. One
// signature alone is let through to a second run, printed and counted by the suite:
// DOSBox-X's death in its BIOS boot entry ("unreachable" in cb_bios_boot__func, called
// from the CPU loop), seen only on a FAT disk image: after the program put back the
// AUTOEXEC.BAT that started it (a break at the restart warning, E at the unidentified
// system), and in the harness's own test of a FAT image with no program of ours at all.
// The emulated PC reaches its boot entry though nothing restarts it.
// (DOSBox-X's deaths in its DOS break path, while its own int 1Bh entry had DOS print "^C"
// and run int 23h from inside a DOS function, went with the program's own int 1Bh entry;
// such a crash now fails its test like any other.)
export const BOOT_ENTRY_CRASH = /unreachable \| wasm-function\[\d+\] BIOS::cb_bios_boot__func/;
const SECOND_RUN_CRASHES = [BOOT_ENTRY_CRASH];

export function test(name, options, fn) {
  if (typeof options === "function") [options, fn] = [{}, options];
  return nodeTest(name, options, async (t) => {
    for (let run = 1; ; run++) {
      try {
        return await fn(t);
      } catch (error) {
        if (!(error instanceof EmulatorStopped)) throw error;
        const signature = crashSignature(error.message);
        t.diagnostic(`the emulator crashed: ${signature}`);
        if (run > 1 || !SECOND_RUN_CRASHES.some((known) => known.test(signature))) throw error;
        recordRerun(t.fullName ?? name, signature);
        t.diagnostic("DOSBox-X's crash in its BIOS boot entry: the test's second run, counted by the suite");
      }
    }
  });
}

// The first line of a crash's message without its "its log ends:", the backend's cause
// (a process that died with it names it only in its log), and the first wasm frames of its
// stack, named from the package's symbol file of the DOSBox-X backend.
export function crashSignature(message) {
  const [first, ...log] = message.split("\n");
  const cause = log.map((l) => /RuntimeError: (.*)/.exec(l)?.[1]).find(Boolean);
  const frames = log.map((l) => /wasm-function\[(\d+)\]/.exec(l)).filter(Boolean).slice(0, 3)
    .map(([, n]) => `wasm-function[${n}] ${backendSymbols().get(n) ?? "?"}`);
  const head = first.replace(/;? its log ends:$/, "");
  return [head, ...(cause && !head.includes(cause) ? [cause] : []), ...frames].join(" | ");
}

let symbols = null;
function backendSymbols() {
  if (symbols) return symbols;
  symbols = new Map();
  try {
    const file = path.join(repoRoot, "node_modules", "emulators", "dist", "wdosbox-x.js.symbols");
    for (const line of readFileSync(file, "utf8").split("\n")) {
      const at = line.indexOf(":");
      if (at > 0) symbols.set(line.slice(0, at), line.slice(at + 1));
    }
  } catch {
    // no symbol file: the frames keep their numbers alone
  }
  return symbols;
}

// DOSBox-X's death at a machine's second reset, deleting its IPX object a second time
// (ipx_pointer.mjs), should the pointer not be cleared at a boot: "memory access out of
// bounds" in IPX_ShutDown (wasm function 5495 in the package's wdosbox-x.js.symbols).
export const CRASH_AT_LATER_RESTART = /wasm-function\[5495\][\s\S]*Backend crashed, cause: /;

// What a cold start after a restart the emulator could not make finds: the same disk in a
// new emulated PC (with its own clock), which boots it as the old one would have.
// DOSBox-X's attribute files beside each name come along, so hidden and read-only files
// stay so. The old PC is shut down.
export async function bootFromDiskOf(t, pc, options = {}) {
  const files = {};
  const copy = async (nodes, prefix) => {
    for (const node of nodes ?? []) {
      const name = prefix + node.name;
      if (name === ".jsdos" || HARNESS_FILES.includes(name)) continue; // the harness adds its own
      if (node.nodes) await copy(node.nodes, name + "/");
      else files[name] = await pc.call("fsReadFile", name);
    }
  };
  await copy((await pc.call("fsTree")).nodes, "");
  await pc.exit();
  return boot(t, { ...options, files });
}

// ---------------------------------------------------------------- the machine
const HARD_DISK_IMAGE = "C.IMG";
const FLOPPY_IMAGE = "A.IMA";

function dosboxConf({ dos, printer, machine = "svga_s3", cpu, cycles = "max", disk, floppy, beforeAutoexec = [], afterAutoexec = [], readOnlyD }) {
  return [
    "[sdl]",
    "autolock=false",
    "[dosbox]",
    `machine=${machine}`,
    "[cpu]",
    `cycles=${cycles}`,
    ...(cpu ? ["core=normal", `cputype=${cpu}`] : []),
    "[dos]",
    `ver=${dos}`,
    "[parallel]",
    printer ? "parallel1=file file:LPTOUT.PRN" : "parallel1=disabled",
    "[autoexec]",
    ...(floppy ? [`imgmount a ${FLOPPY_IMAGE} -t floppy`] : []),
    disk === "fat" ? `imgmount c ${HARD_DISK_IMAGE} -t hdd -size ${hardDiskSize}` : "mount c .",
    // The folder of C: as D: as well, write-protected (a disk the program cannot change,
    // beside the C: the batch file records on).
    ...(readOnlyD ? ["mount d . -ro"] : []),
    "c:",
    // DOSBox-X's CLS can bring the emulator down; the shell runs the harness's own for it,
    // also for the CLS in the AUTOEXEC.BAT the program writes.
    "alias cls=C:\\DOSCLS.COM",
    ...beforeAutoexec.map(withClockText),
    "call C:\\AUTOEXEC.BAT",
    ...afterAutoexec.map(withClockText),
    "",
  ].join("\n");
}

export async function boot(t, options = {}) {
  const { files = {}, autoexec, config, dos = "7.10", printer = true, machine, cpu, cycles, timeoutMs = 30000,
    attributes = {}, floppy, image, beforeAutoexec, afterAutoexec, readOnlyD = false } = options;
  const disk = image ? "fat" : options.disk ?? "folder";
  if (image) return bootImage(t, { image, dos, printer, machine, cpu, cycles, timeoutMs, floppy, beforeAutoexec, afterAutoexec });
  if (disk !== "folder" && disk !== "fat") throw new Error(`disk must be "folder" or "fat", not ${JSON.stringify(disk)}`);
  const all = { ...files };
  const givenAutoexec = Object.keys(all).some((name) => name.toUpperCase() === "AUTOEXEC.BAT");
  if (autoexec !== undefined || !givenAutoexec) all["AUTOEXEC.BAT"] = batchText(autoexec ?? "@echo off");
  if (config !== undefined) all["CONFIG.SYS"] = batchText(config);
  for (const [name, contents] of Object.entries(all)) {
    if (/\.BAT$/i.test(name) && (typeof contents === "string" || Array.isArray(contents))) {
      all[name] = withClockText(batchText(contents));
    }
  }
  all["DOSCLOCK.COM"] = fixtureProgram("dos_clock_text.s");
  all["SETCLOCK.COM"] = fixtureProgram("set_clock.s");
  all["DOSCLS.COM"] = fixtureProgram("clear_screen.s");
  let initFiles = Object.entries(all).map(([name, contents]) => ({ path: name, contents: toBytes(contents) }));
  if (disk === "fat") {
    const image = makeHardDisk(Object.fromEntries(initFiles.map((f) => [f.path, f.contents])), attributes);
    initFiles = [{ path: HARD_DISK_IMAGE, contents: image }];
  } else if (Object.keys(attributes).length) {
    throw new Error("attributes need disk: \"fat\" (a host folder keeps no hidden or system bits)");
  }
  if (floppy) initFiles.push({ path: FLOPPY_IMAGE, contents: new Uint8Array(floppy) });

  const pc = new PC(t?.fullName ?? t?.name ?? "(outside a test)", disk);
  if (t) t.after(() => pc.exit());
  await pc.start({
    repoRoot,
    config: { dosboxConf: dosboxConf({ dos, printer, machine, cpu, cycles, disk, floppy, beforeAutoexec, afterAutoexec, readOnlyD }), jsdosConf: { version: EMULATORS_VERSION } },
    files: initFiles,
  });
  await pc.waitForBoot(1, { timeoutMs });
  return pc;
}

// A PC that boots the given bytes of a C: disk image as they are (one that pc.diskImage()
// took from another PC after a power cut), the harness's programs already on it.
async function bootImage(t, { image, dos, printer, machine, cpu, cycles, timeoutMs, floppy, beforeAutoexec, afterAutoexec }) {
  const initFiles = [{ path: HARD_DISK_IMAGE, contents: new Uint8Array(image) }];
  if (floppy) initFiles.push({ path: FLOPPY_IMAGE, contents: new Uint8Array(floppy) });
  const pc = new PC(t?.fullName ?? t?.name ?? "(outside a test)", "fat");
  if (t) t.after(() => pc.exit());
  await pc.start({
    repoRoot,
    config: { dosboxConf: dosboxConf({ dos, printer, machine, cpu, cycles, disk: "fat", floppy, beforeAutoexec, afterAutoexec }), jsdosConf: { version: EMULATORS_VERSION } },
    files: initFiles,
  });
  await pc.waitForBoot(1, { timeoutMs });
  return pc;
}

// One cell that differs alone is the cursor blinking where its picture reads as a glyph (over
// a shade, a blank); a window being drawn changes many between two looks.
const CURSOR_CELLS = 1;

// The two screens show the same cells, the clock, cells of no font glyph (the blinking
// cursor, a glyph the program loaded) and CURSOR_CELLS more aside. (A monochrome screen reader gives
// codes alone.)
// `ignore`: more runs of cells { row, from, to } left out, such as a blinking one.
function sameCells(a, b, ignore = []) {
  const skip = new Set([...(a.guesses ?? []), ...(b.guesses ?? [])].map(([x, y]) => (y - 1) * 80 + x - 1));
  for (const { row, from, to } of [CLOCK, ...ignore]) for (let x = from; x <= to; x++) skip.add((row - 1) * 80 + x - 1);
  let changed = 0;
  for (let i = 0; i < 80 * 25; i++) {
    if (skip.has(i)) continue;
    const y = Math.floor(i / 80);
    const x = i % 80;
    if (a.codes[y][x] !== b.codes[y][x] || a.attrs?.[y][x] !== b.attrs?.[y][x]) changed++;
  }
  return changed <= CURSOR_CELLS;
}

// The emulators library logs this when the wasm backend has died but the process goes on.
const BACKEND_CRASHED = /Backend crashed, cause: ([^\n]*)/;

class PC {
  constructor(testName, disk = "folder") {
    this.testName = testName;
    this.disk = disk;
    this.crash = null;
    this.complete = null;
    this.child = null;
    this.boots = 0;
    this.console = [];
    this.partial = "";
    this.exited = false;
    this.pending = new Map();
    this.nextId = 1;
    this.failure = null;
    this.backendLog = "";
  }

  start(startData) {
    return new Promise((resolve, reject) => {
      // The backend's own log (and its panic on the way out after a restart) is kept, not shown.
      this.child = fork(fileURLToPath(new URL("./emulator-process.mjs", import.meta.url)), [],
        { serialization: "advanced", stdio: ["ignore", "pipe", "pipe", "ipc"] });
      for (const stream of [this.child.stdout, this.child.stderr]) {
        stream.on("data", (chunk) => {
          this.backendLog = (this.backendLog + chunk).slice(-200000);
          const crashed = !this.leaving && !this.crash && BACKEND_CRASHED.exec(this.backendLog);
          if (crashed) this.noteCrash(`the emulator's backend crashed: ${crashed[1]}; its log ends:\n${this.logTail()}`);
        });
      }
      this.child.on("message", (message) => {
        if (message.ready) resolve();
        else if (message.console !== undefined) this.onConsole(message.console);
        else {
          const waiting = this.pending.get(message.id);
          this.pending.delete(message.id);
          if (message.error) waiting?.reject(new Error(message.error));
          else waiting?.resolve(message.result);
        }
      });
      const fail = (error) => {
        if (this.leaving) return; // the backend may panic on its way out
        if (error instanceof EmulatorStopped) this.noteCrash(error.message);
        this.failure = error;
        reject(error);
        for (const waiting of this.pending.values()) waiting.reject(error);
        this.pending.clear();
      };
      this.child.on("error", fail);
      this.child.on("exit", (code, signal) => fail(new EmulatorStopped(
        `the emulator stopped (${signal ?? `code ${code}`}); its log ends:\n${this.logTail()}`)));
      this.child.send({ start: startData });
    });
  }

  noteCrash(message) {
    if (this.crash) return;
    this.crash = message;
    const expected = this.expectedCrash && this.expectedCrash.pattern.test(this.backendLog + message)
      ? this.expectedCrash.reason : null;
    this.crashExpected = expected;
    recordCrash(this.testName, crashSignature(message), expected);
  }

  // A crash of the emulator that the test knows and works around (its reason is printed
  // with the count); the PC is gone all the same.
  expectCrash(pattern, reason) {
    this.expectedCrash = { pattern, reason };
  }

  // Throws when the emulator has crashed: no wait can end well after that.
  checkRunning() {
    if (this.failure) throw this.failure;
    if (this.crash) throw Object.assign(new EmulatorStopped(this.crash), { expected: this.crashExpected });
    if (this.exited) throw new Error("the machine was shut down");
  }

  // The backend's last messages, without the lines of its own minified source that Node
  // quotes with an uncaught error.
  logTail() {
    return this.backendLog.split("\n").filter((l) => l.length < 300).slice(-30).join("\n");
  }

  call(op, ...args) {
    if (this.failure) return Promise.reject(this.failure);
    if (this.exited) return Promise.reject(new Error("the machine was shut down"));
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject });
      // A process that has just died refuses the message before its exit is reported.
      const refused = (error) => {
        if (!error || !this.pending.has(id)) return;
        this.pending.delete(id);
        const gone = new Promise((r) => (this.child.exitCode !== null || this.child.signalCode !== null ? r() : this.child.once("exit", r)));
        Promise.race([gone, sleep(3000)]).then(() => reject(this.failure ?? new EmulatorStopped(
          `the emulator's process refused a request (${error.message}); its log ends:\n${this.logTail()}`)));
      };
      try {
        this.child.send({ id, op, args }, refused);
      } catch (error) {
        refused(error);
      }
    });
  }

  // The raw picture: { width, height, data } with 4 bytes (RGBA) a pixel.
  screenshot() {
    return this.call("screenshot");
  }

  onConsole(message) {
    const text = (this.partial + message.replace(/\x1b\[[0-9;]*m/g, "")).split(/\r?\n/);
    this.partial = text.pop();
    for (const line of text) {
      this.console.push(line);
      // The [autoexec] section echoes its own commands; this one ends every boot.
      if (/^C:\\>call C:\\AUTOEXEC\.BAT$/i.test(line)) {
        this.boots++;
        // A reset would delete the backend's IPX object a second time (ipx_pointer.mjs).
        this.call("forgetIpx").catch(() => {});
      }
    }
  }

  async waitForBoot(n, { timeoutMs = 30000 } = {}) {
    const until = Date.now() + timeoutMs;
    while (this.boots < n) {
      this.checkRunning();
      if (Date.now() > until) {
        throw new Error(`boot ${n} did not reach AUTOEXEC.BAT within ${timeoutMs} ms; console:\n` +
          this.console.slice(-20).join("\n"));
      }
      await sleep(50);
    }
  }

  // One key (or chord) at once, held KEY_HOLD_MS by the emulator's own clock of key events.
  async sendKey(name) {
    const parts = name.length > 1 && name.includes("+") ? name.split("+") : [name];
    const codes = parts.map(keyCode);
    this.complete = null;
    await this.call("press", codes, KEY_HOLD_MS);
    await sleep(KEY_HOLD_MS + KEY_GAP_MS);
  }

  async press(...names) {
    for (const name of names) {
      await this.waitForCompleteScreen();
      await this.sendKey(name);
    }
  }

  async type(text) {
    await this.waitForCompleteScreen();
    for (const ch of text) await this.sendKey(keyForCharacter(ch));
  }

  async screen() {
    return decodeScreenshot(await this.screenshot());
  }

  // The screen, or null while it is no 80 x 25 text screen (the BIOS's picture during a
  // restart); an emulator that has stopped still throws.
  async textScreen() {
    const shot = await this.screenshot();
    if (shot.width !== 720 || shot.height !== 400) return null;
    return decodeScreenshot(shot);
  }

  // The bytes of C:'s disk image as they stand ("fat" disk only).
  diskImage() {
    if (this.disk !== "fat") throw new Error("diskImage needs disk: \"fat\"");
    return this.call("fsReadFile", HARD_DISK_IMAGE);
  }

  // The first screen that satisfies the predicate and has shown the same cells for
  // SETTLE_MS; on a time-out the error shows the last screen.
  async waitForScreen(predicate, { timeoutMs = 20000, what = "the expected screen", ignore = [] } = {}) {
    const until = Date.now() + timeoutMs;
    let last = null;
    let since = 0;
    let seen = false;
    for (;;) {
      this.checkRunning();
      const screen = await this.screen();
      const now = Date.now();
      if (!last || !sameCells(screen, last, ignore)) since = now;
      last = screen;
      const shows = predicate(screen);
      seen ||= shows;
      if (shows && now - since >= SETTLE_MS) {
        this.complete = screen;
        return screen;
      }
      if (now > until) {
        throw new Error(`${what} did not appear ${seen ? "on a screen that stopped changing " : ""}within ` +
          `${timeoutMs} ms; the last screen was:\n${framed(screen)}`);
      }
      await sleep(POLL_MS);
    }
  }

  // The screen once it has stopped changing; at once when it still shows the complete
  // screen a wait has just returned.
  async waitForCompleteScreen({ timeoutMs = 20000 } = {}) {
    if (this.complete) {
      const screen = await this.screen();
      if (sameCells(screen, this.complete)) return screen;
    }
    return this.waitForScreen(() => true, { timeoutMs, what: "a screen that stops changing" });
  }

  waitForText(text, { timeoutMs = 20000 } = {}) {
    const found = typeof text === "string" ? (s) => s.text.includes(text) : (s) => text.test(s.text);
    return this.waitForScreen(found, { timeoutMs, what: JSON.stringify(String(text)) });
  }

  // The key once the screen is complete, then the complete screen that follows it. Each key
  // goes once: one the program dropped is a fault the test must show.
  async pressFor(key, next, { timeoutMs = 20000 } = {}) {
    const found = typeof next === "function" ? next
      : typeof next === "string" ? (s) => s.text.includes(next) : (s) => next.test(s.text);
    await this.press(key);
    return this.waitForScreen(found, { timeoutMs, what: `${typeof next === "function" ? "the screen" : JSON.stringify(String(next))} after ${key}` });
  }

  // Through the operating instructions and the terms of use (Page Down to the choice,
  // Enter on Accept) to the main menu.
  async reachMenu() {
    await this.waitForText("Press any key to continue or <ESC> to abort", { timeoutMs: 30000 });
    await this.pressFor("Enter", "Use PgDn For More");
    await this.pressFor("PgDn", "Page 2 of 4");
    await this.pressFor("PgDn", "Page 3 of 4");
    await this.pressFor("PgDn", "Do Not Accept");
    return this.pressFor("Enter", "Use The Cursor Keys To Point - ENTER To Select");
  }

  async storedPath(name) {
    const tree = await this.call("fsTree");
    const wanted = name.replace(/^[Cc]:\\/, "").replace(/\\/g, "/").toUpperCase().split("/");
    let nodes = tree.nodes ?? [];
    const parts = [];
    for (const part of wanted) {
      const found = nodes.find((n) => n.name.toUpperCase() === part);
      if (!found) return null;
      parts.push(found.name);
      nodes = found.nodes ?? [];
    }
    return parts.join("/");
  }

  // C: as DOS sees it, read from the disk image as it stands now.
  async fatDisk() {
    return readFatDisk(await this.call("fsReadFile", HARD_DISK_IMAGE));
  }

  onlyInFolder(what) {
    if (this.disk === "fat") throw new Error(`${what} works only on a folder C:, not on a disk image`);
  }

  // The DOS attribute byte of C:\name (1 read-only, 2 hidden, 4 system, 32 archive), or
  // null when it does not exist; on a disk image only.
  async attributes(name) {
    if (this.disk !== "fat") throw new Error("attributes need disk: \"fat\"");
    return (await this.fatDisk()).attributes(name);
  }

  async readFile(name) {
    if (this.disk === "fat") return (await this.fatDisk()).file(name);
    const stored = await this.storedPath(name);
    if (stored === null) return null;
    try {
      return await this.call("fsReadFile", stored);
    } catch (error) {
      // The program may rename or delete the file between the listing and the read.
      if (error instanceof EmulatorStopped || (await this.storedPath(name)) !== null) throw error;
      return null;
    }
  }

  async waitForFile(name, { timeoutMs = 20000 } = {}) {
    const until = Date.now() + timeoutMs;
    for (;;) {
      this.checkRunning();
      const bytes = await this.readFile(name);
      if (bytes !== null) return bytes;
      if (Date.now() > until) throw new Error(`${name} did not appear within ${timeoutMs} ms`);
      await sleep(POLL_MS);
    }
  }

  async readText(name) {
    const bytes = await this.readFile(name);
    return bytes === null ? null : decodeCp437Text(bytes);
  }

  async writeFile(name, contents) {
    this.onlyInFolder("writeFile");
    const stored = (await this.storedPath(name)) ?? name.replace(/^[Cc]:\\/, "").replace(/\\/g, "/");
    await this.call("fsWriteFile", stored, toBytes(contents));
  }

  async deleteFile(name) {
    this.onlyInFolder("deleteFile");
    const stored = await this.storedPath(name);
    if (stored !== null) await this.call("fsDeleteFile", stored);
  }

  async files() {
    if (this.disk === "fat") return (await this.fatDisk()).names().filter((n) => !HARNESS_FILES.includes(n));
    const tree = await this.call("fsTree");
    // DOSBox-X keeps a file's DOS attributes in a ".DBLOCALFILE_ATR_<name>" beside it.
    return (tree.nodes ?? []).map((n) => n.name)
      .filter((n) => n !== ".jsdos" && !HARNESS_FILES.includes(n) && !n.startsWith(".DBLOCALFILE"));
  }

  async exitCode(file = "EXITCODE.TXT", { timeoutMs = 20000 } = {}) {
    const until = Date.now() + timeoutMs;
    for (;;) {
      this.checkRunning();
      const text = await this.readText(file);
      if (text !== null && /^\d+\s*$/.test(text)) return Number(text.trim());
      if (Date.now() > until) throw new Error(`no exit code in ${file} within ${timeoutMs} ms`);
      await sleep(POLL_MS);
    }
  }

  async tails() {
    const text = (await this.readText("TAILS.TXT")) ?? "";
    return text.split("\r\n").slice(0, -1).map((line) => line.trim());
  }

  async readClock(file = "CLOCK.BIN") {
    const b = await this.readFile(file);
    if (b === null || b.length !== 8) return null;
    return { year: b[0] | (b[1] << 8), month: b[2], day: b[3], hour: b[4], minute: b[5], second: b[6], hundredths: b[7] };
  }

  async printed() {
    return (await this.readFile("LPTOUT.PRN")) ?? new Uint8Array(0);
  }

  async exit() {
    if (this.exited || !this.child) return;
    this.leaving = true;
    try {
      await Promise.race([this.call("exit"), sleep(3000)]);
    } catch {
      // A backend that restarted may panic on the way out; the machine goes either way.
    }
    this.exited = true;
    if (this.child.exitCode === null && this.child.signalCode === null) {
      const gone = new Promise((r) => this.child.once("exit", r));
      this.child.kill("SIGKILL");
      await gone;
    }
  }
}
