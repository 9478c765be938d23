// The release's texts: README.TXT, the manual for a reader at the DOS prompt, built from the
// marked parts of README.md and the template README.TXT.md beside this file; FILE_ID.DIZ, the
// description that DOS download lists show. The version and the contact lines come from the
// program's own source, so the texts never name another build.
//
//   node tools/dist.d/texts.mjs FOLDER   writes FOLDER/README.TXT and FOLDER/FILE_ID.DIZ
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { encodeCp437 } from "../../tests/dos/cp437.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
export const repoRoot = path.resolve(here, "../..");

// What a DOS screen and TYPE show well: 80 columns less a margin, one screen of text less
// its prompt per section, so that `TYPE README.TXT | MORE` never splits a short section.
export const README_LIMITS = { columns: 78, wrapAt: 76, sectionLines: 48 };
export const DIZ_LIMITS = { lines: 10, columns: 45 };

// ---------------------------------------------------------------- the program's source
function cString(literal) {
  return literal.replace(/\\(x[0-9a-fA-F]{2}|.)/g, (_, e) => {
    if (e[0] === "x") throw new Error(`a byte escape (\\${e}) in a text for README.TXT`);
    return { n: "\n", t: "\t" }[e] ?? e;
  });
}

// The version as the title bar shows it, and the nine contact lines as the last read-about
// page shows them.
export function programFacts(root = repoRoot) {
  const splash = readFileSync(path.join(root, "src/driver/splash.cpp"), "utf8");
  const version = splash.match(/constexpr char kVersion\[\] = "((?:[^"\\]|\\.)*)";/);
  if (!version) throw new Error("src/driver/splash.cpp: no kVersion");
  const contacts = readFileSync(path.join(root, "src/driver/contact_lines.cpp"), "utf8");
  const table = contacts.match(/kContactLines\[9?\] = \{([\s\S]*?)\n\};/);
  if (!table) throw new Error("src/driver/contact_lines.cpp: no kContactLines");
  const lines = [...table[1].matchAll(/Line\("((?:[^"\\]|\\.)*)"\)/g)].map((m) => cString(m[1]));
  if (lines.length !== 9) throw new Error(`kContactLines holds ${lines.length} lines, not 9`);
  return { version: cString(version[1]), contactLines: lines };
}

// ---------------------------------------------------------------- README.md's marked parts
// A part for README.TXT lies between "<!-- README.TXT name -->" and "<!-- /README.TXT -->".
const OPEN = /^<!-- README\.TXT ([a-z-]+) -->$/;
const CLOSE = /^<!-- \/README\.TXT -->$/;

export function markedParts(markdown) {
  const parts = new Map();
  let name = null;
  markdown.split(/\r?\n/).forEach((line, i) => {
    const open = line.match(OPEN);
    if (open) {
      if (name) throw new Error(`README.md line ${i + 1}: part "${open[1]}" opens inside "${name}"`);
      if (parts.has(open[1])) throw new Error(`README.md line ${i + 1}: part "${open[1]}" again`);
      name = open[1];
      parts.set(name, []);
    } else if (CLOSE.test(line)) {
      if (!name) throw new Error(`README.md line ${i + 1}: a part closes that never opened`);
      name = null;
    } else if (name) {
      parts.get(name).push(line);
    }
  });
  if (name) throw new Error(`README.md: part "${name}" is never closed`);
  return parts;
}

// The template with its {{...}} filled in: {{version}}, {{contact-lines}} (as a block of
// lines kept as they are) and {{readme NAME}} (a marked part of README.md).
export function expandTemplate(template, parts, facts) {
  const used = new Set();
  const out = [];
  for (const line of template.split(/\r?\n/)) {
    const include = line.match(/^\{\{readme ([a-z-]+)\}\}$/);
    if (include) {
      if (!parts.has(include[1])) throw new Error(`README.md has no part "${include[1]}"`);
      used.add(include[1]);
      out.push(...parts.get(include[1]));
    } else if (line === "{{contact-lines}}") {
      out.push(...facts.contactLines.map((l) => "    " + l));
    } else {
      out.push(line.replaceAll("{{version}}", facts.version));
    }
  }
  const unused = [...parts.keys()].filter((n) => !used.has(n));
  if (unused.length) throw new Error(`README.md parts that README.TXT leaves out: ${unused.join(", ")}`);
  return out.join("\n");
}

// ---------------------------------------------------------------- Markdown to plain text
// The characters of README.md that code page 437 lacks, as DOS text writes them.
const STAND_INS = new Map([
  ["×", "x"], ["–", "-"], ["—", "-"], ["…", "..."], ["“", "\""], ["”", "\""], ["‘", "'"],
  ["’", "'"], ["→", "->"], ["←", "<-"], ["\u00a0", " "], ["≠", "<>"],
]);

// A command or file name in backquotes is never broken across lines: its blanks are held
// as KEEP until the text has been wrapped.
const KEEP = "\u0001";

function inline(text) {
  return text
    .replace(/!\[([^\]]*)\]\([^)]*\)/g, "")
    .replace(/\[([^\]]*)\]\([^)]*\)/g, "$1")
    .replace(/\*\*([^*]+)\*\*/g, "$1")
    .replace(/`([^`]*)`/g, (_, code) => code.replaceAll(" ", KEEP))
    .replace(/[^\x00-\x7f]/g, (c) => STAND_INS.get(c) ?? c)
    .replace(/\s+/g, " ")
    .trim();
}

function wrap(text, width, first = "", rest = first) {
  const lines = [];
  let line = first;
  let empty = true;
  for (const word of text.split(" ").filter(Boolean)) {
    if (!empty && line.length + 1 + word.length > width) {
      lines.push(line);
      line = rest;
      empty = true;
    }
    line += (empty ? "" : " ") + word;
    empty = false;
    if (line.length > width) throw new Error(`too long for ${width} columns: ${word.replaceAll(KEEP, " ")}`);
  }
  if (!empty) lines.push(line);
  return lines.map((l) => l.replaceAll(KEEP, " "));
}

const LIST_ITEM = /^(\s*)(-|\d+\.) (.*)$/;
const HEADING = /^(#{1,3}) (.*)$/;
const isImageOnly = (text) => /^!\[[^\]]*\]\([^)]*\)$/.test(text.trim());

// Blocks of the Markdown that README.md uses: headings, paragraphs, lists (nested by their
// indent, with paragraphs and code inside items), code (indented or fenced), tables.
function blocks(markdown) {
  const lines = markdown.split("\n");
  const out = [];
  let i = 0;
  const indentOf = (l) => l.match(/^ */)[0].length;
  while (i < lines.length) {
    const line = lines[i];
    if (line.trim() === "") { i++; continue; }
    if (line.startsWith("<!--")) {
      while (i < lines.length && !lines[i].includes("-->")) i++;
      i++;
      continue;
    }
    const heading = line.match(HEADING);
    if (heading) { out.push({ kind: "heading", level: heading[1].length, text: inline(heading[2]) }); i++; continue; }
    if (line.startsWith("```")) {
      const code = [];
      for (i++; i < lines.length && !lines[i].startsWith("```"); i++) code.push(lines[i]);
      i++;
      out.push({ kind: "code", indent: 4, lines: code });
      continue;
    }
    if (line.startsWith("|")) {
      const rows = [];
      for (; i < lines.length && lines[i].startsWith("|"); i++) {
        if (/^\|[\s|:-]+\|$/.test(lines[i])) continue;
        rows.push(lines[i].slice(1, -1).split("|").map(inline));
      }
      out.push({ kind: "table", rows });
      continue;
    }
    const item = line.match(LIST_ITEM);
    if (item) {
      const base = item[1].length;
      const hang = item[2].length + 1;
      const body = [item[3]];
      const inner = [];
      for (i++; i < lines.length; i++) {
        const l = lines[i];
        if (l.trim() === "") {
          // A blank line stays inside the item when the next line is indented under it.
          const next = lines.slice(i + 1).find((n) => n.trim() !== "");
          if (next === undefined || indentOf(next) < base + hang) break;
          inner.push("");
          continue;
        }
        if (indentOf(l) < base + hang && (LIST_ITEM.test(l) || indentOf(l) <= base)) break;
        if (inner.length === 0 && !LIST_ITEM.test(l)) body.push(l.trim());
        else inner.push(l.slice(Math.min(indentOf(l), base + hang)));
      }
      out.push({ kind: "item", indent: base, marker: item[2], text: inline(body.join(" ")),
        inner: blocks(inner.join("\n")) });
      continue;
    }
    if (indentOf(line) >= 4) {
      const code = [];
      for (; i < lines.length && (indentOf(lines[i]) >= 4 || lines[i].trim() === ""); i++) code.push(lines[i].slice(4));
      while (code.length && code[code.length - 1].trim() === "") code.pop();
      out.push({ kind: "code", indent: 4, lines: code });
      continue;
    }
    const para = [];
    for (; i < lines.length && lines[i].trim() !== "" && !HEADING.test(lines[i]) && !LIST_ITEM.test(lines[i])
      && !lines[i].startsWith("|") && !lines[i].startsWith("```"); i++) para.push(lines[i]);
    if (!isImageOnly(para.join(" "))) out.push({ kind: "paragraph", text: inline(para.join(" ")) });
  }
  return out;
}

// A two-column table as a list: the first column padded, the second wrapped beside it.
function renderTable(rows, width) {
  if (rows.some((r) => r.length !== 2)) throw new Error(`a table of ${rows[0].length} columns: only two fit a DOS screen`);
  const left = Math.max(...rows.map((r) => r[0].length)) + 2;
  if (left > width / 3) throw new Error(`a table whose first column is ${left - 2} characters wide`);
  const [head, ...body] = rows;
  const out = [head[0].padEnd(left) + head[1], "-".repeat(head[0].length).padEnd(left) + "-".repeat(head[1].length)];
  for (const [a, b] of body) out.push(...wrap(b, width, a.padEnd(left), " ".repeat(left)));
  return out;
}

function render(list, width, indent = 0) {
  const out = [];
  const pad = " ".repeat(indent);
  let previous = null;
  for (const b of list) {
    // Items of one list follow each other without a blank line; everything else has one.
    const kind = b.kind === "item" ? (b.marker === "-" ? "bullet" : "number") : b.kind;
    if (out.length && !(b.kind === "item" && previous === kind)) out.push("");
    if (b.kind === "heading") {
      const text = b.level <= 2 ? b.text.toUpperCase() : b.text;
      out.push(text, (b.level === 1 ? "=" : "-").repeat(text.length));
    } else if (b.kind === "paragraph") {
      out.push(...wrap(b.text, width, pad));
    } else if (b.kind === "code") {
      out.push(...b.lines.map((l) => (l === "" ? "" : pad + " ".repeat(b.indent) + l.trimEnd())));
    } else if (b.kind === "table") {
      out.push(...renderTable(b.rows, width - indent).map((l) => pad + l));
    } else if (b.kind === "item") {
      const lead = pad + " ".repeat(b.indent) + b.marker + " ";
      const inner = lead.length;
      out.push(...wrap(b.text, width, lead, " ".repeat(inner)));
      const nested = render(b.inner, width, inner);
      if (nested.length) {
        if (b.inner[0].kind !== "item") out.push("");
        out.push(...nested);
      }
    }
    previous = kind;
  }
  return out;
}

// ---------------------------------------------------------------- the rules of the files
const textOf = (lines) => lines.map((l) => l + "\r\n").join("");

// The faults of README.TXT's lines against its rules; empty when it keeps them.
export function readmeFaults(lines) {
  const faults = [];
  let section = null;
  const closeSection = () => {
    if (!section) return;
    while (section.lines.length && section.lines[section.lines.length - 1] === "") section.lines.pop();
    if (section.lines.length > README_LIMITS.sectionLines) {
      faults.push(`section "${section.title}" has ${section.lines.length} lines, more than ${README_LIMITS.sectionLines}`);
    }
  };
  lines.forEach((line, i) => {
    if (line.length > README_LIMITS.columns) faults.push(`line ${i + 1} has ${line.length} columns: ${line}`);
    if (/\s$/.test(line)) faults.push(`line ${i + 1} ends in a blank`);
    for (const c of line) {
      let byte;
      try { [byte] = encodeCp437(c); } catch { byte = undefined; }
      if (byte === undefined || byte < 32 || byte === 127) faults.push(`line ${i + 1}: ${JSON.stringify(c)} is no printable code page 437 character`);
    }
    if (/^[=-]+$/.test(lines[i + 1] ?? "") && line !== "" && lines[i + 1].length === line.length) {
      closeSection();
      section = { title: line, lines: [] };
    }
    if (section) section.lines.push(line);
  });
  closeSection();
  return faults;
}

export function readmeLines(markdown, template, facts) {
  const parts = markedParts(markdown);
  return render(blocks(expandTemplate(template, parts, facts)), README_LIMITS.wrapAt)
    .map((l) => l.replaceAll(KEEP, " "));
}

// README.TXT's bytes: code page 437, CR LF after every line.
export function buildReadmeTxt({ root = repoRoot, markdown, template, facts } = {}) {
  markdown ??= readFileSync(path.join(root, "README.md"), "utf8");
  template ??= readFileSync(path.join(here, "README.TXT.md"), "utf8");
  facts ??= programFacts(root);
  const lines = readmeLines(markdown, template, facts);
  const faults = readmeFaults(lines);
  if (faults.length) throw new Error(`README.TXT breaks its rules:\n  ${faults.join("\n  ")}`);
  return encodeCp437(textOf(lines));
}

// ---------------------------------------------------------------- FILE_ID.DIZ
export function dizFaults(lines) {
  const faults = [];
  if (lines.length > DIZ_LIMITS.lines) faults.push(`${lines.length} lines, more than ${DIZ_LIMITS.lines}`);
  lines.forEach((line, i) => {
    if (line.length > DIZ_LIMITS.columns) faults.push(`line ${i + 1} has ${line.length} characters: ${line}`);
    if (!/^[\x20-\x7e]*$/.test(line)) faults.push(`line ${i + 1} is not plain ASCII: ${line}`);
  });
  return faults;
}

export function dizLines(facts) {
  return [
    `KARDOLEN ${facts.version} - year 2000 clock test`,
    "Tests whether the PC's real-time clock",
    "carries 31 Dec 1999 into 1 Jan 2000, and",
    "guards the date at every boot.",
    "Needs an 80386 or later, MS-DOS 3.3 or",
    "later, a colour or monochrome text screen.",
    facts.contactLines[0],
  ];
}

export function buildFileIdDiz({ root = repoRoot, facts } = {}) {
  const lines = dizLines(facts ?? programFacts(root));
  const faults = dizFaults(lines);
  if (faults.length) throw new Error(`FILE_ID.DIZ breaks its rules:\n  ${faults.join("\n  ")}`);
  return encodeCp437(textOf(lines));
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2];
  if (!folder) {
    console.error("usage: node tools/dist.d/texts.mjs FOLDER");
    process.exit(2);
  }
  try {
    writeFileSync(path.join(folder, "README.TXT"), buildReadmeTxt());
    writeFileSync(path.join(folder, "FILE_ID.DIZ"), buildFileIdDiz());
  } catch (e) {
    console.error(e.message);
    process.exit(1);
  }
}
