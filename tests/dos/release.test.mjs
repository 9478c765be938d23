// The release on a PC: the floppy image in drive A:, the commands that README.TXT's
// installing section gives typed in order, and the program started from C:\ through the
// menu to the installation of the date checker, on a C: that is a FAT disk image.
import assert from "node:assert/strict";
import { after, before } from "node:test";

import { decodeCp437Text } from "./cp437.mjs";
import { CHECKER_LINES, CHECKER_PREFIX, MENU_DETECT, MENU_INSTALL, crlf, menuDown } from "./fixture.mjs";
import { boot, exe, test } from "./harness.mjs";
import { makeRelease, needRelease, readFloppy } from "../release/release.mjs";

// The user's own AUTOEXEC.BAT hands over to INSTALL.BAT for good.
const USER_AUTOEXEC = ["@echo off", "prompt $p$g", "INSTALL"];

// The block of commands (lines four columns in) of a README.TXT section.
function sectionCommands(readme, title) {
  const lines = readme.split("\r\n");
  const start = lines.indexOf(title);
  assert.ok(start >= 0 && /^-+$/.test(lines[start + 1]), `README.TXT has a section ${title}`);
  const end = lines.findIndex((l, i) => i > start + 1 && /^(=+|-+)$/.test(lines[i + 1] ?? "") && l !== "");
  const body = lines.slice(start + 2, end < 0 ? undefined : end);
  const first = body.findIndex((l) => l.startsWith("    "));
  assert.ok(first >= 0, `${title} lists commands`);
  const block = [];
  for (let i = first; i < body.length && body[i].startsWith("    "); i++) block.push(body[i].slice(4));
  return block;
}

const skip = needRelease();
let release;
before(() => { if (!skip) release = makeRelease(); });
after(() => release?.remove());

test("installed from the floppy as README.TXT says, the program puts the checker on C:", { skip }, async (t) => {
  const floppy = readFloppy(release.ima);
  const readme = decodeCp437Text(floppy.read("README.TXT"));
  const install = sectionCommands(readme, "INSTALLING");
  assert.equal(install.at(-1), "KARDOLEN", "the installing commands end by starting the program");
  assert.deepEqual(sectionCommands(readme, "WHAT THE DATE CHECKER CHANGES"), CHECKER_LINES,
    "README.TXT shows the lines the checker writes");

  // The commands run from a batch file, which gives them as they stand without a key being
  // lost while the PC still starts, beginning on drive A: as someone who has just looked at
  // the floppy would; AUTOEXEC.BAT hands over to it for good.
  const pc = await boot(t, {
    disk: "fat",
    floppy: release.ima,
    autoexec: USER_AUTOEXEC,
    files: { "INSTALL.BAT": ["@echo off", "A:", ...install].join("\n") + "\n" },
  });
  await pc.reachMenu();
  await menuDown(pc, MENU_DETECT);
  await menuDown(pc, MENU_INSTALL);
  await pc.pressFor("Enter", "Do You Want Me To Do That For You (Y/N)?", { timeoutMs: 30000 });
  // N answers the question and leaves the window as it is, waiting for a key; only that
  // key (which the question would not take) brings the menu back.
  await pc.press("N");
  await pc.pressFor("Space", "Use The Cursor Keys To Point - ENTER To Select");

  assert.deepEqual(await pc.readFile("KARDOLEN.EXE"), exe(), "C:\\KARDOLEN.EXE is the program from the floppy");
  assert.equal(decodeCp437Text(await pc.readFile("AUTOEXEC.BAT")), CHECKER_PREFIX + crlf(USER_AUTOEXEC),
    "AUTOEXEC.BAT begins with the checker's four lines, the user's lines after them");
  const store = await pc.readFile("DATETIME.Y2K");
  assert.equal(store?.length, 16, "DATETIME.Y2K holds one 16-byte record");
  assert.equal(await pc.attributes("DATETIME.Y2K"), 7, "DATETIME.Y2K is read-only, hidden and system");
  const program = await pc.attributes("KARDOLEN.EXE");
  assert.ok(program !== null && (program & 0x02) !== 0, `KARDOLEN.EXE is hidden (attributes ${program})`);
  assert.deepEqual((await pc.files()).filter((n) => /\.Y2K$/i.test(n) && n.toUpperCase() !== "DATETIME.Y2K"), [],
    "no work file is left behind");
});
