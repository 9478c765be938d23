// The millennium test in the emulated PC: from the menu through both real restarts to the
// verdict and back into the user's own boot files; the failed verdict with the checker
// installed, at either point; Recover after an interrupted test; the menu's installation.
import assert from "node:assert/strict";

import {
  CHECKER_PREFIX, MENU_DETECT, MENU_INSTALL, SHORT_TEST_MSDOS, TEST_AUTOEXEC, TEST_CONFIG, TEST_MSDOS_SIZE,
  TEST_STEP_DAY_NUMBERS, USER_AUTOEXEC, USER_CONFIG, USER_MSDOS, asText, bytes, decodeDateStamp,
  encodeDateStamp, menuDown, stageAtNextBoot, waitUntil,
} from "./fixture.mjs";
import { boot, exe, needExe, setClock, test } from "./harness.mjs";

// The last key before a restart, pressed once its screen is complete; returns once the PC
// has made its next boot.
async function pressForRestart(pc, key, boot) {
  await pc.press(key);
  return pc.waitForBoot(boot, { timeoutMs: 30000 });
}

// The disk as the test leaves it at a restart, its record of `step` in the store; the boot
// hands over to STAGE.BAT, as stageAtNextBoot (fixture.mjs) describes.
function stagedTest(step, more = {}) {
  return {
    "KARDOLEN.EXE": exe(),
    "TESTAUTO.TXT": bytes(TEST_AUTOEXEC),
    "STAGE.BAT": ["@echo off", "copy TESTAUTO.TXT AUTOEXEC.BAT > nul", "Kardolen Stage_2"],
    "AUTOEXEC.Y2K": bytes(USER_AUTOEXEC),
    "CONFIG.Y2K": bytes(USER_CONFIG),
    "CONFIG.SYS": bytes(TEST_CONFIG),
    // Its day number marks the step that wrote it.
    "DATETIME.Y2K": encodeDateStamp({ day: 15, month: 3, year: 1999, hour: 14, minute: 30, second: 5,
      dayNumber: TEST_STEP_DAY_NUMBERS[step] }),
    ...more,
  };
}

// BOOTLOG.TXT gets a line each time the user's own AUTOEXEC.BAT runs.
async function waitForUserBoots(pc, n) {
  await waitUntil(`user boot ${n}`,
    async () => asText(await pc.readFile("BOOTLOG.TXT")) === "user\r\n".repeat(n));
}

function userFiles({ msdos = true } = {}) {
  const files = { "KARDOLEN.EXE": exe(), "RUNKARD.TXT": "go", "CONFIG.SYS": bytes(USER_CONFIG) };
  if (msdos) files["MSDOS.SYS"] = bytes(USER_MSDOS);
  return files;
}

// Menu item 2 up to the restart warning; returns once the warning shows.
async function runTestToRestartWarning(pc, { dosKey = "y" } = {}) {
  await pc.reachMenu();
  await menuDown(pc, MENU_DETECT);
  await pc.pressFor("Enter", "Use <C> To Continue    <E> To Exit");
  await pc.pressFor("C", "Press <Y> to confirm this or <N> to quit program");
  await pc.pressFor(dosKey.toUpperCase(), "Testing Your System");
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
    assert.equal((await pc.readFile("MSDOS.SYS")).length, TEST_MSDOS_SIZE);
    await pc.deleteFile("RUNKARD.TXT");

    const warning = "Please Remove All Floppy Disks And Press <ENTER>";
    await pc.waitForText(warning, { timeoutMs: 45000 });
    await pressForRestart(pc, "Enter", 2);
    // The year 2000 came: the PC restarts a second time, for 29 February 2000.
    const second = await pc.waitForText("To Check The 29th Of February 2000", { timeoutMs: 30000 });
    assert.match(second.row(8), /The Year 2000 Has Come/);
    assert.match(second.row(14), /Please Remove All Floppy Disks And Press <ENTER>/);
    assert.equal(asText(await pc.readFile("AUTOEXEC.Y2K")), USER_AUTOEXEC, "nothing is back yet");
    // DOSBox-X's own clock carries 28 February 2000 into 1 March (see below): the boot after
    // the second restart sets the date a sound clock reaches.
    await stageAtNextBoot(pc, setClock({ date: "02/29/2000" }));
    await pressForRestart(pc, "Enter", 3);
    await pc.waitForText("Press <SPACE>", { timeoutMs: 30000 });
    const verdict = await pc.pressFor("Space", "Press <ENTER> To Continue");
    assert.equal(verdict.row(7).slice(30, 48), " All Tests Passed ");
    assert.match(verdict.row(13), /check, you should consider installing {2}the {2}date/);

    // The user's files are back before the verdict shows.
    await expectUserFilesBack(pc);

    // The user's AUTOEXEC.BAT runs after the last restart.
    await t.test("the last restart boots into the user's own AUTOEXEC.BAT", async () => {
      await pressForRestart(pc, "Enter", 4);
      await waitForUserBoots(pc, 2);
      await expectUserFilesBack(pc);
    });
  });

test("a clock that falls back to 1980 fails, and Enter installs the checker above the user's lines",
  { skip: needExe() }, async (t) => {
    // The boot after the first half, on a clock without a century: the second stage finds
    // 1 January 1980. The boot sets that date and hands over to STAGE.BAT for good, which
    // puts the test's replacement in AUTOEXEC.BAT's place (the second stage knows the test
    // in progress by its AUTOEXEC.BAT, byte for byte) and starts the second stage.
    const pc = await boot(t, {
      files: stagedTest("ClockMoved", { "MSDOS.SYS": bytes(USER_MSDOS) }),
      autoexec: ["@Echo Off", ...setClock({ date: "01/01/1980" }), "STAGE"],
      dos: "6.22",
    });
    await pc.waitForText("Press <SPACE>", { timeoutMs: 30000 });
    await pc.pressFor("Space", "BIOS Test Failed");
    await pc.pressFor("Enter", "friends and colleagues.");
    // Under DOS 6 the second stage leaves MSDOS.SYS alone.
    assert.equal(asText(await pc.readFile("MSDOS.SYS")), USER_MSDOS);
    await pressForRestart(pc, "Enter", 2);

    await waitForUserBoots(pc, 1);
    await expectUserFilesBack(pc, { msdos: false, autoexec: CHECKER_PREFIX + USER_AUTOEXEC });
    // The first check at boot records the day the clock was set back to.
    const { day, month, year } = decodeDateStamp(await pc.readFile("DATETIME.Y2K"));
    assert.deepEqual({ day, month, year }, { day: 15, month: 3, year: 1999 });
  });

test("DOSBox-X's own clock skips 29 February 2000: the restart the test makes for it fails the second point",
  { skip: needExe() }, async (t) => {
    // The boot after the first restart: the boot sets 1 January 2000 and hands over to
    // STAGE.BAT, as above; from there the test sets the clock and restarts by itself.
    const pc = await boot(t, {
      files: stagedTest("ClockMoved"),
      autoexec: ["@Echo Off", ...setClock({ date: "01/01/2000" }), "STAGE"],
      dos: "6.22",
    });
    await pc.waitForText("To Check The 29th Of February 2000", { timeoutMs: 30000 });
    await pressForRestart(pc, "Enter", 2);
    await pc.waitForText("Press <SPACE>", { timeoutMs: 30000 });
    const failed = await pc.pressFor("Space", "BIOS Test Failed");
    assert.match(failed.row(15), /The Clock Showed 1st Mar 2000, Not 29th Feb 2000/, failed.text);
    await expectUserFilesBack(pc, { msdos: false });
    const { day, month, year } = decodeDateStamp(await pc.readFile("DATETIME.Y2K"));
    assert.deepEqual({ day, month, year }, { day: 15, month: 3, year: 1999 });
  });

test("after the last restart, a clock on 29 February 2000 gives the passed verdict",
  { skip: needExe() }, async (t) => {
    // The boot after the second restart on a sound clock, set by a boot line.
    const pc = await boot(t, {
      files: stagedTest("SecondMoved"),
      autoexec: ["@Echo Off", ...setClock({ date: "02/29/2000" }), "STAGE"],
      dos: "6.22",
    });
    await pc.waitForText("Press <SPACE>", { timeoutMs: 30000 });
    const verdict = await pc.pressFor("Space", "Press <ENTER> To Continue");
    assert.equal(verdict.row(7).slice(30, 48), " All Tests Passed ", verdict.text);
    await expectUserFilesBack(pc, { msdos: false });
  });

test("a clock that skips 29 February 2000 fails the second point, and the verdict names the date it showed",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, { files: userFiles({ msdos: false }), autoexec: USER_AUTOEXEC, dos: "6.22" });
    await runTestToRestartWarning(pc);
    await pc.deleteFile("RUNKARD.TXT");
    await pc.waitForText("Please Remove All Floppy Disks And Press <ENTER>", { timeoutMs: 45000 });
    await pressForRestart(pc, "Enter", 2);
    await pc.waitForText("To Check The 29th Of February 2000", { timeoutMs: 30000 });
    // A clock that takes 2000 for a year without 29 February: the boot after the second
    // restart sets 1 March 2000.
    await stageAtNextBoot(pc, setClock({ date: "03/01/2000" }));
    await pressForRestart(pc, "Enter", 3);
    await pc.waitForText("Press <SPACE>", { timeoutMs: 30000 });
    const failed = await pc.pressFor("Space", "BIOS Test Failed");
    assert.match(failed.row(15), /The Clock Showed 1st Mar 2000, Not 29th Feb 2000/);
    await pc.pressFor("Enter", "friends and colleagues.");
    await pressForRestart(pc, "Enter", 4);

    await waitForUserBoots(pc, 2);
    await expectUserFilesBack(pc, { msdos: false, autoexec: CHECKER_PREFIX + USER_AUTOEXEC });
  });

test("Recover puts back the files of a test interrupted before its restart",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, {
      files: {
        "KARDOLEN.EXE": exe(),
        "AUTOEXEC.Y2K": bytes(USER_AUTOEXEC),
        "CONFIG.Y2K": bytes(USER_CONFIG),
        "MSDOS.Y2K": bytes(USER_MSDOS),
        "CONFIG.SYS": bytes(TEST_CONFIG),
        "MSDOS.SYS": bytes(SHORT_TEST_MSDOS),
        // Run from a batch file rather than typed at the prompt, where a key typed while
        // the emulated PC is still starting can be lost. AUTOEXEC.BAT hands over to it for
        // good, so it reads nothing of the AUTOEXEC.BAT that Recover puts back.
        "RECOVER.BAT": ["@echo off", "KARDOLEN Recover"],
      },
      autoexec: ["@echo off", "RECOVER"],
      dos: "7.10",
    });
    await waitUntil("the recovery", async () => (await pc.readFile("MSDOS.Y2K")) === null);
    await expectUserFilesBack(pc);
  });

test("the menu installation puts the checker's four lines above AUTOEXEC.BAT byte for byte",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, { files: userFiles({ msdos: false }), autoexec: USER_AUTOEXEC });
    await pc.reachMenu();
    await pc.deleteFile("RUNKARD.TXT");
    await menuDown(pc, MENU_DETECT);
    await menuDown(pc, MENU_INSTALL);
    await pc.pressFor("Enter", "Do You Want Me To Do That For You (Y/N)?", { timeoutMs: 30000 });
    assert.equal(asText(await pc.readFile("AUTOEXEC.BAT")), CHECKER_PREFIX + USER_AUTOEXEC);
    assert.equal(await pc.readFile("AUTOEXEC.Y2K"), null, "the work file became AUTOEXEC.BAT");
    await pc.press("N");
    await pc.pressFor("Space", "Use The Cursor Keys To Point - ENTER To Select");
    const store = await pc.readFile("DATETIME.Y2K");
    assert.equal(store.length, 16);
  });
