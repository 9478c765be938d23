// The matrix's core scenarios, each run on one configuration of the emulated PC: start-up
// to the menu, the date check with a proposal, the whole millennium test, Recover, and on
// an old processor or DOS 2 the refusal at the start. Each takes the test context and the configuration
// ({ machine, dos, cpu, mono }) and fails by throwing.
import assert from "node:assert/strict";

import {
  JUNE_1999, MENU_DETECT, SHORT_TEST_MSDOS, TEST_CONFIG, USER_AUTOEXEC, USER_CONFIG, USER_MSDOS, asText,
  bytes, decodeDateStamp, encodeDateStamp, menuDown, stageAtNextBoot, waitUntil,
} from "../fixture.mjs";
import { boot, exe, recordExitCode, setClock } from "../harness.mjs";
import { decodeMonoScreenshot } from "./mono-screen.mjs";

// A PC of the configuration, whose screen is read the way its adapter draws it.
async function bootFor(t, config, options) {
  const pc = await boot(t, { ...options, dos: config.dos, machine: config.machine, cpu: config.cpu });
  if (config.mono) pc.screen = async () => decodeMonoScreenshot(await pc.screenshot());
  return pc;
}

export async function startUpToTheMenu(t, config) {
  const pc = await bootFor(t, config, { files: { "KARDOLEN.EXE": exe() }, autoexec: ["@echo off", "KARDOLEN"] });
  await pc.reachMenu();
  // The prompt window comes before the items are drawn.
  const menu = await pc.waitForText(/Read About The Program[\s\S]*Exit From The Program/);
  for (const item of ["Read About The Program", "Detect For Year 2000 Problems", "Install The Date Checker",
    "Print The Single Page Manual", "Exit From The Program"]) {
    assert.ok(menu.text.includes(item), `the menu lacks ${item}:\n${menu.text}`);
  }
  // The on-screen clock keeps the time in row 1.
  await waitUntil("the clock in row 1", async () => /\d\d:\d\d:\d\d/.test((await pc.screen()).row(1).slice(70)));
}

export async function dateCheckWithAProposal(t, config) {
  // 20 June 1999 recorded; the clock stands at 15 March 1999.
  const store = encodeDateStamp(JUNE_1999);
  const pc = await bootFor(t, config, {
    files: { "KARDOLEN.EXE": exe(), "DATETIME.Y2K": store },
    autoexec: ["@echo off", ...setClock({ date: "03/15/1999" }), ...recordExitCode("KARDOLEN DateChk"), "date /t > AFTER.TXT"],
  });
  await pc.waitForText("I think the date may be", { timeoutMs: 30000 });
  await pc.waitForText("20:06:1999");
  await pc.press("Up");
  await pc.waitForText("21:06:1999");
  await pc.press("Enter");
  assert.equal(await pc.exitCode(), 0);
  await waitUntil("the date after the check", async () => ((await pc.readText("AFTER.TXT")) ?? "").trim() !== "");
  assert.equal((await pc.readText("AFTER.TXT")).trim(), "06/21/1999");
  const { day, month, year } = decodeDateStamp(await pc.readFile("DATETIME.Y2K"));
  assert.deepEqual({ day, month, year }, { day: 21, month: 6, year: 1999 });
}

export async function wholeMillenniumTest(t, config) {
  const files = { "KARDOLEN.EXE": exe(), "RUNKARD.TXT": "go", "CONFIG.SYS": bytes(USER_CONFIG), "MSDOS.SYS": bytes(USER_MSDOS) };
  const pc = await bootFor(t, config, { files, autoexec: USER_AUTOEXEC });
  await pc.reachMenu();
  await menuDown(pc, MENU_DETECT);
  await pc.pressFor("Enter", "Use <C> To Continue    <E> To Exit");
  await pc.pressFor("C", "Press <Y> to confirm this or <N> to quit program");
  await pc.pressFor("Y", "Testing Your System");
  await pc.deleteFile("RUNKARD.TXT");
  const warning = "Please Remove All Floppy Disks And Press <ENTER>";
  await pc.waitForText(warning, { timeoutMs: 45000 });
  await pc.press("Enter");
  await pc.waitForBoot(2, { timeoutMs: 30000 });
  // The year 2000 came; the restart for 29 February 2000, which DOSBox-X's own clock
  // carries into 1 March: the next boot sets the date a sound clock reaches.
  await pc.waitForText("To Check The 29th Of February 2000", { timeoutMs: 30000 });
  await stageAtNextBoot(pc, setClock({ date: "02/29/2000" }));
  await pc.press("Enter");
  await pc.waitForBoot(3, { timeoutMs: 30000 });
  await pc.waitForText("Press <SPACE>", { timeoutMs: 30000 });
  const verdict = await pc.pressFor("Space", "Press <ENTER> To Continue");
  assert.match(verdict.text, /All Tests Passed/);
  assert.equal(asText(await pc.readFile("AUTOEXEC.BAT")), USER_AUTOEXEC);
  assert.equal(asText(await pc.readFile("CONFIG.SYS")), USER_CONFIG);
  const dos7 = config.dos.startsWith("7");
  assert.equal(asText(await pc.readFile("MSDOS.SYS")), USER_MSDOS);
  for (const copy of ["AUTOEXEC.Y2K", "CONFIG.Y2K", "MSDOS.Y2K"]) {
    assert.equal(await pc.readFile(copy), null, `${copy} is left behind (DOS 7: ${dos7})`);
  }
}

export async function recoverAfterAnInterruptedTest(t, config) {
  const dos7 = config.dos.startsWith("7");
  const testMsdos = bytes(SHORT_TEST_MSDOS);
  const pc = await bootFor(t, config, {
    files: {
      "KARDOLEN.EXE": exe(), "AUTOEXEC.Y2K": bytes(USER_AUTOEXEC), "CONFIG.Y2K": bytes(USER_CONFIG),
      "MSDOS.Y2K": bytes(USER_MSDOS), "CONFIG.SYS": bytes(TEST_CONFIG), "MSDOS.SYS": testMsdos,
      // Recover replaces AUTOEXEC.BAT, so it runs from a batch file of its own, never to return.
      "RUNREC.BAT": ["@echo off", ...recordExitCode("KARDOLEN Recover")],
    },
    autoexec: ["@echo off", "RUNREC"],
  });
  // The boot batch that runs Recover stands as AUTOEXEC.BAT, and under DOS 7 a short
  // MSDOS.SYS: neither is the test's, so Recover keeps them as .NEW, names them and waits.
  const kept = await pc.waitForText("Your Newer Boot Files Are Kept As:", { timeoutMs: 30000 });
  assert.match(kept.text, /AUTOEXEC\.NEW/);
  assert.equal(/MSDOS\.NEW/.test(kept.text), dos7, kept.text);
  await pc.press("Space");
  assert.equal(await pc.exitCode("EXITCODE.TXT", { timeoutMs: 30000 }), 0);
  assert.equal(asText(await pc.readFile("AUTOEXEC.BAT")), USER_AUTOEXEC);
  assert.notEqual(await pc.readFile("AUTOEXEC.NEW"), null, "the boot batch, kept");
  assert.equal(asText(await pc.readFile("CONFIG.SYS")), USER_CONFIG);
  assert.equal(await pc.readFile("CONFIG.Y2K"), null);
  // MSDOS.SYS is DOS 7's own file: put back under 7 only.
  assert.equal(asText(await pc.readFile("MSDOS.SYS")), dos7 ? USER_MSDOS : asText(testMsdos));
  assert.equal((await pc.readFile("MSDOS.Y2K")) === null, dos7);
  assert.equal((await pc.readFile("MSDOS.NEW")) !== null, dos7);
}

export const NEEDS_386 = "Kardolen needs an 80386 or later processor.";
export const NEEDS_DOS3 = "Kardolen needs DOS 3.0 or later.";

// On an 8086, 80186 or 80286 (config.refusal NEEDS_386), or under DOS 2 (NEEDS_DOS3):
// every mode ends at once with the one line and exit code 86, and no file changes.
export async function refusedAtStart(t, config) {
  const files = { "KARDOLEN.EXE": exe(), "AUTOEXEC.Y2K": bytes(USER_AUTOEXEC), "CONFIG.SYS": bytes(TEST_CONFIG) };
  const pc = await bootFor(t, config, {
    files,
    autoexec: ["@echo off", ...recordExitCode("KARDOLEN", "CODE1.TXT"), ...recordExitCode("KARDOLEN DateChk", "CODE2.TXT"),
      ...recordExitCode("KARDOLEN Recover", "CODE3.TXT")],
  });
  for (const file of ["CODE1.TXT", "CODE2.TXT", "CODE3.TXT"]) {
    assert.equal(await pc.exitCode(file, { timeoutMs: 30000 }), 86, file);
  }
  const said = pc.console.filter((l) => l.includes(config.refusal));
  assert.equal(said.length, 3, `the console:\n${pc.console.slice(-12).join("\n")}`);
  assert.equal(await pc.readFile("DATETIME.Y2K"), null, "the date check wrote its store");
  assert.equal(asText(await pc.readFile("AUTOEXEC.Y2K")), USER_AUTOEXEC);
  assert.equal(asText(await pc.readFile("CONFIG.SYS")), TEST_CONFIG);
}
