// The millennium test's first half in the emulated PC on a DOS 7 drive without MSDOS.SYS
// or CONFIG.SYS: the program saves what is there, writes every replacement, and makes no
// copy of a file that was not there.
import assert from "node:assert/strict";
import { boot, exe, needExe, test } from "./harness.mjs";

const crlf = (lines) => lines.map((l) => l + "\r\n").join("");
const asText = (b) => (b === null ? null : String.fromCharCode(...b));

const USER_AUTOEXEC = crlf(["@echo off", "if not exist RUNKARD.TXT goto end", "KARDOLEN", ":end"]);
const TEST_AUTOEXEC = crlf(["@Echo Off", "Cls", "Kardolen Stage_2"]);
const TEST_CONFIG = crlf(["Files=30", "Buffers=20"]);

test("without MSDOS.SYS and CONFIG.SYS under DOS 7 the replacements stand and only AUTOEXEC.BAT has a copy",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, { files: { "KARDOLEN.EXE": exe(), "RUNKARD.TXT": "go" }, autoexec: USER_AUTOEXEC, dos: "7.10" });
    await pc.reachMenu();
    await pc.pressFor("Down", /Detect For Year 2000 Problems[\s\S]*Detect For Year 2000 Problems/);
    await pc.pressFor("Enter", "Use <C> To Continue    <E> To Exit");
    await pc.pressFor("C", "Press <Y> to confirm this or <N> to quit program");
    await pc.pressFor("Y", "Testing Your System");
    assert.equal(asText(await pc.readFile("AUTOEXEC.Y2K")), USER_AUTOEXEC);
    assert.equal(asText(await pc.readFile("AUTOEXEC.BAT")), TEST_AUTOEXEC);
    assert.equal(asText(await pc.readFile("CONFIG.SYS")), TEST_CONFIG);
    assert.equal((await pc.readFile("MSDOS.SYS"))?.length, 1661, "the replacement MSDOS.SYS");
    for (const copy of ["CONFIG.Y2K", "MSDOS.Y2K"]) {
      assert.equal(await pc.readFile(copy), null, `${copy} made of a file that was not there`);
    }
  });
