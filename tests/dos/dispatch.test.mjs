// KARDOLEN.EXE's first word in the emulated PC: only the exact mode words start a mode;
// any other word ends the run at once with exit code 0, showing and changing nothing.
import assert from "node:assert/strict";

import { boot, exe, needExe, recordExitCode, setClock, test } from "./harness.mjs";
import { expectScreen } from "./screens.mjs";

const skip = needExe();
const USER_FILES = {
  "AUTOEXEC.Y2K": "@echo off\nrem the user's own\n",
  "CONFIG.Y2K": "FILES=40\n",
  "NOTES.TXT": "keep me\n",
};

async function contents(pc) {
  const out = {};
  for (const name of (await pc.files()).sort()) out[name] = Buffer.from(await pc.readFile(name)).toString("latin1");
  return out;
}

test("words that are no mode word end the run with exit code 0, nothing shown and nothing changed", { skip }, async (t) => {
  const words = ["stage_2", "STAGE_2", "DATECHK", "datechk", "?", "ReCover", "Stage_2x", "/?"];
  const pc = await boot(t, {
    files: { "KARDOLEN.EXE": exe(), ...USER_FILES },
    autoexec: [
      "@echo off",
      "cls",
      ...words.flatMap((word, i) => recordExitCode(`KARDOLEN ${word}`, `EXIT${i}.TXT`)),
      "echo All words run",
    ],
  });
  const screen = await pc.waitForText("All words run");
  assert.equal(screen.row(1), "All words run".padEnd(80), "the program wrote to the screen");
  for (let i = 0; i < words.length; i++) {
    assert.equal(await pc.exitCode(`EXIT${i}.TXT`), 0, `exit code after KARDOLEN ${words[i]}`);
  }
  const after = await contents(pc);
  for (const [name, text] of Object.entries(USER_FILES)) {
    assert.equal(after[name], text.replace(/\n/g, "\r\n"), `${name} changed`);
  }
  const expectedNames = ["AUTOEXEC.BAT", "KARDOLEN.EXE", ...Object.keys(USER_FILES), ...words.map((_, i) => `EXIT${i}.TXT`)];
  assert.deepEqual(Object.keys(after).sort(), expectedNames.sort());
});

test("the word is found after leading blanks and the words after it are ignored", { skip }, async (t) => {
  // No backups on C:, so Recover mode says so and waits for a key. The simulated PC's
  // day, so that the title bar matches the shared screen.
  const pc = await boot(t, {
    files: { "KARDOLEN.EXE": exe() },
    autoexec: ["@echo off", ...setClock({ date: "06/15/1998" }), ...recordExitCode("KARDOLEN    Recover now please")],
  });
  await expectScreen(pc, "recover_impossible");
  await pc.press("Enter");
  assert.equal(await pc.exitCode(), 0);
});

test("RECOVER, Recover and recover all start Recover mode", { skip }, async (t) => {
  for (const word of ["RECOVER", "Recover", "recover"]) {
    const pc = await boot(t, { files: { "KARDOLEN.EXE": exe() }, autoexec: ["@echo off", ...recordExitCode(`KARDOLEN ${word}`)] });
    await pc.waitForText("Recovery Impossible - Press A Key");
    await pc.press("Space");
    assert.equal(await pc.exitCode(), 0, word);
    await pc.exit();
  }
});

// A full command line of odd bytes (no CR, LF, EOF or the shell's |<>%): an unknown word.
test("a 126-character command line of odd bytes ends the run with exit code 0", { skip }, async (t) => {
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
