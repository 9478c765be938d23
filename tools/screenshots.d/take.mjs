// Runs the named scenarios of tests/dos/scenarios.mjs on the real KARDOLEN.EXE in the
// emulated PC and saves each screen they reach as docs/screens/<name>.png.
//   node tools/screenshots.d/take.mjs [scenario ...]   only the scenarios named (default: all)
// A fleeting screen that no picture caught keeps the picture it had, and is named at the
// end; the run then ends with 1, as it does when a scenario fails.
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";

import { repoRoot } from "../../tests/dos/harness.mjs";
import { scenarios } from "../../tests/dos/scenarios.mjs";
import { encodePng } from "./png.mjs";

const outDir = path.join(repoRoot, "docs", "screens");
const saved = new Set();
const missed = [];

const camera = {
  save(name, image) {
    if (image.width !== 720 || image.height !== 400) {
      throw new Error(`${name}: the picture is ${image.width} x ${image.height}, not 720 x 400`);
    }
    writeFileSync(path.join(outDir, `${name}.png`), encodePng(image));
    saved.add(name);
    console.log(`  ${name}.png`);
  },
  fleeting(name, image) {
    if (image) return camera.save(name, image);
    missed.push(name);
    console.log(`  ${name}.png: no picture caught the screen; the old one stays`);
  },
};

mkdirSync(outDir, { recursive: true });
const chosen = process.argv.slice(2);
const unknown = chosen.filter((name) => !(name in scenarios));
if (unknown.length) {
  console.error(`unknown scenario(s): ${unknown.join(", ")}; the scenarios are: ${Object.keys(scenarios).join(", ")}`);
  process.exit(2);
}
const failed = [];
for (const name of chosen.length ? chosen : Object.keys(scenarios)) {
  console.log(`${name}:`);
  try {
    await scenarios[name](camera);
  } catch (error) {
    console.error(`  ${name} failed: ${error.stack ?? error}`);
    failed.push(name);
  }
}
console.log(`${saved.size} pictures in ${path.relative(repoRoot, outDir)}/` +
  (missed.length ? `; not caught: ${missed.join(", ")}` : "") + (failed.length ? `; failed: ${failed.join(", ")}` : ""));
process.exit(failed.length || missed.length ? 1 : 0);
