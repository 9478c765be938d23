// The figures tools/bench takes from the emulated PC, in one run of DOSBox-X:
// - the largest free block DOS has at the prompt and while KARDOLEN runs its command
//   interpreter (MEMPROBE.COM stands in for the interpreter: the installation from the
//   menu EXECs it for its DEL);
// - the time of N runs of `KARDOLEN DateChk` with a store in place against N runs of a
//   do-nothing program of KARDOLEN.EXE's size, and against N runs of STORCALL.EXE, which
//   makes DateChk's DOS and BIOS calls and nothing else: the host's wall time of DOSBox-X
//   (at a fixed CPU speed, BENCH_CYCLES) running each batch loop, timed by the console lines the
//   batch file echoes between loops, over several rounds. Every program is started by a
//   batch line of the same form ("NAME DateChk"), so that DOS searches for each the same
//   way. The emulated time is no measure here: DOSBox-X loads programs and answers DOS
//   calls in its own code, outside it (tools/bench.d/instructions.py counts the
//   instructions, which are all the emulated time there is).
// Usage: node tools/bench.d/emulated.mjs <KARDOLEN.EXE>; prints "name: value" lines.
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { boot } from "../../tests/dos/harness.mjs";
import { assembleCom } from "../../tests/dos/launcher/build.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const RUNS = Number(process.env.BENCH_RUNS || 40);
const ROUNDS = Number(process.env.BENCH_ROUNDS || 5);
const MARK = "KARDOLEN-BENCH";
// One CPU speed for the whole run, about a 486 at 66 MHz: at cycles=max DOSBox-X retunes
// its speed as it goes, and the same loop then takes up to three times as long from one
// round to the next.
const CYCLES = process.env.BENCH_CYCLES || "fixed 20000";

// The store's record: Day, Month, Year, Hour, Minute, Second, then the day number (32 bits).
function stampBytes(day, month, year) {
  const bytes = new Uint8Array(16);
  const view = new DataView(bytes.buffer);
  [day, month, year, 0, 0, 0].forEach((v, i) => view.setUint16(2 * i, v, true));
  const before = [0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334][month - 1];
  view.setInt32(12, (((365 * year + before + day) % 65536) << 16) >> 16, true);
  return bytes;
}

// Plain repeated lines: the batch costs the same for both programs.
const loop = (command) => Array(RUNS).fill(command);

// NOTHING.EXE, STORCALL.EXE and READSTOR.EXE: KARDOLEN.EXE's header, then the code of
// nothing.s, store_calls.s or read_store.s where KARDOLEN's entry is (the image's first
// byte), then blanks to KARDOLEN.EXE's size: DOS reads, sets up and frees the same file and
// block for each.
function sameSizeExe(kardolen, source) {
  const code = assembleCom(path.join(here, source));
  const headerBytes = (kardolen[8] | (kardolen[9] << 8)) * 16;
  const bytes = new Uint8Array(kardolen.length);
  bytes.set(kardolen.subarray(0, headerBytes));
  bytes.set(code, headerBytes);
  return bytes;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

// Rounds of the loops, each loop opened by an echoed mark: the do-nothing program, DateChk's
// DOS work alone, DateChk, KARDOLEN with a word it does not know (its start-up and end),
// and a program that only reads the store.
const LOOPS = ["NOTHING DateChk", "STORCALL DateChk", "KARDOLEN DateChk", "KARDOLEN Bench", "READSTOR DateChk"];
function timedRounds() {
  const lines = [];
  for (let r = 0; r < ROUNDS; r++) {
    LOOPS.forEach((command, i) => lines.push(`echo ${MARK} ${LOOPS.length * r + i}`, ...loop(command)));
  }
  lines.push(`echo ${MARK} ${LOOPS.length * ROUNDS}`);
  return lines;
}

const exeFile = process.argv[2];
const kardolen = new Uint8Array(readFileSync(exeFile));
const pc = await boot(null, {
  files: {
    "KARDOLEN.EXE": kardolen,
    "MEMPROBE.COM": assembleCom(path.join(here, "memprobe.s")),
    "NOTHING.EXE": sameSizeExe(kardolen, "nothing.s"),
    "STORCALL.EXE": sameSizeExe(kardolen, "store_calls.s"),
    "READSTOR.EXE": sameSizeExe(kardolen, "read_store.s"),
    "GATE.COM": assembleCom(path.join(here, "gate.s")),
    "DATETIME.Y2K": stampBytes(1, 1, 1999),
  },
  autoexec: [
    "@echo off",
    "date 06/15/1999",
    "C:\\MEMPROBE.COM",
    "KARDOLEN DateChk",
    `echo ${MARK} ready`,
    "C:\\GATE.COM",
    ...timedRounds(),
    // The installation from the menu runs the interpreter (its DEL) while KARDOLEN waits.
    "set COMSPEC=C:\\MEMPROBE.COM",
    "KARDOLEN",
  ],
  cycles: CYCLES,
  timeoutMs: 60000,
});
// The host's time of each mark, taken as its console line arrives.
const marks = new Map();
const noteMarks = (lines, now) => {
  for (const line of lines) {
    const m = line.trim().match(new RegExp(`^${MARK} (\\S+)$`));
    if (m && !marks.has(m[1])) marks.set(m[1], now);
  }
};
const onConsole = pc.onConsole.bind(pc);
pc.onConsole = (message) => {
  const seen = pc.console.length;
  onConsole(message);
  noteMarks(pc.console.slice(seen), performance.now());
};
// "ready" may have come during the boot; GATE.COM holds the timed loops until a key.
noteMarks(pc.console, performance.now());
async function waitForMark(name, timeoutMs) {
  const until = Date.now() + timeoutMs;
  while (!marks.has(name)) {
    if (Date.now() > until) throw new Error(`the batch file did not reach mark ${name}; console:\n${pc.console.slice(-20).join("\n")}`);
    await new Promise((r) => setTimeout(r, 20));
  }
}
try {
  await waitForMark("ready", 120000);
  await pc.press("Enter");
  await waitForMark(String(LOOPS.length * ROUNDS), 600000);
  await pc.reachMenu();
  await pc.pressFor("Down", /Detect For Year 2000 Problems[\s\S]*Detect For Year 2000 Problems/);
  await pc.pressFor("Down", /Install The Date Checker[\s\S]*Install The Date Checker/);
  await pc.press("Enter");
  const start = Date.now();
  let free = [];
  while (free.length < 2 && Date.now() - start < 120000) {
    const text = await pc.readText("MEMFREE.TXT");
    free = text ? text.trim().split(/\s+/).map(Number) : [];
    if (free.length < 2) await new Promise((r) => setTimeout(r, 500));
  }
  if (free.length < 2) {
    throw new Error(`MEMPROBE.COM ran ${free.length} time(s), not 2; files: ${await pc.files()}\n${(await pc.screen()).text}`);
  }
  const kb = (p) => ((p * 16) / 1024).toFixed(1);
  console.log(`largest free block at the DOS prompt (emulated PC): ${free[0]} paragraphs (${kb(free[0])} KB)`);
  console.log(`largest free block while KARDOLEN runs the command interpreter: ${free[1]} paragraphs (${kb(free[1])} KB); KARDOLEN holds ${free[0] - free[1]} paragraphs (${kb(free[0] - free[1])} KB)`);

  const wall = (i) => marks.get(String(i + 1)) - marks.get(String(i));
  const names = ["nothing", "calls", "datechk", "bare", "read"];
  const rounds = Array.from({ length: ROUNDS }, (_, r) =>
    Object.fromEntries(names.map((name, i) => [name, wall(LOOPS.length * r + i)])));
  const ms = (v) => `${v.toFixed(0)} ms`;
  const perRun = (v) => `${(v / RUNS).toFixed(2)} ms`;
  console.log(`host wall time of DOSBox-X (cycles=${CYCLES}) per loop of ${RUNS} runs, ${ROUNDS} rounds ` +
    `(do-nothing / DOS calls alone / DateChk / unknown word / store read alone): ` +
    rounds.map((r) => names.map((name) => ms(r[name])).join(" / ")).join(", "));
  const perRunMedian = Object.fromEntries(names.map((name) => [name, perRun(median(rounds.map((r) => r[name])))]));
  const ratioOf = (a, b) => median(rounds.map((r) => r[a] / r[b])).toFixed(2);
  console.log(`DateChk time against a do-nothing program of the same size: ${ratioOf("datechk", "nothing")} ` +
    `(goal: at most 1.3; median of ${ROUNDS} rounds of host wall time, the batch line and loading ` +
    `included; per run DateChk ${perRunMedian.datechk}, do-nothing ${perRunMedian.nothing}, ` +
    `KARDOLEN's start-up and end alone ${perRunMedian.bare})`);
  console.log(`DateChk's DOS and BIOS calls alone (STORCALL.EXE, the same size) against the do-nothing ` +
    `program: ${ratioOf("calls", "nothing")} (per run ${perRunMedian.calls}): what the date store's ` +
    `opens, attribute changes and writes cost in DOSBox-X, whatever program makes them`);
  console.log(`DateChk against its DOS and BIOS calls alone: ${ratioOf("datechk", "calls")} ` +
    `(what KARDOLEN's own code adds to the DOS work)`);
  console.log(`a program that only reads the store (opened for reading, no attribute change, ` +
    `nothing written; READSTOR.EXE) against the do-nothing program: ${ratioOf("read", "nothing")} ` +
    `(per run ${perRunMedian.read})`);
} finally {
  await pc.exit();
}
