// The millennium test's first half in the emulated PC on a DOS 7 drive without MSDOS.SYS
// or CONFIG.SYS: the program saves what is there, writes every replacement, and makes no
// copy of a file that was not there.
import assert from "node:assert/strict";

import {
  MENU_DETECT, TEST_AUTOEXEC, TEST_CONFIG, TEST_MSDOS_SIZE, USER_AUTOEXEC, asText, menuDown,
} from "./fixture.mjs";
import { boot, exe, needExe, test } from "./harness.mjs";

test("without MSDOS.SYS and CONFIG.SYS under DOS 7 the replacements stand and only AUTOEXEC.BAT has a copy",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, { files: { "KARDOLEN.EXE": exe(), "RUNKARD.TXT": "go" }, autoexec: USER_AUTOEXEC, dos: "7.10" });
    await pc.reachMenu();
    await menuDown(pc, MENU_DETECT);
    await pc.pressFor("Enter", "Use <C> To Continue    <E> To Exit");
    await pc.pressFor("C", "Press <Y> to confirm this or <N> to quit program");
    await pc.pressFor("Y", "Testing Your System");
    assert.equal(asText(await pc.readFile("AUTOEXEC.Y2K")), USER_AUTOEXEC);
    assert.equal(asText(await pc.readFile("AUTOEXEC.BAT")), TEST_AUTOEXEC);
    assert.equal(asText(await pc.readFile("CONFIG.SYS")), TEST_CONFIG);
    assert.equal((await pc.readFile("MSDOS.SYS"))?.length, TEST_MSDOS_SIZE, "the replacement MSDOS.SYS");
    for (const copy of ["CONFIG.Y2K", "MSDOS.Y2K"]) {
      assert.equal(await pc.readFile(copy), null, `${copy} made of a file that was not there`);
    }
  });
