// The millennium test in the emulated PC: from the menu through the real restart to the
// verdict and back into the user's own boot files; the failed verdict with the checker
// installed; Recover after an interrupted test; the menu's installation.
import assert from "node:assert/strict";
import { test } from "node:test";

import { boot, exe, needExe } from "./harness.mjs";

const crlf = (lines) => lines.map((l) => l + "\r\n").join("");
const bytes = (text) => new Uint8Array([...text].map((c) => c.charCodeAt(0)));
const asText = (b) => (b === null ? null : String.fromCharCode(...b));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function waitUntil(what, check, timeoutMs = 30000) {
  const until = Date.now() + timeoutMs;
  while (!(await check())) {
    if (Date.now() > until) throw new Error(`${what} did not happen within ${timeoutMs} ms`);
    await sleep(200);
  }
}

// BOOTLOG.TXT gets a line each time the user's own AUTOEXEC.BAT runs.
async function waitForUserBoots(pc, n) {
  await waitUntil(`user boot ${n}`,
    async () => asText(await pc.readFile("BOOTLOG.TXT")) === "user\r\n".repeat(n));
}

// The user's own boot files. AUTOEXEC.BAT starts the program only while RUNKARD.TXT is
// there, and logs every boot that runs it.
const USER_AUTOEXEC = crlf(["@echo off", "echo user>>BOOTLOG.TXT", "if exist RUNKARD.TXT KARDOLEN"]);
const USER_CONFIG = crlf(["FILES=40", "BUFFERS=30", "DEVICE=C:\\DOS\\HIMEM.SYS"]);
const USER_MSDOS = crlf(["[Paths]", "WinDir=C:\\WIN95", "[Options]", "BootGUI=1", ";" + "y".repeat(1100)]);

const TEST_AUTOEXEC = crlf(["@Echo Off", "Cls", "Kardolen Stage_2"]);
const TEST_CONFIG = crlf(["Files=30", "Buffers=20"]);
const CHECKER_PREFIX = crlf([
  "@Echo Off",
  "Rem AutoExec Entry For Year 2000 Date Correction Software",
  "Kardolen DateChk",
  "Rem Must NOT Be Removed From The Beginning Of This AutoExec File",
]);

function userFiles({ msdos = true } = {}) {
  const files = { "KARDOLEN.EXE": exe(), "RUNKARD.TXT": "go", "CONFIG.SYS": bytes(USER_CONFIG) };
  if (msdos) files["MSDOS.SYS"] = bytes(USER_MSDOS);
  return files;
}

// Through the operating instructions and the terms of use to the main menu.
async function reachMenu(pc) {
  await pc.waitForText("Press any key to continue or <ESC> to abort", { timeoutMs: 30000 });
  await pc.press("Enter");
  await pc.waitForText("Use PgDn For More");
  await pc.press("PgDn", "PgDn", "PgDn");
  await pc.waitForText("Do Not Accept");
  await pc.press("Enter");
  await pc.waitForText("Use The Cursor Keys To Point - ENTER To Select");
}

// Menu item 2 up to the restart warning; returns once the warning shows.
async function runTestToRestartWarning(pc, { dosKey = "y" } = {}) {
  await reachMenu(pc);
  await pc.press("Down", "Enter");
  await pc.waitForText("Only continue if you agree with the above.");
  await pc.press("C");
  await pc.waitForText("I Believe You Are Running Operating System");
  await pc.press(dosKey.toUpperCase());
  await pc.waitForText("Testing Your System");
}

async function expectUserFilesBack(pc, { msdos = true, autoexec = USER_AUTOEXEC } = {}) {
  assert.equal(asText(await pc.readFile("AUTOEXEC.BAT")), autoexec);
  assert.equal(asText(await pc.readFile("CONFIG.SYS")), USER_CONFIG);
  if (msdos) assert.equal(asText(await pc.readFile("MSDOS.SYS")), USER_MSDOS);
  for (const copy of ["AUTOEXEC.Y2K", "CONFIG.Y2K", "MSDOS.Y2K"]) {
    assert.equal(await pc.readFile(copy), null, `${copy} is left behind: ${await pc.files()}`);
  }
}

test("the whole millennium test passes on a clock that reaches 2000 and restores DOS 7's files",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, { files: userFiles(), autoexec: USER_AUTOEXEC, dos: "7.10" });
    await runTestToRestartWarning(pc);
    // While the progress display runs, the replacements stand in the user's files' place.
    assert.equal(asText(await pc.readFile("AUTOEXEC.BAT")), TEST_AUTOEXEC);
    assert.equal(asText(await pc.readFile("CONFIG.SYS")), TEST_CONFIG);
    assert.equal(asText(await pc.readFile("AUTOEXEC.Y2K")), USER_AUTOEXEC);
    assert.equal(asText(await pc.readFile("CONFIG.Y2K")), USER_CONFIG);
    assert.equal(asText(await pc.readFile("MSDOS.Y2K")), USER_MSDOS);
    assert.equal((await pc.readFile("MSDOS.SYS")).length, 1661);
    await pc.deleteFile("RUNKARD.TXT");

    await pc.waitForText("I'm About To Reboot Your Computer!!", { timeoutMs: 45000 });
    await pc.press("Enter");
    await pc.waitForBoot(2);
    await pc.waitForText("Finished Testing");
    await pc.press("Space");
    const verdict = await pc.waitForText("All Tests Passed");
    assert.equal(verdict.row(7).slice(30, 48), " All Tests Passed ");
    assert.match(verdict.row(13), /check, you should consider installing {2}the {2}date/);
    await pc.press("Enter");

    // The user's AUTOEXEC.BAT runs again after the second restart.
    await pc.waitForBoot(3);
    await waitForUserBoots(pc, 2);
    await expectUserFilesBack(pc);
  });

test("a clock that falls back to 1980 fails, and Enter installs the checker above the user's lines",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, { files: userFiles({ msdos: false }), autoexec: USER_AUTOEXEC, dos: "6.22" });
    await runTestToRestartWarning(pc);
    assert.equal(await pc.readFile("MSDOS.Y2K"), null, "DOS 6 leaves MSDOS.SYS alone");
    // A clock without a century: the boot after the restart finds 1 January 1980.
    await pc.writeFile("AUTOEXEC.BAT", ["@Echo Off", "date 01-01-1980", "Cls", "Kardolen Stage_2"]);
    await pc.deleteFile("RUNKARD.TXT");

    await pc.waitForText("I'm About To Reboot Your Computer!!", { timeoutMs: 45000 });
    await pc.press("Enter");
    await pc.waitForBoot(2);
    await pc.waitForText("Finished Testing");
    await pc.press("Space");
    await pc.waitForText("BIOS Test Failed");
    await pc.press("Enter");
    await pc.waitForText("Your computer has failed the millennium test");
    await pc.press("Enter");

    await pc.waitForBoot(3);
    await waitForUserBoots(pc, 2);
    await expectUserFilesBack(pc, { msdos: false, autoexec: CHECKER_PREFIX + USER_AUTOEXEC });
  });

test("Recover puts back the files of a test interrupted before its restart",
  { skip: needExe() }, async (t) => {
    const store = new Uint8Array([15, 0, 3, 0, 0xCF, 7, 14, 0, 30, 0, 5, 0, 0x6D, 0x22, 0, 0]);
    const pc = await boot(t, {
      files: {
        "KARDOLEN.EXE": exe(),
        "AUTOEXEC.Y2K": bytes(USER_AUTOEXEC),
        "CONFIG.Y2K": bytes(USER_CONFIG),
        "MSDOS.Y2K": bytes(USER_MSDOS),
        "CONFIG.SYS": bytes(TEST_CONFIG),
        "DATETIME.Y2K": store,
      },
      autoexec: ["@echo off", "date 12-31-1999", "time 23:59:59"],
      dos: "7.10",
    });
    await pc.type("KARDOLEN Recover\n");
    await waitUntil("the recovery", async () => (await pc.readFile("MSDOS.Y2K")) === null);
    await expectUserFilesBack(pc);
    // The clock is back at the recorded moment plus a minute: 15/03/1999 14:31.
    await pc.type("date\n");
    await pc.waitForText(/03-15-1999/);
  });

test("the menu installation puts the checker's four lines above AUTOEXEC.BAT byte for byte",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, { files: userFiles({ msdos: false }), autoexec: USER_AUTOEXEC });
    await reachMenu(pc);
    await pc.deleteFile("RUNKARD.TXT");
    await pc.press("Down", "Down", "Enter");
    await pc.waitForText("Installation Complete - Press A Key", { timeoutMs: 30000 });
    assert.equal(asText(await pc.readFile("AUTOEXEC.BAT")), CHECKER_PREFIX + USER_AUTOEXEC);
    assert.equal(await pc.readFile("AUTOEXEC.Y2K"), null, "the work file became AUTOEXEC.BAT");
    await pc.press("N");
    await pc.press("Space");
    await pc.waitForText("Use The Cursor Keys To Point - ENTER To Select");
    const store = await pc.readFile("DATETIME.Y2K");
    assert.equal(store.length, 16);
  });
