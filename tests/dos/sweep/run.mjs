#!/usr/bin/env node
// `make sweep`: the preparation (or, with --phase stage2, the second stage in the PC that
// boots after its restart and, where that stage restarts again for 29 February 2000, in
// the PC that boots after that restart, its cuts numbered 2.N; with --phase recover,
// Recover in the boot after a cut of the preparation right after the test's AUTOEXEC.BAT
// is created, then a second Recover in the next; with --phase install, the menu's installation of the checker to its restart; with
// --phase failinstall, the second stage on a clock that came up in 1980, Enter at the offer
// to install the checker; with --phase datechk, the boot's DateChk recording a later day in
// the checker's store) cut at every counted call, after it, before it and (for a write) after its first
// half; each cut booted in a new PC, Recovered and judged. Prints each cut's judgements
// that failed, then the figures; writes the states seen to
// tests/dos/sweep/states-[stage2-|recover-|install-|failinstall-|datechk-][checker-]dos*.txt. Arguments: --dos 7.10
// (default) or 6.22, --store checker (the checker's store there before the test), --modes
// abh, --only N,N (cut numbers), --parallel 3.
import { writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import {
  CHECKER_STORE, DATECHK_DAY, bootAfterCut, cutDateCheck, cutPreparation, judge, nthCall, stateOf,
} from "./power_cuts.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const arg = (name, value) => {
  const i = process.argv.indexOf(`--${name}`);
  return i > 0 ? process.argv[i + 1] : value;
};
const dos = arg("dos", "7.10");
const modes = arg("modes", "abh");
const parallel = Number(arg("parallel", "3"));
const only = arg("only", null)?.split(",").map(Number);
// preparation (default) or stage2: the second stage cut in the PC that boots after the
// preparation's restart.
const phase = arg("phase", "preparation");
const store = arg("store", null) === "checker" ? CHECKER_STORE : null;
const started = Date.now();

const job = phase === "install" ? "install" : "test";
const uncut = phase === "datechk" ? await cutDateCheck(null, { n: 0, mode: "a", dos })
  : await cutPreparation(null, { n: 0, mode: "a", dos, store, job });
const prepOrder = uncut.cut.calls;
let order = prepOrder;
// The second stage's boot after its second restart: its start (the disk and clock that
// restart left) and its calls.
let second = null;
let secondOrder = [];
// Recover's start: the preparation cut right after it creates the test's AUTOEXEC.BAT.
let start = null;
// The failed test's boot: a BIOS that lost the date brings it up on 4 January 1980.
const failedBoot = phase === "failinstall" ? { firstClock: { date: "01/04/1980", time: "0:00:10" }, installAfterFail: true } : {};
if (phase === "stage2" || phase === "failinstall") {
  const whole = await bootAfterCut(null, { image: uncut.image, clock: uncut.cut.clock, dos, cutFirstBoot: { n: 0, mode: "a" }, listFirstBoot: true, ...failedBoot });
  order = whole.firstStop?.calls ?? [];
  if (phase === "stage2" && whole.firstStop?.mode === "r") {
    second = { image: whole.firstStopImage, clock: whole.firstStop.clock };
    const listed = await bootAfterCut(null, { ...second, dos, cutFirstBoot: { n: 0, mode: "a" }, listFirstBoot: true });
    if (listed.firstStop?.mode !== "r") throw new Error("the boot after the second stage's second restart did not reach its restart");
    secondOrder = listed.firstStop.calls;
  }
} else if (phase === "recover") {
  start = await cutPreparation(null, { n: nthCall(prepOrder, "3C", 2), mode: "a", dos, store });
  const listed = await bootAfterCut(null, { image: start.image, clock: start.cut.clock, dos, cutFirstBoot: { n: 0, mode: "a" }, listFirstBoot: true });
  order = listed.firstStop?.calls ?? [];
}
console.log(`${phase} under DOS ${dos}: ${order.length} counted calls: ${order.join(" ")}`);
if (second) console.log(`the boot after the second restart: ${secondOrder.length} counted calls: ${secondOrder.join(" ")}`);

const cuts = [];
for (const [boot, calls] of [[1, order], [2, secondOrder]]) {
  for (const mode of modes) {
    for (let n = 1; n <= calls.length; n++) {
      if (only && !only.includes(n)) continue;
      if (mode === "h" && calls[n - 1] !== "40") continue;
      cuts.push({ n, mode, boot });
    }
  }
}
const label = ({ n, mode, boot }) => `${boot === 2 ? "2." : ""}${n}${mode}`;

// After a cut of the second stage's first boot the PC boots up to three more times, as the
// user's would: the stage's next boot from the disk as the cut left it, the boot after its
// second restart, and the user's own.
async function oneStageCut({ n, mode, boot }) {
  const from = boot === 2 ? { ...second, ...failedBoot } : { image: uncut.image, clock: uncut.cut.clock, ...failedBoot };
  const calls = boot === 2 ? secondOrder : order;
  const after = await bootAfterCut(null, { ...from, dos, maxBoots: 4, cutFirstBoot: { n, mode } });
  if (!after.firstStop || after.firstStop.mode === "r" && n <= calls.length) {
    throw new Error(`cut ${label({ n, mode, boot })}: the second stage was not cut`);
  }
  const stopState = stateOf(after.firstStopImage);
  const results = judge({ cut: after.firstStop, order: calls, stopImage: after.firstStopImage, after, clockFinished: true, storeAtStart: store,
    job: phase === "failinstall" ? "install" : "test" });
  return { n, mode, boot, call: calls[n - 1], stopState, clock: after.firstStop.clock, results, boots: after.boots };
}

async function oneDateCheckCut({ n, mode }) {
  const c = await cutDateCheck(null, { n, mode, dos });
  if (!c.cut || c.cut.mode === "r") throw new Error(`cut ${n}${mode}: DateChk was not cut`);
  const stopState = stateOf(c.image);
  const after = await bootAfterCut(null, { image: c.image, clock: c.cut.clock, dos });
  const results = judge({ cut: c.cut, order: [], stopImage: c.image, after, storeAtStart: CHECKER_STORE, job: "install", clockDay: DATECHK_DAY });
  return { n, mode, call: order[n - 1], stopState, clock: c.cut.clock, results, boots: after.boots };
}

async function oneRecoverCut({ n, mode }) {
  const after = await bootAfterCut(null, { image: start.image, clock: start.cut.clock, dos, cutFirstBoot: { n, mode } });
  if (!after.firstStop || after.firstStop.mode === "r") throw new Error(`cut ${n}${mode}: Recover was not cut`);
  const stopState = stateOf(after.firstStopImage);
  const results = judge({ cut: start.cut, order: prepOrder, stopImage: after.firstStopImage, after, storeAtStart: store });
  return { n, mode, call: order[n - 1], stopState, clock: after.firstStop.clock, results, boots: after.boots };
}

async function oneCut({ n, mode, boot }) {
  if (phase === "stage2" || phase === "failinstall") return oneStageCut({ n, mode, boot });
  if (phase === "recover") return oneRecoverCut({ n, mode });
  if (phase === "datechk") return oneDateCheckCut({ n, mode });
  const c = await cutPreparation(null, { n, mode, dos, store, job });
  if (!c.cut) throw new Error(`cut ${n}${mode}: no marker; last screen:\n${c.screens.at(-1)}`);
  const stopState = stateOf(c.image);
  if (process.env.KARDOLEN_SWEEP_IMAGES) writeFileSync(path.join(process.env.KARDOLEN_SWEEP_IMAGES, `cut-${dos}-${n}${mode}.img`), c.image);
  const after = await bootAfterCut(null, { image: c.image, clock: c.cut.clock, dos });
  const results = judge({ cut: c.cut, order, stopImage: c.image, after, storeAtStart: store, job });
  return { n, mode, call: order[n - 1], stopState, clock: c.cut.clock, results, boots: after.boots };
}

const done = [];
const failures = [];
let next = 0;
async function worker() {
  while (next < cuts.length) {
    const cut = cuts[next++];
    try {
      const r = await oneCut(cut);
      done.push(r);
      const bad = r.results.filter((x) => !x.ok);
      console.log(`cut ${label(r)} (${r.call}): ${bad.length ? bad.map((x) => `FAIL ${x.rule}${x.detail ? ` [${x.detail}]` : ""}`).join("; ") : "ok"}`);
    } catch (error) {
      failures.push({ ...cut, error: error.message });
      console.log(`cut ${label(cut)}: the run did not complete: ${error.message}`);
    }
  }
}
await Promise.all(Array.from({ length: parallel }, worker));

const states = new Map();
for (const r of done) {
  const key = r.stopState.key;
  if (!states.has(key)) states.set(key, []);
  states.get(key).push(r);
}
const lost = done.filter((r) => r.results.some((x) => /byte for byte|whole under/.test(x.rule) && !x.ok)).length;
const lines = [...states.entries()].sort().map(([k, v]) => `${k}    # cuts ${v.sort((a, b) => (a.boot ?? 1) - (b.boot ?? 1) || a.n - b.n).map(label).join(" ")}`);
const name = `${phase === "preparation" ? "" : `${phase}-`}${store ? "checker-" : ""}dos${dos.replace(".", "")}`;
writeFileSync(`/tmp/kardolen-sweep-${name}.json`, JSON.stringify({ order, done, failures }, null, 1));
const what = {
  preparation: "the test's preparation", stage2: "the second stage", recover: "Recover", install: "the menu's installation",
  failinstall: "the installation after a failed test", datechk: "DateChk's store write",
}[phase];
if (!only) {
  writeFileSync(path.join(here, `states-${name}.txt`),
    `# The states the power cuts of ${what} left on the disk under DOS ${dos}${store ? ", the checker's store there before the test" : ""}, written by make sweep:\n` +
    `# the files (name=kind) other than the program's and the tests' own, then the store's last record.\n` +
    (second ? "# Cuts 2.N are of the boot after the second restart (29 February 2000).\n" : "") +
    lines.map((l) => l + "\n").join(""));
}
const minutes = ((Date.now() - started) / 60000).toFixed(1);
const failed = done.filter((r) => r.results.some((x) => !x.ok));
console.log(`power-cut sweep on the real binary, ${phase}${store ? " (checker's store)" : ""}, DOS ${dos}: cuts tried ${cuts.length}, judged ${done.length}, ` +
  `not completed ${failures.length}, states seen ${states.size}, cuts with files lost ${lost}, ` +
  `cuts with a failed judgement ${failed.length}, minutes ${minutes}`);
process.exit(failures.length || failed.length ? 1 : 0);
