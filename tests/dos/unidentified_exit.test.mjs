// E at "I cannot identify your operating system!" under DOS 7: the two boot files the
// test had replaced are the user's, no store is left where there was none, and the
// user's AUTOEXEC.BAT reads on to its end. On a folder drive: on a FAT disk image DOSBox-X
// itself comes down on this path now and then (in its BIOS boot handler, under DOS 6.22
// as under 7.10), whatever the program's last calls are.
import assert from "node:assert/strict";

import {
  MENU_DETECT, USER_AUTOEXEC, USER_CONFIG, USER_MSDOS, asText, bytes, menuDown, waitUntil,
} from "./fixture.mjs";
import { boot, exe, needExe, test } from "./harness.mjs";

// The user's own, with a last line that says DOS read on to its end.
const AUTOEXEC = USER_AUTOEXEC + "echo done> DONE.TXT\r\n";

test("E at the unidentified system under DOS 7 puts the boot files back and ends",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, {
      files: { "KARDOLEN.EXE": exe(), "RUNKARD.TXT": "go", "CONFIG.SYS": bytes(USER_CONFIG),
        "MSDOS.SYS": bytes(USER_MSDOS) },
      autoexec: AUTOEXEC,
      dos: "7.10",
    });
    await pc.reachMenu();
    await pc.deleteFile("RUNKARD.TXT");
    await menuDown(pc, MENU_DETECT);
    await pc.pressFor("Enter", "Use <C> To Continue    <E> To Exit");
    await pc.pressFor("C", "Press <Y> to confirm this or <N> to quit program");
    await pc.pressFor("N", "I cannot identify your operating system!");
    await pc.press("E");
    await waitUntil("the user's AUTOEXEC.BAT back",
      async () => asText(await pc.readFile("AUTOEXEC.BAT")) === AUTOEXEC && (await pc.readFile("AUTOEXEC.Y2K")) === null);
    await pc.waitForFile("DONE.TXT");
    assert.equal(asText(await pc.readFile("CONFIG.SYS")), USER_CONFIG);
    assert.equal(asText(await pc.readFile("MSDOS.SYS")), USER_MSDOS);
    assert.equal(await pc.readFile("CONFIG.Y2K"), null);
    assert.equal(await pc.readFile("DATETIME.Y2K"), null, "the store the test began is gone again");
  });
