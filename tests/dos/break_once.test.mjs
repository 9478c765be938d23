// Ctrl-C typed in the emulated PC, where the program reads it as a key (DOS holds no break
// then, unlike Ctrl-Break): the windows cleared, "^C" once at the start of the first line,
// exit code 255, and the command interpreter's next line whole on a line of its own.
import assert from "node:assert/strict";

import { JUNE_1999, encodeDateStamp } from "./fixture.mjs";
import { boot, exe, needExe, recordExitCode, test } from "./harness.mjs";

const CASES = [
  { what: "at the main menu", files: {}, command: "KARDOLEN", reach: (pc) => pc.reachMenu() },
  {
    what: "at the date proposal",
    // Ahead of the clock's 15 March 1999.
    files: { "DATETIME.Y2K": encodeDateStamp(JUNE_1999) },
    setup: ["date 03/15/1999"],
    command: "KARDOLEN DateChk",
    reach: (pc) => pc.waitForText("I think the date may be"),
  },
];

for (const c of CASES) {
  test(`Ctrl-C ${c.what} shows ^C once and leaves the next line whole`, { skip: needExe() }, async (t) => {
    const pc = await boot(t, {
      files: { "KARDOLEN.EXE": exe(), ...c.files },
      autoexec: ["@echo off", ...(c.setup ?? []), ...recordExitCode(c.command), "echo the console after the break"],
    });
    await c.reach(pc);
    await pc.press("Ctrl+C");
    assert.equal(await pc.exitCode(), 255);
    const screen = await pc.waitForText("the console after the break");
    assert.equal(screen.text.split("^C").length - 1, 1, `"^C" once:\n${screen.text}`);
    assert.ok(screen.rows[0].startsWith("^C"), `on the cleared screen, at the start of the first line:\n${screen.text}`);
    assert.ok(screen.rows.some((r) => r.startsWith("the console after the break")),
      `the next line whole, on a line of its own:\n${screen.text}`);
  });
}
