// Scratch checks of the real KARDOLEN.EXE in the emulated PC (the full suite is tests/dos).
//   KARDOLEN_EXE=/tmp/build-dos/KARDOLEN.EXE node --test tools/dos-smoke/
import assert from "node:assert/strict";
import { test } from "node:test";

import { boot, exe, needExe, recordExitCode } from "../../tests/dos/harness.mjs";

test("an unknown first word ends at once with exit code 0", { skip: needExe() }, async (t) => {
  const pc = await boot(t, {
    files: { "KARDOLEN.EXE": exe() },
    autoexec: ["@echo off", ...recordExitCode("KARDOLEN.EXE Nonsense")],
  });
  assert.equal(await pc.exitCode(), 0);
});

test("the interactive mode shows its first screen", { skip: needExe() }, async (t) => {
  const pc = await boot(t, { files: { "KARDOLEN.EXE": exe() }, autoexec: ["@echo off", "KARDOLEN"] });
  const s = await pc.waitForScreen((s) => !/C:\\>/.test(s.text), { timeoutMs: 20000 });
  await new Promise((r) => setTimeout(r, 1500));
  console.log((await pc.screen()).text);
});
