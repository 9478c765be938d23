// DOS disks as FAT images, made on the host with Debian's dosfstools and mtools, and read
// back here: DOSBox-X keeps a file's hidden and system attributes through a rename only on
// a disk image, not in a mounted host folder.
//
//   makeHardDisk(files, attributes) → Uint8Array of a partitioned FAT16 hard disk
//   makeFloppy(files)               → Uint8Array of a 1.44 MB FAT12 floppy
//   readFatDisk(bytes)              → FatDisk (a hard disk or a floppy image)
//   disk.file(path)                 → Uint8Array or null ("UTILS\\A.TXT", case-insensitive)
//   disk.attributes(path)           → the DOS attribute byte or null
//   disk.names(folder = "")         → the names in a folder, as stored
//
// `files` maps "NAME.EXT" or "DIR/NAME.EXT" to bytes; `attributes` maps the same names to
// attribute bytes (1 read-only, 2 hidden, 4 system, 32 archive).
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

// 32 cylinders of 16 heads and 63 sectors (16,515,072 bytes); the one partition starts on
// the second track, as DOS's FDISK puts it.
export const HARD_DISK = { cylinders: 32, heads: 16, sectors: 63 };
const SECTOR = 512;
const PARTITION_START = HARD_DISK.sectors;
const TOTAL_SECTORS = HARD_DISK.cylinders * HARD_DISK.heads * HARD_DISK.sectors;

// DOSBox-X's IMGMOUNT argument for this geometry.
export const hardDiskSize = `${SECTOR},${HARD_DISK.sectors},${HARD_DISK.heads},${HARD_DISK.cylinders}`;

function chs(lba) {
  const { heads, sectors } = HARD_DISK;
  const c = Math.floor(lba / (heads * sectors));
  const h = Math.floor(lba / sectors) % heads;
  const s = (lba % sectors) + 1;
  return [h, ((c >> 2) & 0xc0) | s, c & 0xff];
}

function masterBootRecord() {
  const mbr = new Uint8Array(SECTOR);
  const entry = 0x1be;
  const last = TOTAL_SECTORS - 1;
  mbr[entry] = 0x80; // active
  mbr.set(chs(PARTITION_START), entry + 1);
  mbr[entry + 4] = 0x04; // FAT16, under 32 MB
  mbr.set(chs(last), entry + 5);
  const view = new DataView(mbr.buffer);
  view.setUint32(entry + 8, PARTITION_START, true);
  view.setUint32(entry + 12, TOTAL_SECTORS - PARTITION_START, true);
  mbr[510] = 0x55;
  mbr[511] = 0xaa;
  return mbr;
}

function tool(command, args) {
  try {
    return execFileSync(command, args, { stdio: ["ignore", "pipe", "pipe"], env: { ...process.env, MTOOLS_SKIP_CHECK: "1" } });
  } catch (error) {
    if (error.code === "ENOENT") throw new Error(`${command} is missing: run tools/install-deps`);
    throw new Error(`${command} ${args.join(" ")} failed: ${error.stderr}`);
  }
}

// The attribute flags mattrib takes for a byte.
function attributeFlags(bits) {
  const flags = [];
  for (const [bit, letter] of [[1, "r"], [2, "h"], [4, "s"], [32, "a"]]) {
    flags.push(`${bits & bit ? "+" : "-"}${letter}`);
  }
  return flags;
}

// Formats a file system image with `format` (mkfs.fat's arguments before the file and its
// size in KB), then copies the files in and sets the attributes.
function makeFileSystem(format, kilobytes, files, attributes) {
  const dir = mkdtempSync(path.join(tmpdir(), "kardolen-disk-"));
  try {
    const target = path.join(dir, "FS.IMG");
    tool("mkfs.fat", ["-C", ...format, "--invariant", target, String(kilobytes)]);
    const folders = new Set();
    for (const [name, contents] of Object.entries(files)) {
      const parts = name.replace(/\\/g, "/").split("/");
      for (let i = 1; i < parts.length; i++) {
        const folder = parts.slice(0, i).join("/");
        if (!folders.has(folder)) {
          tool("mmd", ["-i", target, `::/${folder}`]);
          folders.add(folder);
        }
      }
      const host = path.join(dir, "file");
      writeFileSync(host, contents);
      tool("mcopy", ["-i", target, "-o", host, `::/${parts.join("/")}`]);
    }
    for (const [name, bits] of Object.entries(attributes)) {
      tool("mattrib", ["-i", target, ...attributeFlags(bits), `::/${name.replace(/\\/g, "/")}`]);
    }
    return new Uint8Array(readFileSync(target));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

export function makeHardDisk(files = {}, attributes = {}) {
  const partitionSectors = TOTAL_SECTORS - PARTITION_START;
  const partition = makeFileSystem(["-F", "16", "-n", "KARDOLEN", "-i", "4B41524C", "-h", String(PARTITION_START),
    "-g", `${HARD_DISK.heads}/${HARD_DISK.sectors}`, "-M", "0xF8"], Math.floor(partitionSectors / 2), files, attributes);
  const whole = new Uint8Array(TOTAL_SECTORS * SECTOR);
  whole.set(masterBootRecord(), 0);
  whole.set(partition, PARTITION_START * SECTOR);
  return whole;
}

export function makeFloppy(files = {}) {
  return makeFileSystem(["-F", "12", "-n", "FLOPPY"], 1440, files, {});
}

// ---------------------------------------------------------------- reading
const ATTR_VOLUME = 0x08;
const ATTR_DIRECTORY = 0x10;
const LONG_NAME = 0x0f;

export function readFatDisk(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  // A boot sector starts with a jump; a master boot record with code of its own.
  let base = 0;
  if (bytes[0] !== 0xeb && bytes[0] !== 0xe9 && view.getUint16(510, true) === 0xaa55) {
    base = view.getUint32(0x1be + 8, true) * SECTOR;
  }
  const u16 = (o) => view.getUint16(base + o, true);
  const bytesPerSector = u16(11);
  const sectorsPerCluster = bytes[base + 13];
  const reserved = u16(14);
  const fats = bytes[base + 16];
  const rootEntries = u16(17);
  const totalSectors = u16(19) || view.getUint32(base + 32, true);
  const sectorsPerFat = u16(22);
  const fatStart = base + reserved * bytesPerSector;
  const rootStart = fatStart + fats * sectorsPerFat * bytesPerSector;
  const dataStart = rootStart + rootEntries * 32;
  const clusterBytes = sectorsPerCluster * bytesPerSector;
  const clusters = Math.floor((totalSectors - (dataStart - base) / bytesPerSector) / sectorsPerCluster);
  const fat12 = clusters < 4085;

  const next = (cluster) => {
    if (fat12) {
      const o = fatStart + Math.floor(cluster * 1.5);
      const pair = bytes[o] | (bytes[o + 1] << 8);
      return cluster & 1 ? pair >> 4 : pair & 0xfff;
    }
    return view.getUint16(fatStart + cluster * 2, true);
  };
  const end = fat12 ? 0xff8 : 0xfff8;
  const chain = (first, size) => {
    const out = new Uint8Array(size ?? 0);
    const parts = [];
    let cluster = first;
    let taken = 0;
    for (let guard = 0; cluster >= 2 && cluster < end && guard < clusters + 2; guard++) {
      const at = dataStart + (cluster - 2) * clusterBytes;
      if (size === undefined) parts.push(bytes.subarray(at, at + clusterBytes));
      else {
        const n = Math.min(clusterBytes, size - taken);
        if (n <= 0) break;
        out.set(bytes.subarray(at, at + n), taken);
        taken += n;
      }
      cluster = next(cluster);
    }
    if (size !== undefined) return out;
    const all = new Uint8Array(parts.length * clusterBytes);
    parts.forEach((p, i) => all.set(p, i * clusterBytes));
    return all;
  };

  const entries = (area) => {
    const found = [];
    for (let o = 0; o + 32 <= area.length; o += 32) {
      const first = area[o];
      if (first === 0) break;
      const attr = area[o + 11];
      if (first === 0xe5 || attr === LONG_NAME || attr & ATTR_VOLUME) continue;
      const text = (a, b) => String.fromCharCode(...area.subarray(o + a, o + b)).trimEnd();
      const stem = (first === 0x05 ? "\xe5" : text(0, 1)) + text(1, 8);
      const ext = text(8, 11);
      const name = ext ? `${stem}.${ext}` : stem;
      if (name === "." || name === "..") continue;
      const dv = new DataView(area.buffer, area.byteOffset + o, 32);
      found.push({ name, attributes: attr, cluster: dv.getUint16(26, true), size: dv.getUint32(28, true) });
    }
    return found;
  };

  const root = () => entries(bytes.subarray(rootStart, rootStart + rootEntries * 32));
  const find = (name) => {
    const parts = name.replace(/^[A-Za-z]:\\?/, "").replace(/\\/g, "/").split("/").filter(Boolean);
    let list = root();
    let entry = null;
    for (const [i, part] of parts.entries()) {
      entry = list.find((e) => e.name.toUpperCase() === part.toUpperCase()) ?? null;
      if (!entry) return null;
      if (i < parts.length - 1) {
        if (!(entry.attributes & ATTR_DIRECTORY)) return null;
        list = entries(chain(entry.cluster));
      }
    }
    return entry;
  };

  return {
    file(name) {
      const entry = find(name);
      if (!entry || entry.attributes & ATTR_DIRECTORY) return null;
      return chain(entry.cluster, entry.size);
    },
    attributes(name) {
      return find(name)?.attributes ?? null;
    },
    names(folder = "") {
      if (!folder) return root().map((e) => e.name);
      const entry = find(folder);
      return entry && entry.attributes & ATTR_DIRECTORY ? entries(chain(entry.cluster)).map((e) => e.name) : null;
    },
    label() {
      const area = bytes.subarray(rootStart, rootStart + rootEntries * 32);
      for (let o = 0; o + 32 <= area.length && area[o]; o += 32) {
        if (area[o + 11] === ATTR_VOLUME) return String.fromCharCode(...area.subarray(o, o + 11)).trimEnd();
      }
      return null;
    },
  };
}
