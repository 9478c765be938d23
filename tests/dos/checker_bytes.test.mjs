// The real KARDOLEN.EXE in the emulated PC keeps every byte of AUTOEXEC.BAT: the menu
// installation writes the checker's four lines, then the user's file byte for byte, then
// CR LF only after a last line left open, whatever its line ends, line lengths, zero bytes
// and end-of-file characters. And an extended key that ends the program leaves nothing for
// the DOS prompt.
import assert from "node:assert/strict";

import { CHECKER_PREFIX, MENU_DETECT, MENU_INSTALL, bytes, menuDown } from "./fixture.mjs";
import { boot, exe, needExe, recordExitCode, test } from "./harness.mjs";

const printable = (b) => [...b].map((c) => (c >= 32 && c < 127 ? String.fromCharCode(c)
  : `<${c.toString(16).padStart(2, "0").toUpperCase()}>`)).join("");

// What the installation must write from the user's bytes.
function installedFrom(user) {
  const last = user.length ? user.charCodeAt(user.length - 1) : null;
  const open = last !== null && last !== 13 && last !== 10 && last !== 0x1A;
  return CHECKER_PREFIX + user + (open ? "\r\n" : "");
}

const thirtyLfLines = Array.from({ length: 30 }, (_, i) => `REM line ${i + 1}\n`).join("");
// Each run of the installation costs the way through the start-up screens, so the shapes
// share four files: every one of them is in the host tests' table on its own.
const CASES = [
  { what: "thirty lines ended by LF alone", user: thirtyLfLines },
  { what: "lines ended by CR alone, the last left open", user: "@ECHO OFF\rPROMPT $P$G\rPATH C:\\DOS" },
  { what: "mixed line ends", user: "@ECHO OFF\r\nPROMPT $P$G\nPATH C:\\DOS\rCLS\n\rVER\r\r\n" },
  { what: "a 2,000-character line, then bytes after an end-of-file character",
    user: "@ECHO OFF\r\nSET X=" + "x".repeat(2000) + "\r\nVER\x1ADEL *.*\r\n\0MORE" },
];

test("the menu installation copies AUTOEXEC.BAT whole, whatever its line ends",
  { skip: needExe() }, async (t) => {
    // AUTOEXEC.BAT hands over to CASES.BAT for good, so the batch that runs reads nothing of
    // the AUTOEXEC.BAT each installation rewrites.
    const pc = await boot(t, {
      files: { "KARDOLEN.EXE": exe(), "CASES.BAT": ["@echo off", ...CASES.map(() => "KARDOLEN")] },
      autoexec: ["@echo off", "CASES"],
    });
    for (const c of CASES) {
      await pc.reachMenu();
      await pc.writeFile("AUTOEXEC.BAT", bytes(c.user));
      await menuDown(pc, MENU_DETECT);
      await menuDown(pc, MENU_INSTALL);
      await pc.pressFor("Enter", "Do You Want Me To Do That For You (Y/N)?", { timeoutMs: 30000 });
      const written = await pc.readFile("AUTOEXEC.BAT");
      assert.equal(printable(written), printable(bytes(installedFrom(c.user))), c.what);
      assert.equal(await pc.readFile("AUTOEXEC.Y2K"), null, `${c.what}: the work file became AUTOEXEC.BAT`);
      await pc.press("N");
      await pc.pressFor("Space", "Use The Cursor Keys To Point - ENTER To Select");
      // The menu comes back with the bar on item 1; Up wraps to item 5.
      await pc.pressFor("Up", /Exit From The Program[\s\S]*Exit From The Program/);
      await pc.pressFor("Enter", (s) => !s.text.includes("Use The Cursor Keys To Point"));
    }
  });

test("PgDn at Recovery Impossible ends the program and leaves a clean DOS prompt",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, {
      files: { "KARDOLEN.EXE": exe() },
      autoexec: ["@echo off", ...recordExitCode("KARDOLEN Recover")],
    });
    await pc.waitForText("Recovery Impossible - Press A Key");
    await pc.press("PgDn");
    assert.equal(await pc.exitCode(), 0);
    const prompt = await pc.waitForScreen((s) => /^C:\\>/.test(s.rows[0]), { what: "the DOS prompt" });
    // The prompt and the cursor ("_" while it shows), nothing typed after them.
    assert.match(prompt.rows[0], /^C:\\>_? *$/, `nothing typed at the prompt:\n${prompt.text}`);
    assert.ok(prompt.rows.slice(1).every((r) => r.trim() === ""), prompt.text);
  });

// On a FAT disk, where DOSBox-X keeps attributes (a host folder drops them on a rename).
// The user's AUTOEXEC.BAT hands over to RUN.BAT for good, so the batch that runs reads
// nothing of the AUTOEXEC.BAT the installation rewrites.
const USER_AUTOEXEC = "@ECHO OFF\r\nPROMPT $P$G\r\nRUN\r\n";
const onFatDisk = (attributes) => ({
  disk: "fat",
  files: { "KARDOLEN.EXE": exe(), "AUTOEXEC.BAT": bytes(USER_AUTOEXEC), "RUN.BAT": ["@echo off", "KARDOLEN"] },
  attributes: { "AUTOEXEC.BAT": attributes },
});
const HIDDEN = 2, SYSTEM = 4, READ_ONLY = 1;

async function installFromMenu(pc, until) {
  await pc.reachMenu();
  await menuDown(pc, MENU_DETECT);
  await menuDown(pc, MENU_INSTALL);
  return pc.pressFor("Enter", until, { timeoutMs: 30000 });
}

test("a hidden system AUTOEXEC.BAT is installed and stays hidden and system",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, onFatDisk(HIDDEN | SYSTEM));
    await installFromMenu(pc, "Do You Want Me To Do That For You (Y/N)?");
    assert.equal(printable(await pc.readFile("AUTOEXEC.BAT")), printable(bytes(installedFrom(USER_AUTOEXEC))));
    assert.equal((await pc.attributes("AUTOEXEC.BAT")) & 7, HIDDEN | SYSTEM);
    assert.equal(await pc.readFile("AUTOEXEC.Y2K"), null);
  });

test("a read-only AUTOEXEC.BAT is refused before anything is written",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, onFatDisk(READ_ONLY | HIDDEN));
    await installFromMenu(pc, "Installation Failed - Press A Key");
    assert.equal(printable(await pc.readFile("AUTOEXEC.BAT")), printable(bytes(USER_AUTOEXEC)));
    assert.equal((await pc.attributes("AUTOEXEC.BAT")) & 7, READ_ONLY | HIDDEN);
    assert.equal(await pc.readFile("AUTOEXEC.Y2K"), null);
    assert.equal(await pc.readFile("DATETIME.Y2K"), null, "not even the day of installation");
  });
