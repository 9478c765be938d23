// Power cuts on the real binary at named calls of the millennium test's preparation under
// DOS 7.10, and one of the second stage (the whole sweep is `make sweep`): each cut left
// as it stands and booted in a new PC with its own AUTOEXEC.BAT, then KARDOLEN Recover,
// then DateChk a day before the known-good date; the whole machine judged. Prints the figures of the cuts it made.
import assert from "node:assert/strict";
import { test } from "node:test";

import { needExe } from "./harness.mjs";
import { bootAfterCut, cutPreparation, judge, stateOf } from "./sweep/power_cuts.mjs";

// The preparation's counted calls under DOS 7.10, in order (CUTAT's list after an uncut
// run): 4B runs the command interpreter (for REN, COPY, DEL) or the program itself.
const ORDER = "4B 43 3C 43 43 40 40 3E 43 4B 4B 3C 40 3E 3C 40 3E 43 4B 3C 40 40 40 40 3E 43 43 40 2B 2D 3E 43".split(" ");

// The second stage's, in the PC that boots after the preparation's restart: the EXECs
// from the 10th on put the user's files back (REN and DEL through the command interpreter).
const STAGE2_ORDER = "4B 4B 43 40 2B 2D 3E 43 43 4B 4B 43 4B 4B 4B 4B 43".split(" ");
const STAGE2_CUT = { name: "in the middle of the second stage's put-back", n: 13, mode: "a", call: "4B" };

const CUTS = [
  { name: "before the first rename", n: 10, mode: "b", call: "4B" },
  { name: "after the first rename", n: 10, mode: "a", call: "4B" },
  { name: "after the last rename", n: 19, mode: "a", call: "4B" },
  { name: "after the test's AUTOEXEC.BAT is written", n: 14, mode: "a", call: "3E" },
  { name: "after the test's CONFIG.SYS is written", n: 17, mode: "a", call: "3E" },
  { name: "in the middle of the last write of the test's MSDOS.SYS", n: 24, mode: "h", call: "40" },
  { name: "after the test's MSDOS.SYS is written", n: 25, mode: "a", call: "3E" },
  { name: "right after the clock-moved record", n: 28, mode: "a", call: "40" },
  { name: "between the date and the time calls", n: 29, mode: "a", call: "2B" },
  { name: "after the time call", n: 30, mode: "a", call: "2D" },
];

// The judgements that hold by the rules of the date guard and the verdict (issue 23),
// which the program does not follow yet: reported as todo until then.
const GUARD_RULES = [
  [/^a verdict only on a clock/, "issue 23: a verdict only on a clock this test set"],
  [/^DateChk a day before/, "issue 23: the known-good date"],
  [/^the store's last record/, "issue 23: the store's record no earlier than the checker's"],
  [/^the clock (set back|left alone)/, "issue 23: the clock set back whenever the test may have changed it"],
];
const guardRule = (rule) => GUARD_RULES.find(([pattern]) => pattern.test(rule))?.[1];

const figures = { tried: 0, states: new Set(), lost: 0 };

test("power cuts at named calls of the preparation leave a machine that boots and recovers whole",
  { skip: needExe(), concurrency: 3 }, async (t) => {
    t.after(() => console.log(`power cuts on the real binary (DOS 7.10, named cuts): cuts tried ${figures.tried}, ` +
      `states seen ${figures.states.size}, cuts with files lost ${figures.lost}`));
    const judged = async (tc, results, state) => {
      if (results.some((r) => !r.ok && /byte for byte|whole under/.test(r.rule))) figures.lost++;
      const own = results.filter((r) => !guardRule(r.rule));
      assert.deepEqual(own.filter((r) => !r.ok), [], `the machine after the cut (${state.files.join(" ")}, store ${state.record})`);
      for (const r of results.filter((x) => guardRule(x.rule))) {
        await tc.test(r.rule, { todo: r.ok ? false : guardRule(r.rule) }, () => {
          assert.ok(r.ok, `${r.rule}${r.detail ? ` (${r.detail})` : ""}`);
        });
      }
    };
    const stageCut = t.test(`cut ${STAGE2_CUT.name} (second stage ${STAGE2_CUT.n}${STAGE2_CUT.mode})`, async (tc) => {
      const whole = await cutPreparation(tc, { n: 0, mode: "a" });
      assert.equal(whole.cut?.mode, "r", "the preparation did not reach its restart");
      const after = await bootAfterCut(tc, { image: whole.image, clock: whole.cut.clock, cutFirstBoot: STAGE2_CUT });
      assert.deepEqual(after.firstStop.calls, STAGE2_ORDER.slice(0, STAGE2_CUT.n), "the second stage's calls changed: renumber the cut");
      assert.equal(after.firstStop.call, STAGE2_CUT.call);
      figures.tried++;
      const state = stateOf(after.firstStopImage);
      figures.states.add(state.key);
      await judged(tc, judge({ cut: after.firstStop, order: STAGE2_ORDER, stopImage: after.firstStopImage, after, clockFinished: true }), state);
    });
    await Promise.all([stageCut, ...CUTS.map((cut) => t.test(`cut ${cut.name} (${cut.n}${cut.mode})`, async (tc) => {
      const c = await cutPreparation(tc, { n: cut.n, mode: cut.mode });
      assert.ok(c.cut, `no cut at call ${cut.n}; last screen:\n${c.screens.at(-1)}`);
      assert.deepEqual(c.cut.calls, ORDER.slice(0, cut.n), "the preparation's calls changed: renumber the cuts");
      assert.equal(c.cut.call, cut.call);
      figures.tried++;
      const state = stateOf(c.image);
      figures.states.add(state.key);
      const after = await bootAfterCut(tc, { image: c.image, clock: c.cut.clock });
      await judged(tc, judge({ cut: c.cut, order: ORDER, stopImage: c.image, after }), state);
    }))]);
  });
