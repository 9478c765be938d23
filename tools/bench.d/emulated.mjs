// The figures tools/bench takes from the emulated PC, in one run of DOSBox-X:
// - the largest free block DOS has at the prompt and while KARDOLEN runs its command
//   interpreter (MEMPROBE.COM stands in for the interpreter: KARDOLEN Recover EXECs it);
// - the time of N runs of `KARDOLEN DateChk` with a store in place against N runs of a
//   do-nothing program of KARDOLEN.EXE's size: the host's wall time of DOSBox-X
//   (cycles=max, as in the tests) running each batch loop, timed by the console lines the
//   batch file echoes between loops, over several rounds; and the emulated time, read by
//   CLOCK.COM around one pair of loops.
// Usage: node tools/bench.d/emulated.mjs <KARDOLEN.EXE>; prints "name: value" lines.
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { boot, clockReader } from "../../tests/dos/harness.mjs";
import { assembleCom } from "../../tests/dos/launcher/build.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const RUNS = Number(process.env.BENCH_RUNS || 40);
const ROUNDS = Number(process.env.BENCH_ROUNDS || 5);
const MARK = "KARDOLEN-BENCH";

// The store's record: Day, Month, Year, Hour, Minute, Second, then the day number (32 bits).
function stampBytes(day, month, year) {
  const bytes = new Uint8Array(16);
  const view = new DataView(bytes.buffer);
  [day, month, year, 0, 0, 0].forEach((v, i) => view.setUint16(2 * i, v, true));
  const before = [0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334][month - 1];
  view.setInt32(12, (((365 * year + before + day) % 65536) << 16) >> 16, true);
  return bytes;
}

function hundredths(record) {
  const [h, m, s, c] = record.slice(4, 8);
  return ((h * 60 + m) * 60 + s) * 100 + c;
}

// Plain repeated lines: the batch costs the same for both programs.
const loop = (command) => Array(RUNS).fill(command);
const stamp = (file) => ["C:\\CLOCK.COM", `copy CLOCK.BIN ${file} > nul`];

// NOTHING.EXE: KARDOLEN.EXE's header, then nothing.s's code where KARDOLEN's entry is (the
// image's first byte), then blanks to KARDOLEN.EXE's size: DOS reads, sets up and frees the
// same file and block for both.
function nothingExe(kardolen) {
  const code = assembleCom(path.join(here, "nothing.s"));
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

// Rounds of the loops, each loop opened by an echoed mark: the do-nothing program,
// DateChk, and KARDOLEN with a word it does not know (its start-up and end alone).
const LOOPS = ["C:\\NOTHING.EXE", "KARDOLEN DateChk", "KARDOLEN Bench"];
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
    "NOTHING.EXE": nothingExe(kardolen),
    "GATE.COM": assembleCom(path.join(here, "gate.s")),
    "CLOCK.COM": clockReader(),
    "DATETIME.Y2K": stampBytes(1, 1, 1999),
    // Recover finds a test's copies and runs the interpreter to put them back.
    "AUTOEXEC.Y2K": "@echo off\n",
    "CONFIG.Y2K": "FILES=30\n",
    "MSDOS.Y2K": "[Options]\n",
  },
  autoexec: [
    "@echo off",
    "date 06/15/1999",
    "C:\\MEMPROBE.COM",
    "KARDOLEN DateChk",
    ...stamp("T0.BIN"),
    ...loop("C:\\NOTHING.EXE"),
    ...stamp("T1.BIN"),
    ...loop("KARDOLEN DateChk"),
    ...stamp("T2.BIN"),
    ...loop("KARDOLEN Bench"),
    ...stamp("T3.BIN"),
    `echo ${MARK} ready`,
    "C:\\GATE.COM",
    ...timedRounds(),
    "set COMSPEC=C:\\MEMPROBE.COM",
    "KARDOLEN Recover",
  ],
  timeoutMs: 60000,
});
// The host's time of each mark, taken as its console line arrives.
const marks = new Map();
const onConsole = pc.onConsole.bind(pc);
pc.onConsole = (message) => {
  const seen = pc.console.length;
  onConsole(message);
  const now = performance.now();
  for (const line of pc.console.slice(seen)) {
    const m = line.trim().match(new RegExp(`^${MARK} (\\S+)$`));
    if (m && !marks.has(m[1])) marks.set(m[1], now);
  }
};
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
  let t0, t1, t2, t3;
  const times = [];
  for (const f of ["T0.BIN", "T1.BIN", "T2.BIN", "T3.BIN"]) times.push(hundredths(await pc.readFile(f)));
  [t0, t1, t2, t3] = times;
  const nothing = t1 - t0;
  const datechk = t2 - t1;
  const bare = t3 - t2;
  const kb = (p) => ((p * 16) / 1024).toFixed(1);
  console.log(`largest free block at the DOS prompt (emulated PC): ${free[0]} paragraphs (${kb(free[0])} KB)`);
  console.log(`largest free block while KARDOLEN runs the command interpreter: ${free[1]} paragraphs (${kb(free[1])} KB); KARDOLEN holds ${free[0] - free[1]} paragraphs (${kb(free[0] - free[1])} KB)`);
  const each = (hundredthsOfAll) => `${((hundredthsOfAll * 10) / RUNS).toFixed(1)} ms`;
  console.log(`emulated time per run, ${RUNS} runs each: do-nothing program ${each(nothing)}, ` +
    `KARDOLEN DateChk with a store ${each(datechk)}, KARDOLEN with a word it does not know ` +
    `(start-up and end alone) ${each(bare)}`);
  // DOSBox-X loads and ends programs in its own code, outside the emulated time; a program
  // that does nothing then takes less than the clock's 55 ms tick over all its runs.
  const ratio = nothing > 0 ? (datechk / nothing).toFixed(2)
    : `not measurable (the do-nothing runs took under one clock tick in all; DateChk ${each(datechk)} a run)`;
  console.log(`DateChk emulated time against a do-nothing program: ${ratio}`);

  const wall = (i) => marks.get(String(i + 1)) - marks.get(String(i));
  const rounds = Array.from({ length: ROUNDS }, (_, r) => ({
    nothing: wall(LOOPS.length * r), datechk: wall(LOOPS.length * r + 1), bare: wall(LOOPS.length * r + 2),
  }));
  const ms = (v) => `${v.toFixed(0)} ms`;
  const perRun = (v) => `${(v / RUNS).toFixed(1)} ms`;
  console.log(`host wall time of DOSBox-X (cycles=max) per loop of ${RUNS} runs, ${ROUNDS} rounds: ` +
    rounds.map((r) => `do-nothing ${ms(r.nothing)} / DateChk ${ms(r.datechk)} / unknown word ${ms(r.bare)}`).join(", "));
  const nothingMedian = median(rounds.map((r) => r.nothing));
  const datechkMedian = median(rounds.map((r) => r.datechk));
  const bareMedian = median(rounds.map((r) => r.bare));
  const ratioMedian = median(rounds.map((r) => r.datechk / r.nothing));
  console.log(`DateChk time against a do-nothing program of the same size: ${ratioMedian.toFixed(2)} ` +
    `(median of ${ROUNDS} rounds of host wall time; per run DateChk ${perRun(datechkMedian)}, ` +
    `do-nothing ${perRun(nothingMedian)}, KARDOLEN's start-up and end alone ${perRun(bareMedian)}, ` +
    `the batch line and loading included; goal: at most 1.3)`);
} finally {
  await pc.exit();
}
