// The millennium test misused or broken off, in the emulated PC on a FAT disk image (a host
// folder drops hidden and system attributes at a rename): a break at the restart warning
// beside a stale date store puts every file back with its attributes and leaves the clock;
// KARDOLEN Stage_2 typed by hand over an everyday AUTOEXEC.BAT changes nothing; a start
// from a subdirectory is refused before anything changes.
import assert from "node:assert/strict";

import {
  MENU_DETECT, MENU_INSTALL, TEST_MSDOS_SIZE, TEST_STEP_DAY_NUMBERS, USER_CONFIG, USER_MSDOS, assertSameDisk,
  bytes, crlf, diskState, encodeDateStamp, menuDown,
} from "./fixture.mjs";
import { boot, clockReader, exe, needExe, recordExitCode, test } from "./harness.mjs";

const skip = needExe();

// The record a finished test of last year left: 1 June 1998 10:15, its clock put back.
const STALE_STORE = encodeDateStamp({ day: 1, month: 6, year: 1998, hour: 10, minute: 15,
  dayNumber: TEST_STEP_DAY_NUMBERS.ClockBackPassed });

// DOSBox-X gives Ctrl-Break for Ctrl + Pause; pressed once, on a complete screen.
async function pressBreak(pc) {
  await pc.press("Ctrl+Pause");
}

test("a break at the restart warning beside a stale store puts back every file and leaves the clock",
  { skip }, async (t) => {
    // The user's AUTOEXEC.BAT starts the program; it is back byte for byte when the
    // program ends, so DOS reads on in it where it left off.
    const autoexec = crlf(["@echo off", "CLOCK.COM", "copy CLOCK.BIN BEFORE.CLK > nul",
      ...recordExitCode("KARDOLEN"), "CLOCK.COM", "echo done> DONE.TXT"]);
    const pc = await boot(t, {
      disk: "fat",
      dos: "7.10",
      files: {
        "KARDOLEN.EXE": exe(), "CLOCK.COM": clockReader(), "AUTOEXEC.BAT": autoexec,
        "CONFIG.SYS": bytes(USER_CONFIG), "MSDOS.SYS": bytes(USER_MSDOS), "DATETIME.Y2K": STALE_STORE,
      },
      attributes: { "AUTOEXEC.BAT": 0x20, "CONFIG.SYS": 0x21, "MSDOS.SYS": 7, "DATETIME.Y2K": 7 },
    });
    await pc.waitForFile("BEFORE.CLK");
    const before = await diskState(pc);
    await pc.reachMenu();
    await menuDown(pc, MENU_DETECT);
    await pc.pressFor("Enter", "Use <C> To Continue    <E> To Exit");
    await pc.pressFor("C", "Press <Y> to confirm this or <N> to quit program");
    await pc.pressFor("Y", "Testing Your System");
    assert.equal((await pc.readFile("MSDOS.SYS")).length, TEST_MSDOS_SIZE, "the test's MSDOS.SYS stands");
    await pc.waitForText("Please Remove All Floppy Disks And Press <ENTER>", { timeoutMs: 45000 });

    await pressBreak(pc);
    const screen = await pc.waitForScreen(
      (s) => s.text.includes("The test was broken off - nothing was changed.") && s.text.includes("^C"),
      { timeoutMs: 20000, what: "the broken-off line after one ^C" });
    // The windows are cleared: the one "^C" starts the first row, the line the second.
    assert.equal((screen.text.match(/\^C/g) ?? []).length, 1, `one ^C:\n${screen.text}`);
    assert.ok(screen.rows[0].startsWith("^C"), `^C at the start of the first line:\n${screen.text}`);
    assert.ok(screen.rows[1].startsWith("The test was broken off - nothing was changed."), screen.text);
    assert.ok(!screen.text.includes("Press <ENTER>"), `no window left:\n${screen.text}`);
    assert.equal(await pc.exitCode(), 255);
    await pc.waitForFile("DONE.TXT");

    assertSameDisk(await diskState(pc), before, ["EXITCODE.TXT", "CLOCK.BIN", "BEFORE.CLK", "DONE.TXT"]);
    const start = await pc.readClock("BEFORE.CLK");
    const end = await pc.readClock();
    assert.deepEqual([end.year, end.month, end.day], [start.year, start.month, start.day],
      `the clock's date is left: ${JSON.stringify(end)}`);
    const seconds = (end.hour - start.hour) * 3600 + (end.minute - start.minute) * 60 + end.second - start.second;
    assert.ok(seconds >= 0 && seconds < 600, `the clock runs on: ${JSON.stringify(start)} -> ${JSON.stringify(end)}`);
  });

test("KARDOLEN Stage_2 typed by hand over a 16-byte AUTOEXEC.BAT changes nothing and shows no verdict",
  { skip }, async (t) => {
    const pc = await boot(t, {
      disk: "fat",
      dos: "6.22",
      files: { "KARDOLEN.EXE": exe(), "AUTOEXEC.BAT": "@Echo Off\nCls\n", "CONFIG.SYS": "" },
      attributes: { "AUTOEXEC.BAT": 0x20, "CONFIG.SYS": 0x20 },
    });
    await pc.waitForText("C:\\>");
    const before = await diskState(pc);
    assert.equal(before["AUTOEXEC.BAT"].bytes.length, 16);
    await pc.type("KARDOLEN Stage_2\n");
    const screen = await pc.waitForText("No millennium test is in progress - nothing was changed.");
    assert.doesNotMatch(screen.text, /BIOS Test Failed|Finished Testing/);
    await pc.waitForText(/nothing was changed\.[\s\S]*C:\\>/);
    assertSameDisk(await diskState(pc), before);
    assert.equal(await pc.readFile("DATETIME.Y2K"), null, "no store is made");
  });

test("started from C:\\UTILS the test and the installation are refused before anything changes",
  { skip }, async (t) => {
    const pc = await boot(t, {
      disk: "fat",
      dos: "6.22",
      files: {
        "UTILS/KARDOLEN.EXE": exe(), "CONFIG.SYS": bytes(USER_CONFIG),
        "AUTOEXEC.BAT": crlf(["@echo off", "cd \\UTILS", ...recordExitCode("KARDOLEN", "C:\\EXITCODE.TXT")]),
      },
      attributes: { "CONFIG.SYS": 0x21 },
    });
    const before = await diskState(pc);
    await pc.reachMenu();
    await menuDown(pc, MENU_DETECT);
    await menuDown(pc, MENU_INSTALL);
    let refusal = await pc.pressFor("Enter", "Please Start This Program As");
    assert.match(refusal.row(10), /C:\\KARDOLEN\.EXE/);
    await pc.pressFor("Space", "Use The Cursor Keys To Point - ENTER To Select");
    await menuDown(pc, MENU_DETECT);
    await pc.pressFor("Enter", "Use <C> To Continue    <E> To Exit");
    refusal = await pc.pressFor("C", "Please Start This Program As");
    assert.match(refusal.row(10), /C:\\KARDOLEN\.EXE/);
    await pc.press("Space");
    assert.equal(await pc.exitCode(), 0);
    assertSameDisk(await diskState(pc), before, ["EXITCODE.TXT"]);
  });

// A root directory with two free entries: the test's store takes one, and DOSBox-X's REN on
// a root without room deletes the file it renames. The program writes it back from the
// bytes it kept: each boot file stands under its own name with its bytes and
// attributes, and the screen says so.
test("in a nearly full root the boot files keep their bytes and the screen says what happened",
  { skip }, async (t) => {
    const files = {
      "KARDOLEN.EXE": exe(), "AUTOEXEC.BAT": "@Echo Off\r\nPrompt $P$G\r\n", "CONFIG.SYS": bytes(USER_CONFIG),
    };
    const ROOT_ENTRIES = 512;
    const HARNESS_ENTRIES = 3;
    const fillers = ROOT_ENTRIES - 2 - HARNESS_ENTRIES - Object.keys(files).length;
    for (let i = 0; i < fillers; ++i) files[`F${String(i).padStart(7, "0")}.TXT`] = "x";
    const pc = await boot(t, {
      disk: "fat", dos: "6.22", files, attributes: { "AUTOEXEC.BAT": 0x21, "CONFIG.SYS": 0x20 },
    });
    await pc.waitForText("C:\\>");
    const before = await diskState(pc);
    assert.equal(Object.keys(before).length + HARNESS_ENTRIES, ROOT_ENTRIES - 2, "two entries free");
    await pc.type("KARDOLEN\n");
    await pc.reachMenu();
    await menuDown(pc, MENU_DETECT);
    await pc.pressFor("Enter", "Use <C> To Continue    <E> To Exit");
    // The store took one entry; the REN of AUTOEXEC.BAT then deleted it.
    const screen = await pc.pressFor("C", "Your Boot File Could Not Be Saved:");
    assert.match(screen.row(10), /AUTOEXEC\.BAT -> AUTOEXEC\.Y2K/, screen.text);
    assert.match(screen.row(12), /It Was Written Back - Nothing Was Replaced\./, screen.text);
    await pc.press("Space");
    await pc.waitForText(/C:\\>\s*$/);
    assertSameDisk(await diskState(pc), before);
  });

// Boot files the user made after a test broke off are not the test's: Recover keeps them
// beside the copies it puts back, names them, and shows no message of the interpreter.
test("Recover keeps the user's newer boot files as .NEW beside the copies it puts back",
  { skip }, async (t) => {
    const newerConfig = crlf(["FILES=40", "BUFFERS=30", "DEVICE=C:\\DOS\\ANSI.SYS"]);
    const newerAutoexec = crlf(["@echo off", "prompt $P$G"]);
    const pc = await boot(t, {
      disk: "fat", dos: "6.22",
      files: {
        "KARDOLEN.EXE": exe(), "AUTOEXEC.BAT": newerAutoexec, "CONFIG.SYS": newerConfig,
        "AUTOEXEC.Y2K": crlf(["@echo off", "path C:\\DOS"]), "CONFIG.Y2K": bytes(USER_CONFIG),
      },
      attributes: { "AUTOEXEC.BAT": 0x21, "CONFIG.SYS": 0x20, "AUTOEXEC.Y2K": 0x20, "CONFIG.Y2K": 0x20 },
    });
    await pc.waitForText("C:\\>");
    const before = await diskState(pc);
    await pc.type("KARDOLEN Recover\n");
    const screen = await pc.waitForText("Your Newer Boot Files Are Kept As:");
    assert.match(screen.row(12), /CONFIG\.NEW/, screen.text);
    assert.match(screen.row(13), /AUTOEXEC\.NEW/, screen.text);
    assert.doesNotMatch(screen.text, /file\(s\) copied|Overwrite/i);
    await pc.press("Space");
    await pc.waitForText(/C:\\>\s*$/);
    const after = await diskState(pc);
    assert.deepEqual(Object.keys(after).sort(),
      ["AUTOEXEC.BAT", "AUTOEXEC.NEW", "CONFIG.NEW", "CONFIG.SYS", "KARDOLEN.EXE"]);
    assert.deepEqual(after["AUTOEXEC.NEW"], before["AUTOEXEC.BAT"], "the user's newer AUTOEXEC.BAT, read-only");
    assert.deepEqual(after["CONFIG.NEW"], before["CONFIG.SYS"], "the user's newer CONFIG.SYS");
    assert.deepEqual(after["AUTOEXEC.BAT"], before["AUTOEXEC.Y2K"], "the copy, back");
    assert.deepEqual(after["CONFIG.SYS"], before["CONFIG.Y2K"], "the copy, back");
  });
