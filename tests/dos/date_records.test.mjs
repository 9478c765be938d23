// The tests' encoder of the date store's record, compared with the sample records the program's
// own encoder is held to as well (tests/host/data/date_records.txt).
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { TEST_STEP_DAY_NUMBERS, decodeDateStamp, encodeDateStamp } from "./fixture.mjs";
import { repoRoot } from "./harness.mjs";

const TABLE = path.join(repoRoot, "tests/host/data/date_records.txt");

// Every record line: { line, stamp, hex }.
function sampleRecords() {
  return readFileSync(TABLE, "utf8").split(/\r?\n/).map((text, i) => ({ text, line: i + 1 }))
    .filter(({ text }) => text.trim() !== "" && !text.startsWith("#"))
    .map(({ text, line }) => {
      const [fields, hex] = text.split("|").map((s) => s.trim());
      const [day, month, year, hour, minute, second, mark] = fields.split(/\s+/);
      const dayNumber = /^-?\d+$/.test(mark) ? Number(mark) : TEST_STEP_DAY_NUMBERS[mark];
      assert.notEqual(dayNumber, undefined, `line ${line}: no step is called ${mark}`);
      const stamp = { day, month, year, hour, minute, second };
      for (const key of Object.keys(stamp)) stamp[key] = Number(stamp[key]);
      return { line: `line ${line}: ${text}`, stamp: { ...stamp, dayNumber }, hex };
    });
}

const toHex = (record) => [...record].map((b) => b.toString(16).toUpperCase().padStart(2, "0")).join(" ");

test("every sample record encodes to its bytes and its bytes decode to it", () => {
  const records = sampleRecords();
  assert.ok(records.length > 0, `no records in ${TABLE}`);
  for (const { line, stamp, hex } of records) {
    assert.equal(toHex(encodeDateStamp(stamp)), hex, line);
    const record = Uint8Array.from(hex.split(" "), (h) => parseInt(h, 16));
    assert.deepEqual(decodeDateStamp(record), stamp, line);
  }
});

test("every step of the millennium test has a sample record", () => {
  const marked = new Set(sampleRecords().map((r) => r.stamp.dayNumber));
  for (const [step, dayNumber] of Object.entries(TEST_STEP_DAY_NUMBERS)) {
    assert.ok(marked.has(dayNumber), `${step} (${dayNumber}) has no line in ${TABLE}`);
  }
});
