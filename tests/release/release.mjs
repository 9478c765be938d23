// What the release tests share: making the release with tools/dist, the commit's time as
// DOS keeps it, and the floppy image's boot sector and root entries (its files through fat_disk.mjs).
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { readFatDisk } from "../dos/fat_disk.mjs";

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const exePath = () => process.env.KARDOLEN_EXE || path.join(repoRoot, "build", "KARDOLEN.EXE");

const TOOLS = ["zip", "unzip", "mkfs.fat", "mcopy", "mlabel"];

// false when the release can be made here, else why not (a skip reason for test()).
export function needRelease() {
  try {
    readFileSync(exePath());
  } catch {
    return `${exePath()} has not been built`;
  }
  const missing = TOOLS.filter((t) => spawnSync("sh", ["-c", `PATH="$PATH:/usr/sbin:/sbin" command -v ${t}`]).status !== 0);
  return missing.length ? `missing ${missing.join(", ")}: run make deps` : false;
}

// Runs tools/dist into a fresh folder → { dir, zip, ima, remove() }.
export function makeRelease() {
  const dir = mkdtempSync(path.join(tmpdir(), "kardolen-dist-"));
  execFileSync(path.join(repoRoot, "tools/dist"), [dir], { cwd: repoRoot, stdio: ["ignore", "ignore", "inherit"] });
  return {
    dir,
    zip: new Uint8Array(readFileSync(path.join(dir, "KARDOLEN.ZIP"))),
    ima: new Uint8Array(readFileSync(path.join(dir, "KARDOLEN.IMA"))),
    remove: () => rmSync(dir, { recursive: true, force: true }),
  };
}

// The commit's time in seconds since 1970, rounded down to an even second.
export function commitTime() {
  const seconds = Number(execFileSync("git", ["log", "-1", "--format=%ct", "HEAD"], { cwd: repoRoot, encoding: "utf8" }));
  return seconds - (seconds % 2);
}

// A time as the DOS date and time words (UTC).
export function dosDateTime(seconds) {
  const d = new Date(seconds * 1000);
  return {
    date: ((d.getUTCFullYear() - 1980) << 9) | ((d.getUTCMonth() + 1) << 5) | d.getUTCDate(),
    time: (d.getUTCHours() << 11) | (d.getUTCMinutes() << 5) | (d.getUTCSeconds() >> 1),
  };
}

// The 1.44 MB floppy's boot sector fields, root directory entries and files.
export function readFloppy(image) {
  const view = new DataView(image.buffer, image.byteOffset, image.byteLength);
  const u8 = (o) => view.getUint8(o);
  const u16 = (o) => view.getUint16(o, true);
  const text = (o, n) => String.fromCharCode(...image.subarray(o, o + n));
  const boot = {
    bytesPerSector: u16(11), sectorsPerCluster: u8(13), reservedSectors: u16(14), fats: u8(16),
    rootEntries: u16(17), totalSectors: u16(19), media: u8(21), sectorsPerFat: u16(22),
    extendedSignature: u8(38), volumeId: view.getUint32(39, true), label: text(43, 11),
    fileSystem: text(54, 8), signature: u16(510),
  };
  const sector = boot.bytesPerSector;
  const rootStart = (boot.reservedSectors + boot.fats * boot.sectorsPerFat) * sector;
  const dataStart = rootStart + boot.rootEntries * 32;
  const entries = [];
  for (let o = rootStart; o < dataStart && u8(o) !== 0; o += 32) {
    const base = text(o, 8).trimEnd();
    const ext = text(o + 8, 3).trimEnd();
    entries.push({
      raw: text(o, 11), name: ext ? `${base}.${ext}` : base, free: u8(o) === 0xe5,
      attributes: u8(o + 11), time: u16(o + 22), date: u16(o + 24),
      cluster: u16(o + 26), size: view.getUint32(o + 28, true),
    });
  }
  // The files themselves through the tests' reader of DOS disks.
  const disk = readFatDisk(image);
  const read = (name) => disk.file(name);
  return { boot, entries, read };
}
