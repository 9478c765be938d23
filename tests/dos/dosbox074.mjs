// Debian's `dosbox` 0.74 as a second emulator: one batch file run headless (SDL's dummy
// video and audio drivers) in a folder of its own mounted as C:, then the emulator quits
// and the folder is read back. It cannot set the time, keep attributes or restart, and it
// gets no keys: only runs that need none of these are cross-checked on it.
//
//   const run = await runDosbox074({ files: { "KARDOLEN.EXE": exe() }, batch: ["KARDOLEN DateChk"] });
//   run.read("DATETIME.Y2K") → Buffer or null; run.log → the emulator's output
import { execFile, execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

export function dosbox074Missing() {
  try {
    execFileSync("sh", ["-c", "command -v dosbox"], { stdio: "ignore" });
    return false;
  } catch {
    return "the dosbox command is not installed (apt-get install dosbox)";
  }
}

const CONF = ["[sdl]", "usescancodes=false", "[mixer]", "nosound=true", "[speaker]", "pcspeaker=false",
  "[cpu]", "cycles=max", ""].join("\n");

export async function runDosbox074({ files, batch, timeoutMs = 30000 }) {
  const dir = mkdtempSync(path.join(tmpdir(), "kardolen-dosbox074-"));
  try {
    for (const [name, contents] of Object.entries(files)) {
      writeFileSync(path.join(dir, name), typeof contents === "string" ? contents.replace(/\r?\n/g, "\r\n") : contents);
    }
    writeFileSync(path.join(dir, "MATRIX.BAT"), ["@echo off", ...batch, ""].join("\r\n"));
    writeFileSync(path.join(dir, "dosbox.conf"), CONF);
    const log = await new Promise((resolve, reject) => {
      execFile("dosbox", ["-conf", path.join(dir, "dosbox.conf"), "-c", `mount c "${dir}"`, "-c", "c:",
        "-c", "call MATRIX.BAT", "-c", "exit"],
      { env: { ...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "dummy" }, timeout: timeoutMs },
      (error, stdout, stderr) => (error ? reject(new Error(`dosbox failed: ${error.message}\n${stdout}${stderr}`))
        : resolve(stdout + stderr)));
    });
    // DOS names are not case-sensitive; the folder is read back in one go.
    const stored = new Map(readdirSync(dir).map((n) => [n.toUpperCase(), readFileSync(path.join(dir, n))]));
    return { log, read: (name) => stored.get(name.toUpperCase()) ?? null, names: [...stored.keys()] };
  } finally {
    if (existsSync(dir)) rmSync(dir, { recursive: true, force: true });
  }
}
