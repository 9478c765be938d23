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

test("the interactive mode shows its first screen with the clock running, and Esc leaves", { skip: needExe() }, async (t) => {
  const pc = await boot(t, {
    files: { "KARDOLEN.EXE": exe() },
    autoexec: ["@echo off", ...recordExitCode("KARDOLEN.EXE"), "KARDOLEN.EXE Nonsense"],
  });
  await pc.waitForText("Press any key to continue or <ESC> to abort");
  // The timer-tick clock in row 1, columns 72-79, black on light grey, and ticking.
  const first = await pc.waitForScreen((s) => /^\d\d:\d\d:\d\d$/.test(s.row(1).slice(71, 79)));
  assert.equal(first.cell(72, 1).attr, 0x70);
  await pc.waitForScreen((s) => s.row(1).slice(71, 79) !== first.row(1).slice(71, 79), { timeoutMs: 5000 });
  await pc.press("Esc");
  assert.equal(await pc.exitCode(), 0);
});

// A full command line of odd bytes (no CR, LF, EOF or the shell's |<>%): an unknown word.
test("a 126-character command line of odd bytes ends the run with exit code 0", { skip: needExe() }, async (t) => {
  const odd = [];
  for (let c = 1; odd.length < 126; c = (c % 255) + 1) {
    if ([10, 13, 26, 0x7c, 0x3c, 0x3e, 0x25, 0x22].includes(c)) continue;
    odd.push(c);
  }
  odd[0] = 0xff;
  const line = Buffer.concat([Buffer.from("KARDOLEN.EXE "), Buffer.from(odd)]);
  const batch = Buffer.concat([line, Buffer.from("\r\nif errorlevel 1 goto bad\r\necho 0> EXITCODE.TXT\r\ngoto end\r\n:bad\r\necho bad> EXITCODE.TXT\r\n:end\r\n")]);
  const pc = await boot(t, {
    files: { "KARDOLEN.EXE": exe(), "ODD.BAT": new Uint8Array(batch) },
    autoexec: ["@echo off", "call ODD.BAT"],
  });
  await pc.waitForFile("EXITCODE.TXT");
  assert.equal(await pc.readText("EXITCODE.TXT"), "0\r\n");
});
