#!/usr/bin/env node
// `npm test`: every tests/dos/*.test.mjs under node:test, two emulated PCs at a time, then
// the emulator crashes of the run after node:test's own summary. A crash fails its test
// already; the count tells crashes apart from the program's faults. Arguments are passed
// to node --test: `npm test -- tests/dos/FILE.test.mjs` (or `node tests/dos/suite.mjs
// FILE`) runs one file, `-- --test-name-pattern=...` some tests of every file.
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

const dir = mkdtempSync(path.join(tmpdir(), "kardolen-crashes-"));
const log = path.join(dir, "crashes.jsonl");
// Without a file or folder named, every test of the emulated PC and of the release.
const EVERY_TEST = ["tests/dos/", "tests/release/"];
const args = process.argv.slice(2);
const named = args.some((a) => !a.startsWith("-"));
const child = spawn(process.execPath, ["--test", "--test-concurrency=2", ...args, ...(named ? [] : EVERY_TEST)], {
  stdio: "inherit",
  env: { ...process.env, KARDOLEN_CRASH_LOG: log },
});
const code = await new Promise((resolve) => child.on("exit", (c, signal) => resolve(c ?? (signal ? 1 : 0))));

let entries = [];
try {
  entries = readFileSync(log, "utf8").split("\n").filter(Boolean).map((line) => JSON.parse(line));
} catch {
  // no crash was written
}
rmSync(dir, { recursive: true, force: true });
const crashes = entries.filter((e) => !e.rerun);
const reruns = entries.filter((e) => e.rerun);
console.log(`emulator crashes: ${crashes.length}`);
for (const crash of crashes) {
  console.log(`  ${crash.file}: ${crash.test}: ${crash.message}${crash.expected ? ` [expected by the test: ${crash.expected}]` : ""}`);
}
console.log(`tests run a second time after DOSBox-X's crash in its BIOS boot entry: ${reruns.length}`);
for (const rerun of reruns) console.log(`  ${rerun.file}: ${rerun.test}`);
process.exit(code);
