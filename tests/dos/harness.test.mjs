// The emulated PC itself, driven with DOS's own commands and tiny .COM programs, so that a
// fault in the harness is told apart from a fault in KARDOLEN.EXE.
import assert from "node:assert/strict";

import { boot, launcher, recordExitCode, test } from "./harness.mjs";
import { FONT_COM } from "./programs/all_codes.mjs";
import { makeFloppy } from "./fat_disk.mjs";

// mov ax,4C2Ah / int 21h: ends with exit code 42.
const EXIT_42 = Uint8Array.from([0xb8, 0x2a, 0x4c, 0xcd, 0x21]);
const EXIT_0 = Uint8Array.from([0xb8, 0x00, 0x4c, 0xcd, 0x21]);
const EXIT_255 = Uint8Array.from([0xb8, 0xff, 0x4c, 0xcd, 0x21]);
const EXIT_199 = Uint8Array.from([0xb8, 0xc7, 0x4c, 0xcd, 0x21]);
// Word 0 at 0040:0072, then the BIOS reset entry: the restart the program makes.
const RESTART = Uint8Array.from([
  0xb8, 0x40, 0x00, 0x8e, 0xd8, 0xc7, 0x06, 0x72, 0x00, 0x00, 0x00, 0xea, 0x00, 0x00, 0xff, 0xff,
]);

test("a batch file records a program's exit code", async (t) => {
  const pc = await boot(t, {
    files: { "EXIT42.COM": EXIT_42, "EXIT0.COM": EXIT_0, "EXIT255.COM": EXIT_255, "EXIT199.COM": EXIT_199 },
    autoexec: [
      "@echo off",
      ...recordExitCode("EXIT42.COM"),
      ...recordExitCode("EXIT255.COM", "HIGH.TXT"),
      ...recordExitCode("EXIT199.COM", "MIDDLE.TXT"),
      ...recordExitCode("EXIT0.COM", "ZERO.TXT"),
    ],
  });
  assert.equal(await pc.exitCode(), 42);
  assert.equal(await pc.exitCode("HIGH.TXT"), 255);
  assert.equal(await pc.exitCode("MIDDLE.TXT"), 199);
  assert.equal(await pc.exitCode("ZERO.TXT"), 0);
});

test("the screen reads back as text, and typed keys reach the DOS prompt", async (t) => {
  const pc = await boot(t, { autoexec: ["@echo off", "cls", "echo Ready for keys"] });
  const ready = await pc.waitForText("Ready for keys");
  assert.equal(ready.row(1), "Ready for keys".padEnd(80));
  assert.equal(ready.cell(1, 1).attr, 0x07);
  await pc.type("echo Typed Text_1> TYPED.TXT\n");
  await pc.waitForFile("TYPED.TXT");
  assert.equal(await pc.readText("TYPED.TXT"), "Typed Text_1\r\n");
  const s = await pc.screen();
  assert.match(s.text, /C:\\>echo Typed Text_1> TYPED\.TXT/);
});

test("files written from the test are read by DOS, and DOS's files by the test", async (t) => {
  const pc = await boot(t, {
    files: { "IN.TXT": "first line\nsecond line\n" },
    autoexec: ["@echo off", "copy IN.TXT OUT.TXT > nul", "ren IN.TXT RENAMED.TXT", "echo done> DONE.TXT"],
  });
  await pc.waitForFile("DONE.TXT");
  assert.equal(await pc.readText("out.txt"), "first line\r\nsecond line\r\n");
  assert.equal(await pc.readFile("IN.TXT"), null);
  assert.ok((await pc.files()).includes("RENAMED.TXT"));
});

test("a restart is a new boot that runs AUTOEXEC.BAT again with the files kept", async (t) => {
  const pc = await boot(t, {
    files: { "RESTART.COM": RESTART },
    autoexec: [
      "@echo off",
      "if exist BOOT1.TXT goto second",
      "echo first> BOOT1.TXT",
      "RESTART.COM",
      ":second",
      "echo second> BOOT2.TXT",
    ],
  });
  await pc.waitForBoot(2);
  assert.equal(pc.boots, 2);
  assert.equal(await pc.readText("BOOT1.TXT"), "first\r\n");
  await pc.waitForText("C:\\>");
  assert.equal(await pc.readText("BOOT2.TXT"), "second\r\n");
});

// The backend deletes its IPX object at every reset without forgetting it; the harness
// clears the pointer at each boot, or the second reset would bring the emulator down.
test("one PC restarts twice and boots a third time with the files kept", async (t) => {
  const pc = await boot(t, {
    files: { "RESTART.COM": RESTART },
    autoexec: [
      "@echo off",
      "if exist BOOT2.TXT goto third",
      "if exist BOOT1.TXT goto second",
      "echo first> BOOT1.TXT",
      "RESTART.COM",
      ":second",
      "echo second> BOOT2.TXT",
      "RESTART.COM",
      ":third",
      "echo third> BOOT3.TXT",
    ],
  });
  await pc.waitForBoot(3);
  await pc.waitForText("C:\\>");
  assert.equal(pc.boots, 3);
  assert.equal(await pc.readText("BOOT3.TXT"), "third\r\n");
});

// No restart here: on a disk image DOSBox-X's boot at a restart brings the emulator down now
// and then (about 1 in 8, in its BIOS boot callback), so the tests that restart use a folder C:.
test("on a FAT disk image, attributes survive a rename, and a floppy image is drive A:", async (t) => {
  const pc = await boot(t, {
    disk: "fat",
    floppy: makeFloppy({ "FROM_A.TXT": "on the floppy\r\n" }),
    files: { "KEPT.TXT": "kept\n", "UTILS/INNER.TXT": "inner\n" },
    attributes: { "KEPT.TXT": 2 | 4 },
    autoexec: [
      "@echo off",
      "ren KEPT.TXT KEPT.OLD",
      "copy A:\\FROM_A.TXT C:\\ > nul",
      "echo done> DONE.TXT",
    ],
  });
  await pc.waitForFile("DONE.TXT");
  assert.equal(await pc.attributes("KEPT.OLD"), 2 | 4);
  assert.equal(await pc.attributes("KEPT.TXT"), null);
  assert.equal(await pc.readText("KEPT.OLD"), "kept\r\n");
  assert.equal(await pc.readText("UTILS\\INNER.TXT"), "inner\r\n");
  assert.equal(await pc.readText("FROM_A.TXT"), "on the floppy\r\n");
  assert.deepEqual((await pc.files()).sort(), ["DONE.TXT", "FROM_A.TXT", "KEPT.OLD", "AUTOEXEC.BAT", "UTILS"].sort());
});

test("the DOS version is the one asked for", async (t) => {
  for (const [dos, shown] of [["5.0", "5.00"], ["7.10", "7.10"]]) {
    const pc = await boot(t, { dos, autoexec: ["@echo off", "cls", "ver"] });
    await pc.waitForText(`Reported DOS version ${shown}.`);
    await pc.exit();
  }
});

test("what is sent to LPT1 is captured", async (t) => {
  const pc = await boot(t, { autoexec: ["@echo off", "echo to the printer> LPT1", "echo done> DONE.TXT"] });
  await pc.waitForFile("DONE.TXT");
  assert.equal(Buffer.from(await pc.printed()).toString("latin1"), "to the printer\r\n");
});

test("the launcher runs a program with lower-case names in its environment", async (t) => {
  const pc = await boot(t, {
    files: {
      "LAUNCH.COM": launcher({
        env: { ComSpec: "Z:\\COMMAND.COM", windir: "C:\\WINDOWS", winbootdir: "C:\\WINDOWS" },
        program: "Z:\\COMMAND.COM",
      }),
      "LAUNCH42.COM": launcher({ env: ["windir=C:\\WINDOWS"], program: "EXIT42.COM" }),
      "EXIT42.COM": EXIT_42,
      // The command interpreter's own SET sends the list to the file: a program's output
      // sent to a file with ">" can crash DOSBox-X when the program ends.
      "ENV.BAT": ["@echo off", "set > ENV.TXT"],
    },
    autoexec: ["@echo off", "LAUNCH.COM /c ENV.BAT", ...recordExitCode("LAUNCH42.COM")],
  });
  assert.equal(await pc.exitCode(), 42);
  const env = await pc.readText("ENV.TXT");
  assert.match(env, /^windir=C:\\WINDOWS\r?$/m);
  assert.match(env, /^winbootdir=C:\\WINDOWS\r?$/m);
  assert.match(env, /^ComSpec=Z:\\COMMAND\.COM\r?$/m);
});

test("every code and every colour reads back from the screen", async (t) => {
  const pc = await boot(t, { files: { "FONT.COM": FONT_COM }, autoexec: ["@echo off", "FONT.COM"] });
  const s = await pc.waitForScreen((screen) => screen.codes[5][15] === 0xdb && screen.cell(16, 6).fg === 15);
  // Blank pictures (0, 32, 255) read as a space on their background; the rest as drawn,
  // but for the blocks in two dark colours, which the picture cannot tell from their
  // mirror images in swapped colours (the program draws none).
  const blank = new Set([0x00, 0x20, 0xff]);
  const blocks = new Set([0xdb, 0xdc, 0xdd, 0xde, 0xdf]);
  const wrong = [];
  for (const [firstRow, attr] of [[0, 0x07], [10, 0x4e]]) {
    for (let code = 0; code < 256; code++) {
      if (attr === 0x07 && blocks.has(code)) continue;
      const x = (code % 80) + 1;
      const y = firstRow + Math.floor(code / 80) + 1;
      const cell = s.cell(x, y);
      const want = blank.has(code) ? { code: 0x20, attr: (attr & 0xf0) | (attr >> 4) } : { code, attr };
      if (cell.code !== want.code || cell.attr !== want.attr) {
        wrong.push(`code ${code} in ${attr.toString(16)} read as ${cell.code} in ${cell.attr.toString(16)}`);
      }
    }
  }
  for (let colour = 1; colour < 16; colour++) {
    const cell = s.cell(colour + 1, 6);
    if (cell.fg !== colour) wrong.push(`full block in colour ${colour} read as ${cell.fg}`);
  }
  assert.deepEqual(wrong, []);
  assert.deepEqual(s.guesses, []);
});
