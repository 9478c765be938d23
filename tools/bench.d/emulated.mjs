// The figures tools/bench takes from the emulated PC, in one run of DOSBox-X:
// - the largest free block DOS has at the prompt and while KARDOLEN runs its command
//   interpreter (MEMPROBE.COM stands in for the interpreter: KARDOLEN Recover EXECs it);
// - the time of N runs of `KARDOLEN DateChk` with a store in place against N runs of a
//   do-nothing program, read by CLOCK.COM around each batch loop.
// Usage: node tools/bench.d/emulated.mjs <KARDOLEN.EXE>; prints "name: value" lines.
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { boot, clockReader } from "../../tests/dos/harness.mjs";
import { assembleCom } from "../../tests/dos/launcher/build.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const RUNS = Number(process.env.BENCH_RUNS || 40);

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

const exeFile = process.argv[2];
const pc = await boot(null, {
  files: {
    "KARDOLEN.EXE": new Uint8Array(readFileSync(exeFile)),
    "MEMPROBE.COM": assembleCom(path.join(here, "memprobe.s")),
    "NOTHING.COM": assembleCom(path.join(here, "nothing.s")),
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
    ...loop("C:\\NOTHING.COM"),
    ...stamp("T1.BIN"),
    ...loop("KARDOLEN DateChk"),
    ...stamp("T2.BIN"),
    ...loop("KARDOLEN Bench"),
    ...stamp("T3.BIN"),
    "set COMSPEC=C:\\MEMPROBE.COM",
    "KARDOLEN Recover",
  ],
  timeoutMs: 60000,
});
try {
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
  console.log(`DateChk time against a do-nothing program: ${ratio} (goal: at most 1.3)`);
} finally {
  await pc.exit();
}
