// The date the checker guards from its very first boot, in the emulated PC: after a
// failed millennium test and after the menu's installation, the next boot on a clock that
// came up in 1980 gets the test's or the installation's day proposed; and the second
// stage's title bar shows the clock it set back, not the year it found.
import assert from "node:assert/strict";

import { TEST_AUTOEXEC, TEST_CONFIG, TEST_STEP_DAY_NUMBERS, USER_AUTOEXEC, USER_CONFIG, bytes, encodeDateStamp }
  from "./fixture.mjs";
import { boot, exe, needExe, setClock, test } from "./harness.mjs";
import { MENU_DETECT, MENU_INSTALL, menuDown } from "./fixture.mjs";

// A BIOS that cannot carry the date brings every boot up in 1980. In the emulated PC the
// clock survives a restart, so the boot after the program's restart is made to find 1
// January 1980 this way: once the program is waiting at its last screen, C:\KARDOLEN.EXE
// goes, and the checker's line "Kardolen DateChk" then runs C:\KARDOLEN.BAT, which sets
// the clock and runs the same program from C:\BIN.
const BOOTS_IN_1980 = {
  "BIN/KARDOLEN.EXE": exe(),
  "KARDOLEN.BAT": ["@echo off", ...setClock({ date: "01/01/1980" }), "C:\\BIN\\KARDOLEN.EXE %1"],
};

// The restart the last key makes, and the check's proposal at the boot after it.
async function expectProposalAfterRestart(pc, key, proposed) {
  await pc.deleteFile("KARDOLEN.EXE");
  await pc.press(key);
  await pc.waitForBoot(2, { timeoutMs: 30000 });
  const proposal = await pc.waitForText("I think the date may be", { timeoutMs: 30000 });
  assert.equal(proposal.row(10).slice(40, 50), proposed, proposal.text);
}

test("after a failed test and Enter, a boot in 1980 gets the test's day proposed, and the title bar showed it",
  { skip: needExe() }, async (t) => {
    // The boot after the test's first half, on a clock without a century: STAGE.BAT puts
    // the test's AUTOEXEC.BAT in place (the second stage knows its test by it) and starts
    // the second stage on 1 January 1980.
    const pc = await boot(t, {
      files: {
        ...BOOTS_IN_1980,
        "KARDOLEN.EXE": exe(),
        "TESTAUTO.TXT": bytes(TEST_AUTOEXEC),
        "STAGE.BAT": ["@echo off", "copy TESTAUTO.TXT AUTOEXEC.BAT > nul", "KARDOLEN Stage_2"],
        "AUTOEXEC.Y2K": bytes(USER_AUTOEXEC),
        "CONFIG.Y2K": bytes(USER_CONFIG),
        "CONFIG.SYS": bytes(TEST_CONFIG),
        "DATETIME.Y2K": encodeDateStamp({ day: 15, month: 3, year: 1999, hour: 14, minute: 30, second: 5,
          dayNumber: TEST_STEP_DAY_NUMBERS.ClockMoved }),
      },
      autoexec: ["@echo off", ...setClock({ date: "01/01/1980" }), "STAGE"],
      dos: "6.22",
    });
    const first = await pc.waitForText("Press <SPACE>", { timeoutMs: 30000 });
    assert.equal(first.row(1).slice(0, 15), " 15th Mar 1999 ", "the title bar after the clock is set back");
    await pc.pressFor("Space", "BIOS Test Failed");
    await pc.pressFor("Enter", "friends and colleagues.");
    await expectProposalAfterRestart(pc, "Enter", "15:03:1999");
  });

test("after the menu's installation, a boot in 1980 gets the installation day proposed",
  { skip: needExe() }, async (t) => {
    const pc = await boot(t, {
      files: { ...BOOTS_IN_1980, "KARDOLEN.EXE": exe(), "CONFIG.SYS": bytes(USER_CONFIG) },
      autoexec: ["@echo off", ...setClock({ date: "06/20/1999" }), "KARDOLEN"],
    });
    await pc.reachMenu();
    await menuDown(pc, MENU_DETECT);
    await menuDown(pc, MENU_INSTALL);
    await pc.pressFor("Enter", "Do You Want Me To Do That For You (Y/N)?", { timeoutMs: 30000 });
    await expectProposalAfterRestart(pc, "Y", "20:06:1999");
  });
