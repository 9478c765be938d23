// A write-protected disk in the emulated PC: the folder of C: mounted as D: too, read-only,
// where the program runs; the batch file records on C:. The boot-time check
// still reads its record and proposes where the clock went back; the record it cannot
// write ends it with one line naming the store and the cause, and the store is kept.
import assert from "node:assert/strict";

import { JUNE_1999, encodeDateStamp } from "./fixture.mjs";
import { boot, exe, needExe, recordExitCode, test } from "./harness.mjs";

// DOSBox-X refuses the store's creation on a read-only mount with DOS's error 19.
const FAILURE = "I/O error 19 creating DATETIME.Y2K: the disk is write-protected";

const CASES = [
  { what: "the clock went on", clock: "03/15/2000", after: "03/15/2000" },
  {
    what: "the clock went back",
    clock: "03/15/1999",
    after: "06/21/1999",
    keys: async (pc) => {
      await pc.waitForText("20:06:1999");
      await pc.press("Up");
      await pc.waitForText("21:06:1999");
      await pc.press("Enter");
    },
  },
];

for (const c of CASES) {
  test(`DateChk on a write-protected disk when ${c.what} ends with one line naming the store and the cause`,
    { skip: needExe() }, async (t) => {
      const store = encodeDateStamp(JUNE_1999);
      const pc = await boot(t, {
        files: { "KARDOLEN.EXE": exe(), "DATETIME.Y2K": store },
        readOnlyD: true,
        autoexec: ["@echo off", `date ${c.clock}`, "d:", ...recordExitCode("KARDOLEN DateChk", "C:\\EXITCODE.TXT"),
          "c:", "date /t > AFTER.TXT", "echo the console after the check"],
      });
      if (c.keys) await c.keys(pc);
      assert.equal(await pc.exitCode(), 19);
      const screen = await pc.waitForText("the console after the check");
      assert.ok(screen.rows[0].startsWith(FAILURE), `the failure's line:\n${screen.text}`);
      assert.ok(screen.rows[1].startsWith("the console after the check"), screen.text);
      assert.ok(screen.rows.slice(2).every((r) => !r.includes("I/O error")), screen.text);
      assert.equal(((await pc.readText("AFTER.TXT")) ?? "").trim(), c.after, "the DOS date after the check");
      assert.deepEqual([...(await pc.readFile("DATETIME.Y2K"))], [...store], "the store is kept");
    });
}
