// The compatibility matrix: the core end-to-end scenarios on a VGA colour PC, a monochrome
// PC (MDA, video mode 7), under DOS 3.30, 5.00, 6.22 and 7.10, on an 80286 and an 8086 and under DOS
// 2.11 (where the program refuses at once), and the subset Debian's dosbox 0.74 can run headless. The
// table of configurations x scenarios is printed at the end and written to
// docs/machines.md. The colour PC's whole millennium test is millennium.test.mjs's own.
import assert from "node:assert/strict";
import { after } from "node:test";

import { exe, needExe, recordExitCode, test } from "./harness.mjs";
import { dosbox074Missing, runDosbox074 } from "./dosbox074.mjs";
import {
  NEEDS_386, NEEDS_DOS3, dateCheckWithAProposal, recoverAfterAnInterruptedTest, refusedAtStart, startUpToTheMenu,
  wholeMillenniumTest,
} from "./matrix/scenarios.mjs";
import { tableText, writeMachinesDoc } from "./matrix/table.mjs";

const scenarios = [
  { key: "menu", title: "Start-up to the menu" },
  { key: "datechk", title: "DateChk with a proposal" },
  { key: "millennium", title: "Whole millennium test" },
  { key: "recover", title: "Recover" },
];

const run = {
  menu: startUpToTheMenu,
  datechk: dateCheckWithAProposal,
  millennium: wholeMillenniumTest,
  recover: recoverAfterAnInterruptedTest,
};

// `runs`: the scenarios run in that configuration; `covered`: those another test file runs.
const configurations = [
  { key: "vga622", title: "VGA colour, 386+, DOS 6.22", machine: "svga_s3", dos: "6.22",
    runs: ["menu", "datechk", "recover"], covered: { millennium: "millennium.test.mjs" } },
  { key: "vga710", title: "VGA colour, 386+, DOS 7.10", machine: "svga_s3", dos: "7.10",
    runs: ["recover"],
    covered: { menu: "interactive.test.mjs", datechk: "datechk.test.mjs", millennium: "millennium.test.mjs" } },
  { key: "vga500", title: "VGA colour, 386+, DOS 5.00", machine: "svga_s3", dos: "5.00",
    runs: ["menu", "datechk"] },
  { key: "vga330", title: "VGA colour, 386+, DOS 3.30", machine: "svga_s3", dos: "3.30",
    runs: ["menu", "recover"] },
  { key: "mda710", title: "Monochrome (MDA), 386+, DOS 7.10", machine: "mda", dos: "7.10", mono: true,
    runs: ["menu", "datechk", "millennium", "recover"] },
  { key: "cpu286", title: "VGA colour, 80286, DOS 6.22", machine: "svga_s3", dos: "6.22", cpu: "286",
    refusal: NEEDS_386 },
  { key: "cpu8086", title: "VGA colour, 8086, DOS 3.30", machine: "svga_s3", dos: "3.30", cpu: "8086",
    refusal: NEEDS_386 },
  { key: "vga211", title: "VGA colour, 386+, DOS 2.11", machine: "svga_s3", dos: "2.11", refusal: NEEDS_DOS3 },
];
const dosboxConfiguration = { key: "dosbox074", title: "dosbox 0.74 (Debian), 386+, DOS 5.0" };

const cells = new Map();
const record = (config, scenario, result) => cells.set(`${config.key}/${scenario}`, result);

async function cell(config, scenario, body) {
  try {
    await body();
    record(config, scenario, "pass");
  } catch (error) {
    record(config, scenario, "FAIL");
    throw error;
  }
}

for (const config of configurations) {
  for (const [scenario, file] of Object.entries(config.covered ?? {})) record(config, scenario, file);
  if (config.refusal) {
    test(`${config.title}: every mode stops at once with "${config.refusal}" and exit code 86`,
      { skip: needExe() }, async (t) => {
        try {
          await refusedAtStart(t, config);
          for (const s of scenarios) record(config, s.key, "refused");
        } catch (error) {
          for (const s of scenarios) record(config, s.key, "FAIL");
          throw error;
        }
      });
    continue;
  }
  for (const scenario of config.runs) {
    const title = scenarios.find((s) => s.key === scenario).title;
    test(`${config.title}: ${title}`, { skip: needExe() }, (t) => cell(config, scenario, () => run[scenario](t, config)));
  }
}

// On dosbox 0.74: the check at boot without a store (no date to set, no keys), Recover
// (no attributes there), and a word that is no mode.
const noDosbox = needExe() || dosbox074Missing();
test(`${dosboxConfiguration.title}: DateChk without a store records today`, { skip: noDosbox }, () =>
  cell(dosboxConfiguration, "datechk", async () => {
    const result = await runDosbox074({ files: { "KARDOLEN.EXE": exe() },
      batch: recordExitCode("KARDOLEN DateChk") });
    assert.equal(Number(result.read("EXITCODE.TXT")?.toString()), 0, result.log);
    assert.equal(result.read("DATETIME.Y2K")?.length, 16, `files: ${result.names}`);
  }));
test(`${dosboxConfiguration.title}: Recover puts the user's files back`, { skip: noDosbox }, () =>
  cell(dosboxConfiguration, "recover", async () => {
    const user = "@echo off\r\nPATH C:\\DOS\r\n";
    const result = await runDosbox074({
      files: { "KARDOLEN.EXE": exe(), "AUTOEXEC.Y2K": user, "CONFIG.Y2K": "FILES=40\r\n", "CONFIG.SYS": "Files=30\r\n" },
      batch: recordExitCode("KARDOLEN Recover"),
    });
    assert.equal(Number(result.read("EXITCODE.TXT")?.toString()), 0, result.log);
    assert.equal(result.read("CONFIG.SYS")?.toString(), "FILES=40\r\n", `files: ${result.names}`);
    assert.equal(result.read("CONFIG.Y2K"), null);
    assert.equal(result.read("AUTOEXEC.Y2K"), null);
    assert.equal(result.read("AUTOEXEC.BAT")?.toString(), user);
  }));

after(() => {
  const all = [...configurations, dosboxConfiguration];
  const table = tableText(scenarios, all, cells);
  console.log(`\n${table}\n`);
  // tools/matrix asks for the document; a plain test run only prints the table.
  if (process.env.KARDOLEN_MATRIX_DOC) {
    writeMachinesDoc(process.env.KARDOLEN_MATRIX_DOC, table, { when: new Date().toISOString().slice(0, 10) });
  }
});
