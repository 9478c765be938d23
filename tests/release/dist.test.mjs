// The release that `make dist` writes: the ZIP in the form every DOS unzipper reads, the
// floppy image, and the two texts beside the program, made afresh from README.md and the
// program's source and held to the rules of a DOS text.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { decodeCp437Text } from "../dos/cp437.mjs";
import {
  buildFileIdDiz, buildReadmeTxt, expandTemplate, markedParts, programFacts, readmeLines,
} from "../../tools/dist.d/texts.mjs";
import { commitTime, dosDateTime, exePath, makeRelease, needRelease, readFloppy } from "./release.mjs";

const skip = needRelease();
const NAMES = ["KARDOLEN.EXE", "README.TXT", "FILE_ID.DIZ"];
const DOS_NAME = /^[A-Z0-9_]{1,8}(\.[A-Z0-9_]{1,3})?$/;

function expectedFiles() {
  return {
    "KARDOLEN.EXE": new Uint8Array(readFileSync(exePath())),
    "README.TXT": buildReadmeTxt(),
    "FILE_ID.DIZ": buildFileIdDiz(),
  };
}

// Every structure of the ZIP, walked from its end record, with what a test must see.
function readZip(zip) {
  const view = new DataView(zip.buffer, zip.byteOffset, zip.byteLength);
  const u16 = (o) => view.getUint16(o, true);
  const u32 = (o) => view.getUint32(o, true);
  const name = (o, n) => String.fromCharCode(...zip.subarray(o, o + n));
  const end = zip.length - 22;
  assert.equal(u32(end), 0x06054b50, "the archive ends in its end record, without a comment");
  const record = { disk: u16(end + 4), cdDisk: u16(end + 6), here: u16(end + 8), count: u16(end + 10),
    cdSize: u32(end + 12), cdOffset: u32(end + 16), commentLength: u16(end + 20) };
  const central = [];
  let o = record.cdOffset;
  for (let i = 0; i < record.count; i++) {
    assert.equal(u32(o), 0x02014b50, `central entry ${i} at ${o}`);
    const e = { madeBy: u16(o + 4), needed: u16(o + 6), flags: u16(o + 8), method: u16(o + 10),
      time: u16(o + 12), date: u16(o + 14), crc: u32(o + 16), packed: u32(o + 20), size: u32(o + 24),
      nameLength: u16(o + 28), extraLength: u16(o + 30), commentLength: u16(o + 32),
      disk: u16(o + 34), local: u32(o + 42) };
    e.name = name(o + 46, e.nameLength);
    central.push(e);
    o += 46 + e.nameLength + e.extraLength + e.commentLength;
  }
  const local = central.map((c) => {
    const l = c.local;
    assert.equal(u32(l), 0x04034b50, `${c.name}: local header at ${l}`);
    const e = { needed: u16(l + 4), flags: u16(l + 6), method: u16(l + 8), time: u16(l + 10),
      date: u16(l + 12), crc: u32(l + 14), packed: u32(l + 18), size: u32(l + 22),
      nameLength: u16(l + 26), extraLength: u16(l + 28) };
    e.name = name(l + 30, e.nameLength);
    e.dataEnd = l + 30 + e.nameLength + e.extraLength + e.packed;
    return e;
  });
  return { record, central, local, centralEnd: o, end };
}

describe("the release", { skip }, () => {
  let release;
  let again;
  before(() => {
    release = makeRelease();
    again = makeRelease();
  });
  after(() => {
    release?.remove();
    again?.remove();
  });

  test("the same commit gives the same ZIP and the same image, byte for byte", () => {
    assert.deepEqual(again.zip, release.zip);
    assert.deepEqual(again.ima, release.ima);
  });

  test("every entry of the ZIP is in the form a DOS unzipper reads, dated with the commit", () => {
    const { record, central, local, centralEnd, end } = readZip(release.zip);
    const { date, time } = dosDateTime(commitTime());
    assert.deepEqual(central.map((e) => e.name), NAMES);
    assert.deepEqual({ disk: record.disk, cdDisk: record.cdDisk, here: record.here },
      { disk: 0, cdDisk: 0, here: NAMES.length });
    // No ZIP64 end record or locator: the central directory runs straight into the end record.
    assert.equal(centralEnd, end, "nothing lies between the central directory and its end record");
    assert.equal(record.cdOffset + record.cdSize, end);
    let offset = 0;
    central.forEach((c, i) => {
      const l = local[i];
      const where = `entry ${c.name}`;
      assert.match(c.name, DOS_NAME, `${where}: an 8.3 name in capitals, without a path`);
      for (const [side, e] of [["central", c], ["local", l]]) {
        assert.ok(e.method === 8 || e.method === 0, `${where} (${side}): method ${e.method}`);
        assert.ok(e.needed <= 20, `${where} (${side}): version needed ${e.needed}`);
        assert.equal(e.flags & 0x0008, 0, `${where} (${side}): no data descriptor (flag bit 3)`);
        assert.equal(e.flags & 0x0001, 0, `${where} (${side}): not encrypted`);
        assert.equal(e.extraLength, 0, `${where} (${side}): no extra field`);
        assert.deepEqual({ date: e.date, time: e.time }, { date, time }, `${where} (${side}): the commit's time`);
      }
      assert.equal(c.commentLength, 0, `${where}: no comment`);
      assert.deepEqual([l.name, l.method, l.crc, l.packed, l.size], [c.name, c.method, c.crc, c.packed, c.size],
        `${where}: the local header agrees with the central directory`);
      assert.equal(c.local, offset, `${where}: follows the entry before it directly`);
      offset = l.dataEnd;
    });
    assert.equal(offset, record.cdOffset, "the last entry's data ends where the central directory begins");
  });

  test("unzip gives back the build's program and the texts made afresh", () => {
    const out = mkdtempSync(path.join(tmpdir(), "kardolen-unzip-"));
    try {
      execFileSync("unzip", ["-q", path.join(release.dir, "KARDOLEN.ZIP"), "-d", out]);
      assert.deepEqual(readdirSync(out).sort(), [...NAMES].sort());
      for (const [name, bytes] of Object.entries(expectedFiles())) {
        assert.deepEqual(new Uint8Array(readFileSync(path.join(out, name))), bytes, name);
      }
    } finally {
      rmSync(out, { recursive: true, force: true });
    }
  });

  test("the image is a 1.44 MB FAT12 floppy labelled KARDOLEN holding the three files", () => {
    assert.equal(release.ima.length, 1474560);
    const disk = readFloppy(release.ima);
    const { date, time } = dosDateTime(commitTime());
    assert.deepEqual(disk.boot, {
      bytesPerSector: 512, sectorsPerCluster: 1, reservedSectors: 1, fats: 2, rootEntries: 224,
      totalSectors: 2880, media: 0xf0, sectorsPerFat: 9, extendedSignature: 0x29,
      volumeId: commitTime(), label: "KARDOLEN   ", fileSystem: "FAT12   ", signature: 0xaa55,
    });
    assert.deepEqual(disk.entries.map((e) => [e.raw, e.attributes]), [
      ["KARDOLEN   ", 0x08], ["KARDOLENEXE", 0x20], ["README  TXT", 0x20], ["FILE_ID DIZ", 0x20],
    ], "the label and the files, without long names or deleted entries");
    for (const e of disk.entries) {
      assert.deepEqual({ date: e.date, time: e.time }, { date, time }, `${e.name}: the commit's time`);
    }
    for (const [name, bytes] of Object.entries(expectedFiles())) {
      assert.deepEqual(disk.read(name), bytes, name);
    }
  });
});

// ---------------------------------------------------------------- the texts' rules
const lineOf = (bytes) => decodeCp437Text(bytes).split("\r\n");

function expectDosText(bytes, what) {
  const text = decodeCp437Text(bytes);
  assert.ok(text.endsWith("\r\n"), `${what} ends with CR LF`);
  assert.doesNotMatch(text.replaceAll("\r\n", ""), /[\r\n]/, `${what}: every line ends in CR LF`);
  const lines = text.slice(0, -2).split("\r\n");
  lines.forEach((line, i) => {
    const bad = [...line].filter((c) => c.charCodeAt(0) < 32);
    assert.deepEqual(bad, [], `${what} line ${i + 1}: control characters`);
  });
  return lines;
}

test("README.TXT is code page 437 with CR LF, 78 columns, and no section longer than a screen", () => {
    const bytes = buildReadmeTxt();
    assert.ok(!bytes.includes(0xff) && !bytes.includes(0x7f), "no invisible code page 437 characters");
    const lines = expectDosText(bytes, "README.TXT");
    for (const [i, line] of lines.entries()) {
      assert.ok(line.length <= 78, `line ${i + 1} has ${line.length} columns: ${line}`);
      assert.doesNotMatch(line, /\s$/, `line ${i + 1} ends in a blank`);
    }
    const sections = [];
    lines.forEach((line, i) => {
      const underline = lines[i + 1] ?? "";
      if (line && /^(=+|-+)$/.test(underline) && underline.length === line.length) sections.push({ title: line, lines: [] });
      sections.at(-1)?.lines.push(line);
    });
    for (const s of sections) {
      while (s.lines.at(-1) === "") s.lines.pop();
      assert.ok(s.lines.length <= 48, `section ${s.title} has ${s.lines.length} lines`);
    }
    const titles = sections.map((s) => s.title);
    const { version, contactLines } = programFacts();
    assert.equal(titles[0], `KARDOLEN ${version}`, "the title carries the version the title bar shows");
    for (const title of ["REQUIREMENTS", "INSTALLING", "WHAT CHANGES ON THE DISK, AND HOW TO UNDO IT",
      "WHAT THE DATE CHECKER CHANGES", "EXIT CODES", "CONTACT"]) {
      assert.ok(titles.includes(title), `a section ${title}; the sections: ${titles.join(" / ")}`);
    }
    const contact = sections.find((s) => s.title === "CONTACT").lines.slice(3).map((l) => l.trim());
    assert.deepEqual(contact, contactLines, "the contact lines of the read-about page");
  });

test("FILE_ID.DIZ is at most 10 lines of 45 plain ASCII characters, naming the program and its version", () => {
  const bytes = buildFileIdDiz();
  assert.ok(bytes.every((b) => b === 13 || b === 10 || (b >= 32 && b < 127)), "plain ASCII");
  const lines = expectDosText(bytes, "FILE_ID.DIZ");
  assert.ok(lines.length <= 10, `${lines.length} lines`);
  for (const line of lines) assert.ok(line.length <= 45, `${line.length} characters: ${line}`);
  assert.match(lines[0], new RegExp(`^KARDOLEN ${programFacts().version.replace(".", "\\.")} `));
  assert.match(lines.join(" "), /80386/);
});

// ---------------------------------------------------------------- how README.md becomes text
const FACTS = { version: "V9.99", contactLines: ["Maker", "2", "3", "4", "5", "6", "7", "8", "9"] };

function render(markdownPart, { template = "{{readme part}}" } = {}) {
  const markdown = `# Elsewhere\n\nleft out\n\n<!-- README.TXT part -->\n${markdownPart}\n<!-- /README.TXT -->\n`;
  return readmeLines(markdown, template, FACTS);
}

test("marked parts of README.md become plain text", async (t) => {
  const cases = [
    { name: "a heading in capitals, underlined; inline marks dropped",
      markdown: "## Exit `codes`\n\nSee **this** and [that](x.md).",
      expected: ["EXIT CODES", "----------", "", "See this and that."] },
    { name: "characters code page 437 lacks, as DOS text writes them; those it has, kept",
      markdown: "80 × 25, 1–99, wait…, “quoted” café", expected: ["80 x 25, 1-99, wait..., \"quoted\" café"] },
    { name: "a paragraph wrapped at 76 columns, a name in backquotes kept whole",
      markdown: `${"word ".repeat(14)}then \`attrib -r -h -s DATETIME.Y2K\` ends`,
      expected: [`${"word ".repeat(14)}then`, "attrib -r -h -s DATETIME.Y2K ends"] },
    { name: "a list with hanging indents and a picture inside an item left out",
      markdown: "- one\n  two\n\n  ![picture](p.png)\n\n- three\n1. four",
      expected: ["- one two", "- three", "", "1. four"] },
    { name: "code kept as it is, four columns in",
      markdown: "Type:\n\n    C:\n    CD \\", expected: ["Type:", "", "    C:", "    CD \\"] },
    { name: "a two-column table as a list, the second column wrapped beside the first",
      markdown: `| Code | Meaning |\n|---|---|\n| 0 | fine |\n| 255 | ${"stopped ".repeat(10).trim()} |`,
      expected: ["Code  Meaning", "----  -------", "0     fine",
        `255   ${"stopped ".repeat(8).trim()}`, "      stopped stopped"] },
    { name: "the template's version and contact lines",
      markdown: "x", template: "# Kardolen {{version}}\n\n{{readme part}}\n\n{{contact-lines}}",
      expected: ["KARDOLEN V9.99", "==============", "", "x", "", ...FACTS.contactLines.map((l) => "    " + l)] },
  ];
  for (const c of cases) {
    await t.test(c.name, () => assert.deepEqual(render(c.markdown, c), c.expected, JSON.stringify(c.markdown)));
  }
});

test("README.TXT is not made when it would break its rules or lose a marked part", async (t) => {
  const long = Array.from({ length: 50 }, (_, i) => `- line ${i}`).join("\n");
  const cases = [
    { name: "a character code page 437 lacks", markdown: "the euro €", error: /"€" is no printable code page 437/ },
    { name: "a word wider than the text", markdown: "x".repeat(77), error: /too long for 76 columns/ },
    { name: "code wider than 78 columns", markdown: `    ${"y".repeat(75)}`, error: /line 1 has 79 columns/ },
    { name: "a section longer than a screen", markdown: `## Long\n\n${long}`, error: /section "LONG" has 53 lines/ },
    { name: "a table of three columns", markdown: "| a | b | c |\n|---|---|---|\n| 1 | 2 | 3 |", error: /table of 3 columns/ },
    { name: "a part the template does not take", markdown: "x", template: "nothing", error: /leave[s]? out: part/ },
    { name: "a part the template names that README.md lacks", markdown: "x", template: "{{readme part}}\n{{readme gone}}", error: /no part "gone"/ },
  ];
  for (const c of cases) {
    await t.test(c.name, () => {
      const markdown = `<!-- README.TXT part -->\n${c.markdown}\n<!-- /README.TXT -->\n`;
      assert.throws(() => buildReadmeTxt({ markdown, template: c.template ?? "{{readme part}}", facts: FACTS }), c.error);
    });
  }
  await t.test("a part that never closes", () => {
    assert.throws(() => markedParts("<!-- README.TXT part -->\ntext\n"), /"part" is never closed/);
  });
  await t.test("a part opened twice", () => {
    const twice = "<!-- README.TXT part -->\n<!-- /README.TXT -->\n<!-- README.TXT part -->\n<!-- /README.TXT -->\n";
    assert.throws(() => expandTemplate("{{readme part}}", markedParts(twice), FACTS), /"part" again/);
  });
});
