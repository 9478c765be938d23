// Every named scenario of the pictures in docs/screens (scenarios.mjs) reaches each of its
// screens on the real KARDOLEN.EXE: the same runs that `make screenshots` saves, so a
// scenario that no longer reaches its screen fails here. The fleeting screens are caught
// only now and then by a picture; their scenarios go on past them and are held to the
// screens that stand.
import assert from "node:assert/strict";

import { needExe, test } from "./harness.mjs";
import { scenarios } from "./scenarios.mjs";

// The screens each scenario must hand over, in order.
const PICTURES = {
  start: ["01-instructions", "02-terms-page1", "03-terms-page2", "04-terms-page3", "05-terms-page4-choice",
    "06-terms-do-not-accept", "08-menu-item1", "08-menu-item2", "08-menu-item3", "08-menu-item4", "08-menu-item5",
    "09-read-about-page1", "09-read-about-page2", "09-read-about-page3", "09-read-about-page4", "09-read-about-page5"],
  abort: ["01-aborted"],
  windows: ["00-windows-guard"],
  passed: ["10-disclaimer", "11-os-identification-dos7", "12-progress", "13-restart-warning", "13-second-restart-warning", "14-finished-testing",
    "15-test-passed"],
  unidentified: ["11-os-identification-dos6", "11-os-unidentified"],
  failed: ["16-failed-finished-testing", "17-test-failed", "18-failure-explanation"],
  install: ["19-installing", "20-install-complete"],
  noautoexec: ["21-no-autoexec", "22-installation-aborted"],
  readonly: ["22-installation-failed"],
  printer: ["23-printer-error"],
  leftover: ["24-leftover-copy"],
  datechk: ["25-date-proposal"],
  ioerror: ["28-io-error"],
  recover: ["26-newer-files-kept", "27-recovery-impossible"],
};

test("every scenario of the pictures is named with its screens", () => {
  assert.deepEqual(Object.keys(scenarios).sort(), Object.keys(PICTURES).sort());
});

for (const [name, scenario] of Object.entries(scenarios)) {
  test(`the pictures' scenario "${name}" reaches each of its screens`, { skip: needExe() }, async (t) => {
    const seen = [];
    const camera = {
      save(picture, image) {
        assert.deepEqual([image.width, image.height], [720, 400], picture);
        seen.push(picture);
      },
      fleeting() {},
    };
    await scenario(camera, t);
    assert.deepEqual(seen, PICTURES[name]);
  });
}
