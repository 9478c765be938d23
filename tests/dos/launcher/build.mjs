// Builds the tests' small .COM programs from their GNU as sources with the machine's
// binutils (each once per process), and fills in the launcher's program name and
// environment block.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
export const LAUNCHER_SOURCE = path.join(here, "launcher.s");
const PROGRAM_BYTES = 80;
const ENVIRONMENT_BYTES = 1024;

const assembled = new Map();
export function assembleCom(source) {
  if (assembled.has(source)) return new Uint8Array(assembled.get(source));
  const dir = mkdtempSync(path.join(tmpdir(), "kardolen-com-"));
  try {
    const obj = path.join(dir, "program.o");
    const elf = path.join(dir, "program.elf");
    const com = path.join(dir, "PROGRAM.COM");
    execFileSync("as", ["--32", "-I", path.dirname(source), "-o", obj, source]);
    execFileSync("ld", ["-m", "elf_i386", "-Ttext", "0x100", "-e", "_start", "-o", elf, obj]);
    execFileSync("objcopy", ["-O", "binary", "-j", ".text", elf, com]);
    assembled.set(source, new Uint8Array(readFileSync(com)));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
  return new Uint8Array(assembled.get(source));
}

export function buildLauncher(environment, program) {
  const bytes = assembleCom(LAUNCHER_SOURCE);
  const programAt = bytes.length - PROGRAM_BYTES - ENVIRONMENT_BYTES;
  const name = Buffer.from(program, "latin1");
  if (name.length >= PROGRAM_BYTES) throw new Error(`program name too long: ${program}`);
  bytes.set(name, programAt);
  const block = Buffer.from(environment.map((e) => e + "\0").join("") + "\0", "latin1");
  if (block.length > ENVIRONMENT_BYTES - 2) throw new Error("environment too large for the launcher");
  bytes.set(block, programAt + PROGRAM_BYTES);
  return bytes;
}
