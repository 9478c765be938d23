#!/usr/bin/env node
// `npm test`: every tests/dos/*.test.mjs under node:test, two emulated PCs at a time, then
// the emulator crashes of the run after node:test's own summary. A crash fails its test
// already; the count tells crashes apart from the program's faults. Arguments are passed
// to node --test (e.g. a file or --test-name-pattern).
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

const dir = mkdtempSync(path.join(tmpdir(), "kardolen-crashes-"));
const log = path.join(dir, "crashes.jsonl");
const args = process.argv.slice(2);
const child = spawn(process.execPath, ["--test", "--test-concurrency=2", ...(args.length ? args : ["tests/dos/"])], {
  stdio: "inherit",
  env: { ...process.env, KARDOLEN_CRASH_LOG: log },
});
const code = await new Promise((resolve) => child.on("exit", (c, signal) => resolve(c ?? (signal ? 1 : 0))));

let crashes = [];
try {
  crashes = readFileSync(log, "utf8").split("\n").filter(Boolean).map((line) => JSON.parse(line));
} catch {
  // no crash was written
}
rmSync(dir, { recursive: true, force: true });
console.log(`emulator crashes: ${crashes.length}`);
for (const crash of crashes) {
  console.log(`  ${crash.file}: ${crash.test}: ${crash.message}${crash.expected ? ` [expected by the test: ${crash.expected}]` : ""}`);
}
process.exit(code);
