// The DOS platform on the real PC, one service group per test, through PROBE.EXE (the
// platform under a small driver, tests/dos/probe/probe.cpp, built beside KARDOLEN.EXE),
// which writes what it saw to PROBE.TXT. PROBE_EXE names another file.
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import path from "node:path";

import { boot, launcher, recordExitCode, repoRoot, test } from "./harness.mjs";

const probePath = process.env.PROBE_EXE || path.join(repoRoot, "build", "PROBE.EXE");
const skip = existsSync(probePath) ? false : `${probePath} has not been built`;
const probe = () => new Uint8Array(readFileSync(probePath));

async function run(t, command, { files = {}, dos, after = [] } = {}) {
  const pc = await boot(t, {
    dos,
    files: { "PROBE.EXE": probe(), ...files },
    autoexec: ["@echo off", ...recordExitCode(`PROBE.EXE ${command}`), ...after],
  });
  const code = await pc.exitCode();
  const text = (await pc.readText("PROBE.TXT")) ?? "";
  return { pc, code, lines: text.split("\r\n").filter((l) => l !== "") };
}

const facts = (lines) => Object.fromEntries(lines.filter((l) => l.includes("=")).map((l) => l.split("=")));

// The lines of PROBE.TXT once it holds the line the probe writes just before it waits.
async function waitForNote(pc, line, { timeoutMs = 20000 } = {}) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const lines = ((await pc.readText("PROBE.TXT")) ?? "").split("\r\n");
    if (lines.some((l) => l === line || l.startsWith(`${line}=`))) return lines;
    if (Date.now() > until) throw new Error(`PROBE.TXT did not get "${line}" within ${timeoutMs} ms: ${lines.join(" | ")}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

test("the exit code given to EndProgram reaches the batch file", { skip }, async (t) => {
  for (const n of [0, 7, 200]) {
    const { code } = await run(t, `exit ${n}`);
    assert.equal(code, n);
  }
});

// recordExitCode cannot tell 255 from 299 (DOSBox-X's "if errorlevel" takes numbers above
// 255 modulo 256), so 255 is checked on its own.
const exitCode255 = (command) => [command, "if errorlevel 255 goto is255", "echo other> EC255.TXT",
  "goto done255", ":is255", "echo 255> EC255.TXT", ":done255"];

test("exit code 255 reaches the batch file", { skip }, async (t) => {
  const pc = await boot(t, { files: { "PROBE.EXE": probe() }, autoexec: ["@echo off", ...exitCode255("PROBE.EXE exit 255")] });
  await pc.waitForFile("EC255.TXT");
  assert.equal(await pc.readText("EC255.TXT"), "255\r\n");
});

test("the DOS version and the command tail are read, and static constructors have run", { skip }, async (t) => {
  const { lines } = await run(t, "exit 0", { dos: "6.22" });
  assert.deepEqual(lines.slice(0, 3), ["tail=7", "dos=622", "constructed=1234"]);
});

test("the clock set by the program reaches DOS and reads back", { skip }, async (t) => {
  const { code, lines, pc } = await run(t, "clock", { after: ["date /t > DATE.TXT", "echo done> DONE.TXT"] });
  assert.equal(code, 0);
  const f = facts(lines);
  assert.deepEqual([f.year, f.month, f.day, f.weekday, f.hour, f.minute], ["2001", "2", "3", "6", "4", "5"]);
  await pc.waitForFile("DONE.TXT");
  assert.equal(await pc.readText("DATE.TXT"), "02/03/2001\r\n");
});

test("the date rolls into 2000 when the time passes midnight", { skip }, async (t) => {
  const { lines } = await run(t, "rollover");
  const f = facts(lines);
  assert.deepEqual([f.year, f.month, f.day], ["2000", "1", "1"]);
});

test("files are created, written, read, sought, protected and deleted", { skip }, async (t) => {
  const { code, lines } = await run(t, "file");
  const f = facts(lines);
  assert.equal(f.size, "10");
  assert.equal(f.read, "4");
  assert.ok(lines.includes("3456"));
  assert.equal(f.atend, "0");
  assert.equal(f.attributes, "7");
  // DOSBox-X lets a read-only file open for writing on its mounted folders; real DOS says 5.
  assert.equal(f.delete, "0");
  assert.equal(f.missing, "2");
  assert.equal(f.enter, "0");
  assert.equal(f.enterbad, "3");
  assert.equal(f.enterdrive, "15");
  assert.equal(code, 2, "an untested failed open stops with its error number");
});

test("the command interpreter from ComSpec renames a file and returns", { skip }, async (t) => {
  // The child copies the renamed file (no output sent to a file: DOSBox-X can crash when
  // a program's redirected output is closed as it ends).
  const { code, lines, pc } = await run(t, "command /c copy B.TXT CHILD.TXT", {
    files: { "A.TXT": "renamed\n" },
  });
  assert.equal(code, 0);
  assert.match(lines[3], /COMMAND\.COM$/i);
  assert.equal(lines.at(-1), "after");
  assert.equal(await pc.readText("B.TXT"), "renamed\r\n");
  assert.equal(await pc.readFile("C.TXT"), null);
  assert.equal(await pc.readText("CHILD.TXT"), "renamed\r\n");
});

test("the screen shows the console's text and the video BIOS answers", { skip }, async (t) => {
  const pc = await boot(t, { files: { "PROBE.EXE": probe() }, autoexec: ["@echo off", "PROBE.EXE screen"] });
  const s = await pc.waitForText("Probe text on the screen");
  assert.equal(s.row(3).slice(4, 28), "Probe text on the screen");
  assert.equal(s.cell(5, 3).attr, 0x1e);
  assert.equal(s.row(1)[0], "K");
  assert.equal(s.cell(1, 1).attr, 0x4f);
  const f = facts(await waitForNote(pc, "drawn"));
  assert.equal(f.char, String(" ".charCodeAt(0)));
  assert.equal(f.height, "16");
  assert.equal(f.mode, "3");
});

test("keys arrive without echo, extended keys as 0 and their scan code", { skip }, async (t) => {
  const pc = await boot(t, { files: { "PROBE.EXE": probe() }, autoexec: ["@echo off", ...recordExitCode("PROBE.EXE keys")] });
  await waitForNote(pc, "ready");
  await pc.press("A", "Up", "PgDn", "Enter", "Esc");
  assert.equal(await pc.exitCode(), 0);
  const keys = (await pc.readText("PROBE.TXT")).split("\r\n").filter((l) => l.startsWith("key="));
  assert.deepEqual(keys, ["key=97", "key=0", "key=72", "key=0", "key=81", "key=13", "key=27"]);
});

for (const key of ["Ctrl+C", "Ctrl+Pause"]) {
test(`${key} at a key wait ends with 255 and the tick hook given back`, { skip }, async (t) => {
  const pc = await boot(t, {
    files: { "PROBE.EXE": probe() },
    autoexec: ["@echo off", ...exitCode255("PROBE.EXE tick"), "PROBE.EXE pause", "echo done> DONE.TXT"],
  });
  await waitForNote(pc, "chained");
  await pc.press(key);
  await pc.waitForFile("DONE.TXT");
  assert.equal(await pc.readText("EC255.TXT"), "255\r\n");
  const f = facts((await pc.readText("PROBE.TXT")).split("\r\n"));
  assert.equal(f.ticked, "1");
  assert.equal(f.chained, "1");
  // The second run pauses 2 s: 36 or 37 ticks, so the timer still runs unhooked.
  assert.ok(Number(f.ticks) >= 34 && Number(f.ticks) <= 39, `ticks=${f.ticks}`);
  assert.equal(f.key, undefined, "the break key never reached the program as a key");
});
}

test("the printer receives raw bytes", { skip }, async (t) => {
  const { code, lines, pc } = await run(t, "printer");
  assert.equal(code, 0);
  assert.equal(facts(lines).print, "0");
  assert.equal(Buffer.from(await pc.printed()).toString("latin1"), "printed line\r\n");
});

test("an environment with no end within 32 KB reads as empty and the scan ends", { skip }, async (t) => {
  const { code, lines } = await run(t, "endless");
  assert.equal(code, 0);
  const f = facts(lines);
  assert.deepEqual([f.last, f.beyond, f.found], ["65", "0", "0"]);
  assert.match(lines.at(-1), /COMMAND\.COM$/i);
});

test("without ComSpec no command runs and the program goes on", { skip }, async (t) => {
  const pc = await boot(t, {
    files: { "PROBE.EXE": probe(), "LAUNCH.COM": launcher({ env: { PATH: "C:\\" }, program: "PROBE.EXE" }), "A.TXT": "x\n" },
    autoexec: ["@echo off", ...recordExitCode("LAUNCH.COM command /c ren A.TXT D.TXT")],
  });
  assert.equal(await pc.exitCode(), 0);
  const lines = (await pc.readText("PROBE.TXT")).split("\r\n");
  assert.equal(lines[3], "");
  assert.ok(lines.includes("after"));
  assert.equal(await pc.readFile("D.TXT"), null);
  assert.ok(await pc.readFile("A.TXT"));
});

test("RestartMachine boots the PC again with the files kept", { skip }, async (t) => {
  const pc = await boot(t, {
    files: { "PROBE.EXE": probe() },
    autoexec: ["@echo off", "if exist PROBE.TXT goto second", "PROBE.EXE restart", "echo not restarted> NOT.TXT",
      ":second", "echo second> BOOT2.TXT"],
  });
  await pc.waitForBoot(2);
  await pc.waitForFile("BOOT2.TXT");
  assert.equal(await pc.readFile("NOT.TXT"), null);
  assert.ok((await pc.readText("PROBE.TXT")).startsWith("tail=8"));
});
