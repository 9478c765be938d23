// Power cuts on the real binary at named calls of the millennium test under DOS 7.10 (the
// whole sweep is `make sweep`): in the preparation, in the second stage's put-back and in
// the middle of Recover. Each cut is left as it stands and booted in a new PC with its own
// AUTOEXEC.BAT, then KARDOLEN Recover, then DateChk a day before the known-good date; the
// whole machine judged. Each cut's number comes from the uncut run's list of calls, by what
// the call is. Prints the figures of the cuts it made. The preparation runs on a BIOS
// whose wait returns at once (NOWAIT.COM): its progress display, 22 seconds of waits and no
// counted call, would take that long in every cut that passes it.
import assert from "node:assert/strict";
import { test } from "node:test";

import { needExe } from "./harness.mjs";
import { bootAfterCut, cutPreparation, judge, lastCall, nthCall, stateOf } from "./sweep/power_cuts.mjs";

const EXEC = "4B";
const CREATE = "3C";
const WRITE = "40";
const CLOSE = "3E";
const SET_DATE = "2B";
const SET_TIME = "2D";
const RENAME = "56";

// The preparation's EXECs are the program itself, then the command interpreter for each
// REN (AUTOEXEC.BAT, CONFIG.SYS, MSDOS.SYS); its creates are the store's, then those of the
// test's AUTOEXEC.BAT, CONFIG.SYS and MSDOS.SYS, each written and closed before the next.
const rename = (k) => (order) => nthCall(order, EXEC, k + 1);
const closeOfCreate = (k) => (order) => nthCall(order, CLOSE, 1, nthCall(order, CREATE, k));
// The cuts at the clock come first: each takes three PCs (the second stage runs at the next
// boot and restarts), and started last they would leave the others' PCs idle at the end.
const CUTS = [
  { name: "between the date and the time calls", at: (o) => nthCall(o, SET_DATE), mode: "a", call: SET_DATE },
  { name: "after the time call", at: (o) => nthCall(o, SET_TIME), mode: "a", call: SET_TIME },
  { name: "right after the clock-moved record", at: (o) => nthCall(o, WRITE, 1, nthCall(o, SET_TIME)), mode: "a", call: WRITE },
  { name: "before the first rename", at: rename(1), mode: "b", call: EXEC },
  { name: "after the first rename", at: rename(1), mode: "a", call: EXEC },
  { name: "after the last rename", at: rename(3), mode: "a", call: EXEC },
  { name: "after the test's AUTOEXEC.BAT is written", at: closeOfCreate(2), mode: "a", call: CLOSE },
  { name: "after the test's CONFIG.SYS is written", at: closeOfCreate(3), mode: "a", call: CLOSE },
  { name: "in the middle of the last write of the test's MSDOS.SYS", at: (o) => closeOfCreate(4)(o) - 1, mode: "h", call: WRITE },
  { name: "after the test's MSDOS.SYS is written", at: closeOfCreate(4), mode: "a", call: CLOSE },
];

// The second stage puts the user's files back through the command interpreter (REN, DEL)
// once the clock is back: its third EXEC after the last clock call is in the middle of that.
const STAGE2_CUT = { name: "in the middle of the second stage's put-back", at: (o) => nthCall(o, EXEC, 3, lastCall(o, SET_TIME)), mode: "a", call: EXEC };

// Recover from the cut right after the test's AUTOEXEC.BAT is created (an empty batch, the
// user's AUTOEXEC.BAT and CONFIG.SYS as .Y2K copies), cut after the first of its renames,
// then the next boot's Recover.
const RECOVER_START = { at: (o) => nthCall(o, CREATE, 2), mode: "a" };
const RECOVER_CUT = { name: "in the middle of Recover", at: (o) => nthCall(o, RENAME), mode: "a", call: RENAME };

const figures = { tried: 0, states: new Set(), lost: 0 };

// The cut's number from the uncut list, and the check that the cut came where it was meant.
function placed(cut, order) {
  const n = cut.at(order);
  assert.ok(n > 0 && order[n - 1] === cut.call, `no ${cut.call} call ${cut.name} in the uncut run's list: ${order.join(" ")}`);
  return n;
}
function reached(stop, cut, n, order) {
  assert.ok(stop, `no cut at call ${n} ${cut.name}`);
  assert.deepEqual(stop.calls, order.slice(0, n), `the calls up to the cut ${cut.name} are not the uncut run's`);
  assert.equal(stop.call, cut.call);
}

test("power cuts at named calls of the millennium test leave a machine that boots and recovers whole",
  { skip: needExe(), concurrency: 3 }, async (t) => {
    t.after(() => console.log(`power cuts on the real binary (DOS 7.10, named cuts): cuts tried ${figures.tried}, ` +
      `states seen ${figures.states.size}, cuts with files lost ${figures.lost}`));
    const judged = (results, state) => {
      figures.tried++;
      figures.states.add(state.key);
      if (results.some((r) => !r.ok && /byte for byte|whole under/.test(r.rule))) figures.lost++;
      const failed = results.filter((r) => !r.ok).map((r) => `${r.rule}${r.detail ? ` (${r.detail})` : ""}`);
      assert.deepEqual(failed, [], `the machine after the cut (${state.files.join(" ")}, store ${state.record})`);
    };
    const uncut = await cutPreparation(t, { n: 0, mode: "a", quickWait: true });
    assert.equal(uncut.cut?.mode, "r", "the preparation did not reach its restart");
    const order = uncut.cut.calls;
    const cutOfPreparation = (cut) => t.test(`cut ${cut.name}`, async (tc) => {
      const n = placed(cut, order);
      const c = await cutPreparation(tc, { n, mode: cut.mode, quickWait: true });
      reached(c.cut, cut, n, order);
      const after = await bootAfterCut(tc, { image: c.image, clock: c.cut.clock });
      judged(judge({ cut: c.cut, order, stopImage: c.image, after }), stateOf(c.image));
    });

    const clockCuts = CUTS.slice(0, 3).map(cutOfPreparation);
    const stageCut = t.test(`cut ${STAGE2_CUT.name}`, async (tc) => {
      // The first point passes on the emulated PC's clock, so the stage restarts a second time
      // for 29 February 2000; the boot after that restart judges and puts the files back.
      const first = await bootAfterCut(tc, { image: uncut.image, clock: uncut.cut.clock, cutFirstBoot: { n: 0, mode: "a" }, listFirstBoot: true });
      assert.equal(first.firstStop?.mode, "r", "the second stage did not reach its second restart");
      const secondPoint = { image: first.firstStopImage, clock: first.firstStop.clock };
      const whole = await bootAfterCut(tc, { ...secondPoint, cutFirstBoot: { n: 0, mode: "a" }, listFirstBoot: true });
      assert.equal(whole.firstStop?.mode, "r", "the second stage did not reach its last restart");
      const stageOrder = whole.firstStop.calls;
      const n = placed(STAGE2_CUT, stageOrder);
      const after = await bootAfterCut(tc, { ...secondPoint, cutFirstBoot: { n, mode: STAGE2_CUT.mode } });
      reached(after.firstStop, STAGE2_CUT, n, stageOrder);
      judged(judge({ cut: after.firstStop, order: stageOrder, stopImage: after.firstStopImage, after, clockFinished: true }),
        stateOf(after.firstStopImage));
    });
    const recoverCut = t.test(`cut ${RECOVER_CUT.name}, then the next boot's Recover`, async (tc) => {
      const start = await cutPreparation(tc, { n: RECOVER_START.at(order), mode: RECOVER_START.mode, quickWait: true });
      assert.ok(start.cut, "no cut at the create of the test's AUTOEXEC.BAT");
      const listed = await bootAfterCut(tc, { image: start.image, clock: start.cut.clock, cutFirstBoot: { n: 0, mode: "a" }, listFirstBoot: true });
      assert.equal(listed.firstStop?.mode, "r", "the boot with Recover did not reach FLUSH.COM");
      const recoverOrder = listed.firstStop.calls;
      const n = placed(RECOVER_CUT, recoverOrder);
      const after = await bootAfterCut(tc, { image: start.image, clock: start.cut.clock, cutFirstBoot: { n, mode: RECOVER_CUT.mode } });
      reached(after.firstStop, RECOVER_CUT, n, recoverOrder);
      judged(judge({ cut: start.cut, order, stopImage: after.firstStopImage, after }), stateOf(after.firstStopImage));
    });
    await Promise.all([...clockCuts, stageCut, recoverCut, ...CUTS.slice(3).map(cutOfPreparation)]);
  });
