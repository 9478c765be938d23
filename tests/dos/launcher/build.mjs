// Builds LAUNCH.COM from launcher.s with the machine's binutils (once per process) and
// fills in the program's name and the environment block.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const PROGRAM_BYTES = 80;
const ENVIRONMENT_BYTES = 1024;

let image = null;
function assemble() {
  if (image) return image;
  const dir = mkdtempSync(path.join(tmpdir(), "kardolen-launcher-"));
  try {
    const obj = path.join(dir, "launcher.o");
    const elf = path.join(dir, "launcher.elf");
    const com = path.join(dir, "LAUNCH.COM");
    execFileSync("as", ["--32", "-o", obj, path.join(here, "launcher.s")]);
    execFileSync("ld", ["-m", "elf_i386", "-Ttext", "0x100", "-e", "_start", "-o", elf, obj]);
    execFileSync("objcopy", ["-O", "binary", "-j", ".text", elf, com]);
    image = new Uint8Array(readFileSync(com));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
  return image;
}

export function buildLauncher(environment, program) {
  const bytes = new Uint8Array(assemble());
  const programAt = bytes.length - PROGRAM_BYTES - ENVIRONMENT_BYTES;
  const name = Buffer.from(program, "latin1");
  if (name.length >= PROGRAM_BYTES) throw new Error(`program name too long: ${program}`);
  bytes.set(name, programAt);
  const block = Buffer.from(environment.map((e) => e + "\0").join("") + "\0", "latin1");
  if (environment.length === 0) block[0] = 0;
  if (block.length > ENVIRONMENT_BYTES - 2) throw new Error("environment too large for the launcher");
  bytes.set(block, programAt + PROGRAM_BYTES);
  return bytes;
}
