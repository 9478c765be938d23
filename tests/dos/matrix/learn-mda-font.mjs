// Writes mda-font.json: the 9 × 14 picture of each of the 256 codes as DOSBox-X's
// monochrome adapter draws them, read from a screen that MONOCODE.COM fills with all of
// them. Run it again only when the emulator changes: node tests/dos/matrix/learn-mda-font.mjs
import { writeFileSync } from "node:fs";
import path from "node:path";

import { boot } from "../harness.mjs";
import { assembleCom } from "../launcher/build.mjs";
import { MDA_FONT_FILE, cellPicture } from "./mono-screen.mjs";

const pc = await boot(null, {
  files: { "MONOCODE.COM": assembleCom(path.join(path.dirname(MDA_FONT_FILE), "mono_codes.s")) },
  autoexec: ["@echo off", "MONOCODE"],
  machine: "mda",
});
try {
  await new Promise((r) => setTimeout(r, 3000));
  const image = await pc.screenshot();
  // Code n stands in row n / 64 * 2, column n % 64 (from 0).
  const glyphs = [...Array(256).keys()].map((n) => cellPicture(image, n % 64, Math.floor(n / 64) * 2));
  writeFileSync(MDA_FONT_FILE, JSON.stringify({ cell: "9x14", glyphs }, null, 0) + "\n");
  console.log(`${MDA_FONT_FILE}: ${new Set(glyphs).size} different pictures`);
} finally {
  await pc.exit();
}
