// Drives the real KARDOLEN.EXE through every screen in the emulated PC and saves each as
// docs/screens/<name>.png. Each run below starts a fresh machine with the C: drive and
// AUTOEXEC.BAT its screens need.
//   node tools/screenshots.d/take.mjs [run ...]   only the runs named (default: all)
import { mkdirSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";

import { stageAtNextBoot } from "../../tests/dos/fixture.mjs";
import { boot, exe, launcher, recordExitCode, repoRoot, setClock } from "../../tests/dos/harness.mjs";
import { decodeScreenshot } from "../../tests/dos/screenshot.mjs";
import { encodePng } from "./png.mjs";

const outDir = path.join(repoRoot, "docs", "screens");
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const crlf = (lines) => lines.map((l) => l + "\r\n").join("");
const bytes = (text) => new Uint8Array([...text].map((c) => c.charCodeAt(0)));

// One fixed day for every title bar.
const DAY = "06/15/1998";
// What the first half records: 15 June 1998, 14:30:05, day number 8540.
const RECORDED_STAMP = new Uint8Array([15, 0, 6, 0, 0xCE, 7, 14, 0, 30, 0, 5, 0, 0x5C, 0x21, 0, 0]);
const MENU_HINT = "Use The Cursor Keys To Point - ENTER To Select";
const USER_AUTOEXEC = ["@echo off", `date ${DAY}`, "KARDOLEN"];
const USER_CONFIG = crlf(["FILES=40", "BUFFERS=30"]);
const USER_MSDOS = crlf(["[Paths]", "WinDir=C:\\WIN95", "[Options]", "BootGUI=1", ";" + "y".repeat(1100)]);

// The screen without the running clock (row 1, columns 72-79), to tell when it stands still.
function still(screen) {
  return screen.rows.map((r, i) => (i === 0 ? r.slice(0, 71) : r)).join("\n") +
    screen.attrs.map((r, i) => (i === 0 ? r.slice(0, 71) : r).join(",")).join(";");
}

// Under the title bar the clock is running: a picture waits for its digits too, which
// a window drawn over row 1 wipes until the next second.
const clockShown = (s) => !s.row(1).includes("Kardolen") || /^\d\d:\d\d:\d\d$/.test(s.row(1).slice(71, 79));

async function waitStill(pc, { settleMs = 300, timeoutMs = 5000 } = {}) {
  const until = Date.now() + timeoutMs;
  let before = still(await pc.screen());
  for (;;) {
    await sleep(settleMs);
    const image = await pc.screenshot();
    const screen = decodeScreenshot(image);
    const now = still(screen);
    if ((now === before && clockShown(screen)) || Date.now() > until) return image;
    before = now;
  }
}

const saved = new Set();
function save(name, image) {
  if (image.width !== 720 || image.height !== 400) {
    throw new Error(`${name}: the picture is ${image.width} x ${image.height}, not 720 x 400`);
  }
  writeFileSync(path.join(outDir, `${name}.png`), encodePng(image));
  saved.add(name);
  console.log(`  ${name}.png`);
}

// Waits for the text, then for the screen to stand still, and saves it.
async function shoot(pc, name, text, { timeoutMs = 20000, settle = true } = {}) {
  if (typeof text === "function") await pc.waitForScreen(text, { timeoutMs, what: name });
  else await pc.waitForText(text, { timeoutMs });
  save(name, settle ? await waitStill(pc) : await pc.screenshot());
}

const barOn = (row) => (s) => s.text.includes(MENU_HINT) && [45, 60, 76].every((x) => s.cell(x, row).bg === 0);

async function toTerms(pc) {
  await pc.waitForText("Press any key to continue or <ESC> to abort", { timeoutMs: 30000 });
  await pc.pressFor("Enter", "Page 1 of 4");
}

async function toMenu(pc) {
  await toTerms(pc);
  await pc.pressFor("PgUp", "Do Not Accept");
  await pc.pressFor("Enter", MENU_HINT);
}

// Moves the bar down from item 1 to the item given.
async function menuItem(pc, item) {
  for (let i = 2; i <= item; i++) await pc.pressFor("Down", barOn(3 + 2 * i));
}

// The title screen stands alone only for a moment before the menu is drawn over it:
// pictures are taken as fast as the emulator gives them until one shows the notice and
// none of the menu's windows.
async function catchSplash(pc) {
  const desktop = (s) => {
    const row = s.rows[1];
    if ([...row].some((c) => c !== row[0])) return false;
    for (let y = 2; y <= 24; y++) {
      if (s.rows[y - 1] !== row || s.attrs[y - 1].some((a) => a !== s.attrs[1][0])) return false;
    }
    return true;
  };
  const splash = (s) => s.row(25).includes("All Rights Reserved") && s.row(1).includes("Kardolen") && desktop(s);
  return pressAndCatch(pc, "Enter", splash, 3000);
}

// Presses the key and takes pictures as fast as the emulator gives them until one
// satisfies the predicate; null when none did within the time.
async function pressAndCatch(pc, key, predicate, timeoutMs) {
  await pc.press(key);
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    const image = await pc.screenshot();
    if (predicate(decodeScreenshot(image))) return image;
  }
  return null;
}

const runs = {
  // Start-up, the terms of use, the title screen, the menu, the read-about pages, exit.
  async start() {
    const pc = await boot(null, { files: { "KARDOLEN.EXE": exe() }, autoexec: USER_AUTOEXEC });
    try {
      await shoot(pc, "01-instructions", "Press any key to continue or <ESC> to abort", { timeoutMs: 30000 });
      await pc.pressFor("Enter", "Page 1 of 4");
      await shoot(pc, "02-terms-page1", "Page 1 of 4");
      await pc.pressFor("PgDn", "Page 2 of 4");
      await shoot(pc, "03-terms-page2", "Page 2 of 4");
      await pc.pressFor("PgDn", "Page 3 of 4");
      await shoot(pc, "04-terms-page3", "Page 3 of 4");
      await pc.pressFor("PgDn", "Do Not Accept");
      await shoot(pc, "05-terms-page4-choice", "Do Not Accept");
      const before = still(await pc.screen());
      await pc.pressFor("Right", (s) => still(s) !== before);
      save("06-terms-do-not-accept", await waitStill(pc));
      await pc.pressFor("Left", (s) => still(s) === before);
      await sleep(400);
      const splash = await catchSplash(pc);
      if (splash) save("07-splash", splash);
      else console.log("  07-splash: not caught this time (the menu was drawn too fast)");
      await shoot(pc, "08-menu-item1", MENU_HINT);
      for (let item = 2; item <= 5; item++) {
        await pc.pressFor("Down", barOn(3 + 2 * item));
        save(`08-menu-item${item}`, await waitStill(pc));
      }
      await pc.pressFor("Down", barOn(5));
      await pc.pressFor("Enter", (s) => !s.text.includes(MENU_HINT));
      for (let page = 1; page <= 5; page++) {
        if (page > 1) {
          const before = still(await pc.screen());
          await pc.pressFor("PgDn", (s) => still(s) !== before);
        }
        save(`09-read-about-page${page}`, await waitStill(pc));
      }
      await pc.pressFor("Esc", MENU_HINT);
    } finally {
      await pc.exit();
    }
  },

  // The title screen alone, for when the run above missed it.
  async splash() {
    if (saved.has("07-splash")) return;
    for (let attempt = 1; attempt <= 6; attempt++) {
      const pc = await boot(null, { files: { "KARDOLEN.EXE": exe() }, autoexec: USER_AUTOEXEC });
      try {
        await toTerms(pc);
        await pc.pressFor("PgUp", "Do Not Accept");
        await sleep(400);
        const image = await catchSplash(pc);
        if (image) return save("07-splash", image);
      } finally {
        await pc.exit();
      }
    }
    console.log("  07-splash: not caught in six tries");
  },

  // Esc at the operating instructions.
  async abort() {
    const pc = await boot(null, { files: { "KARDOLEN.EXE": exe() }, autoexec: USER_AUTOEXEC });
    try {
      await pc.waitForText("Press any key to continue or <ESC> to abort", { timeoutMs: 30000 });
      await pc.pressFor("Esc", "Kardolen program aborted");
      await shoot(pc, "01-aborted", "Kardolen program aborted");
    } finally {
      await pc.exit();
    }
  },

  // The Windows guard, with Windows' own variable in the environment.
  async windows() {
    const pc = await boot(null, {
      files: {
        "KARDOLEN.EXE": exe(),
        "LAUNCH.COM": launcher({ env: { COMSPEC: "Z:\\COMMAND.COM", windir: "C:\\WINDOWS" } }),
      },
      autoexec: ["@echo off", "LAUNCH"],
    });
    try {
      await shoot(pc, "00-windows-guard", "Cannot Run This Program In Windows!");
    } finally {
      await pc.exit();
    }
  },

  // The whole millennium test under DOS 7 on a sound clock: disclaimer, identification,
  // progress, restart warning, the restart, the second restart's warning, the verdict.
  async passed() {
    const files = { "KARDOLEN.EXE": exe(), "CONFIG.SYS": bytes(USER_CONFIG), "MSDOS.SYS": bytes(USER_MSDOS) };
    const pc = await boot(null, { files, autoexec: USER_AUTOEXEC, dos: "7.10" });
    try {
      await toMenu(pc);
      await menuItem(pc, 2);
      await pc.pressFor("Enter", "Use <C> To Continue    <E> To Exit");
      await shoot(pc, "10-disclaimer", "Use <C> To Continue    <E> To Exit");
      await pc.pressFor("C", "Press <Y> to confirm this or <N> to quit program");
      await shoot(pc, "11-os-identification-dos7", "Windows 95");
      await pc.pressFor("Y", "Testing Your System");
      const bar = (s) => (s.row(19).slice(25, 56).match(/▒/g) ?? []).length;
      await shoot(pc, "12-progress", (s) => s.text.includes("Testing Your System") && bar(s) >= 15,
        { timeoutMs: 30000, settle: false });
      const warning = "Please Remove All Floppy Disks And Press <ENTER>";
      await shoot(pc, "13-restart-warning", warning, { timeoutMs: 45000 });
      // The second stage runs from the replacement AUTOEXEC.BAT after the restart.
      for (let attempt = 0; attempt < 4 && pc.boots < 2; attempt++) {
        await sleep(400);
        await pc.press("Enter");
        try {
          await pc.waitForBoot(2, { timeoutMs: 15000 });
        } catch {
          if (!(await pc.screen()).text.includes(warning)) await pc.waitForBoot(2);
        }
      }
      // The year 2000 came: the warning before the second restart, for 29 February 2000.
      const second = "To Check The 29th Of February 2000";
      await shoot(pc, "13-second-restart-warning", second, { timeoutMs: 30000 });
      // DOSBox-X's clock carries 28 February 2000 into 1 March: the next boot sets the date
      // a sound clock reaches.
      await stageAtNextBoot(pc, setClock({ date: "02/29/2000" }));
      await pc.press("Enter");
      await pc.waitForBoot(3, { timeoutMs: 30000 });
      await shoot(pc, "14-finished-testing", "Press <SPACE>", { timeoutMs: 30000 });
      await pc.pressFor("Space", "All Tests Passed");
      await shoot(pc, "15-test-passed", "All Tests Passed");
    } finally {
      await pc.exit();
    }
  },

  // Under DOS 6.22: the version shown, N, the prompt for an unidentified system.
  async unidentified() {
    const files = { "KARDOLEN.EXE": exe(), "CONFIG.SYS": bytes(USER_CONFIG) };
    const pc = await boot(null, { files, autoexec: USER_AUTOEXEC, dos: "6.22" });
    try {
      await toMenu(pc);
      await menuItem(pc, 2);
      await pc.pressFor("Enter", "Use <C> To Continue    <E> To Exit");
      await pc.pressFor("C", "Press <Y> to confirm this or <N> to quit program");
      await shoot(pc, "11-os-identification-dos6", "DOS Version : 6.22");
      await pc.pressFor("N", "I cannot identify your operating system!");
      await shoot(pc, "11-os-unidentified", "I cannot identify your operating system!");
      await pc.pressFor("E", (s) => !s.text.includes("I cannot identify"));
    } finally {
      await pc.exit();
    }
  },

  // The boot after the first half on a clock without a century: it shows 1 January 1980.
  async failed() {
    const pc = await boot(null, {
      files: {
        "KARDOLEN.EXE": exe(),
        "AUTOEXEC.Y2K": bytes(crlf(USER_AUTOEXEC)),
        // A long CONFIG.SYS to copy back over one of another's keeps the notice up long
        // enough for a picture.
        "CONFIG.Y2K": bytes(USER_CONFIG + crlf(Array(20000).fill("REM a long CONFIG.SYS"))),
        "CONFIG.SYS": bytes(crlf(["FILES=20"])),
        "DATETIME.Y2K": RECORDED_STAMP,
      },
      autoexec: ["@Echo Off", "date 01/01/1980", "Cls", "Kardolen Stage_2"],
      dos: "6.22",
    });
    try {
      await shoot(pc, "16-failed-finished-testing", "Press <SPACE>", { timeoutMs: 30000 });
      await pc.pressFor("Space", "BIOS Test Failed");
      await shoot(pc, "17-test-failed", "BIOS Test Failed");
      await pc.pressFor("Enter", "friends and colleagues.");
      await shoot(pc, "18-failure-explanation", "friends and colleagues.");
    } finally {
      await pc.exit();
    }
  },

  // Menu item 3 with an AUTOEXEC.BAT to put the checker into.
  async install() {
    const pc = await boot(null, { files: { "KARDOLEN.EXE": exe() }, autoexec: USER_AUTOEXEC });
    try {
      await toMenu(pc);
      await menuItem(pc, 3);
      await pc.pressFor("Enter", "Installing Date Checker - Please Wait");
      save("19-installing", await pc.screenshot());
      await shoot(pc, "20-install-complete", "Do You Want Me To Do That For You (Y/N)?", { timeoutMs: 30000 });
      await pc.pressFor("N", MENU_HINT, { timeoutMs: 2000 }).catch(() => {});
    } finally {
      await pc.exit();
    }
  },

  // Menu item 3 when AUTOEXEC.BAT has gone: the offer to create one, then N.
  async noautoexec() {
    const pc = await boot(null, { files: { "KARDOLEN.EXE": exe() }, autoexec: USER_AUTOEXEC });
    try {
      await toMenu(pc);
      await pc.deleteFile("AUTOEXEC.BAT");
      await menuItem(pc, 3);
      await pc.pressFor("Enter", "Cannot Find Your AUTOEXEC.BAT!", { timeoutMs: 10000 });
      await shoot(pc, "21-no-autoexec", "Create A New One (Y/N)?");
      await pc.pressFor("N", "Installation Aborted - Press A Key");
      await shoot(pc, "22-installation-aborted", "Installation Aborted - Press A Key");
    } finally {
      await pc.exit();
    }
  },

  // Menu item 3 on a read-only AUTOEXEC.BAT: it cannot be replaced and is left as it was.
  async readonly() {
    const pc = await boot(null, {
      files: { "KARDOLEN.EXE": exe() },
      autoexec: ["@echo off", `date ${DAY}`, "attrib +r AUTOEXEC.BAT", "KARDOLEN"],
    });
    try {
      await toMenu(pc);
      await menuItem(pc, 3);
      await pc.pressFor("Enter", "Installation Failed - Press A Key", { timeoutMs: 15000 });
      await shoot(pc, "22-installation-failed", "Installation Failed - Press A Key");
    } finally {
      await pc.exit();
    }
  },

  // Menu item 4 with no printer device.
  async printer() {
    const pc = await boot(null, { files: { "KARDOLEN.EXE": exe() }, autoexec: USER_AUTOEXEC, printer: false });
    try {
      await toMenu(pc);
      await menuItem(pc, 4);
      await pc.pressFor("Enter", "PRINTER ERROR!", { timeoutMs: 15000 });
      await shoot(pc, "23-printer-error", "PRINTER ERROR!");
    } finally {
      await pc.exit();
    }
  },

  // A copy left by an earlier test: the test refuses to start.
  async leftover() {
    const files = { "KARDOLEN.EXE": exe(), "AUTOEXEC.Y2K": bytes(crlf(["@echo off", "rem the user's own"])) };
    const pc = await boot(null, { files, autoexec: USER_AUTOEXEC });
    try {
      await toMenu(pc);
      await menuItem(pc, 2);
      await pc.pressFor("Enter", "Use <C> To Continue    <E> To Exit");
      await pc.pressFor("C", "A Copy Left By An Earlier Test Is Still Here:");
      await shoot(pc, "24-leftover-copy", "Run  KARDOLEN Recover  To Put It Back First.");
    } finally {
      await pc.exit();
    }
  },

  // The check at boot on a clock that has gone back behind the recorded date.
  async datechk() {
    const stamp = new Uint8Array(16);
    const view = new DataView(stamp.buffer);
    [20, 6, 1999, 8, 45, 30].forEach((v, i) => view.setUint16(2 * i, v, true));
    view.setInt32(12, 8910, true);
    const pc = await boot(null, {
      files: { "KARDOLEN.EXE": exe(), "DATETIME.Y2K": stamp },
      autoexec: ["@echo off", "date 03/15/1999", "KARDOLEN DateChk"],
    });
    try {
      await shoot(pc, "25-date-proposal", "I think the date may be", { timeoutMs: 30000 });
    } finally {
      await pc.exit();
    }
  },

  // A damaged date store (not a whole number of records) at the check: the I/O failure
  // report, and the exit code it gives.
  async ioerror() {
    const pc = await boot(null, {
      files: { "KARDOLEN.EXE": exe(), "DATETIME.Y2K": new Uint8Array(20).fill(1) },
      autoexec: ["@echo off", "date 03/15/1999", ...recordExitCode("KARDOLEN DateChk"),
        "echo Exit code:", "type EXITCODE.TXT"],
    });
    try {
      await shoot(pc, "28-io-error", /Exit code:\s+100/, { timeoutMs: 30000 });
    } finally {
      await pc.exit();
    }
  },

  // Recover: with the copies of an interrupted test, and with none.
  async recover() {
    const pc = await boot(null, {
      files: {
        "KARDOLEN.EXE": exe(),
        "AUTOEXEC.Y2K": bytes(crlf(["@echo off", "rem the user's own"])),
        // A long CONFIG.SYS to copy back over one of another's keeps the notice up long
        // enough for a picture.
        "CONFIG.Y2K": bytes(USER_CONFIG + crlf(Array(20000).fill("REM a long CONFIG.SYS"))),
        "CONFIG.SYS": bytes(crlf(["FILES=20"])),
        "DATETIME.Y2K": RECORDED_STAMP,
        "RECOVER.BAT": ["@echo off", "KARDOLEN Recover", "KARDOLEN Recover"],
      },
      autoexec: ["@echo off", `date ${DAY}`],
      dos: "6.22",
    });
    try {
      // The notice stands only while the copies go back: pictures as fast as they come.
      await pc.type("RECOVER");
      const recovering = await pressAndCatch(pc, "Enter",
        (s) => s.text.includes("Recovering System Files - Please Wait") && s.row(1).includes("Kardolen") &&
          s.rows[4][19] === "╔" && s.rows[18][19] === "╚", 8000);
      if (recovering) save("26-recovering", recovering);
      else console.log("  26-recovering: not caught this time (Recover was too quick)");
      await shoot(pc, "27-recovery-impossible", "Recovery Impossible - Press A Key");
    } finally {
      await pc.exit();
    }
  },
};

mkdirSync(outDir, { recursive: true });
const chosen = process.argv.slice(2);
// A whole run starts from an empty folder, so that no picture of an older program stays.
if (chosen.length === 0) {
  for (const file of readdirSync(outDir)) if (file.endsWith(".png")) rmSync(path.join(outDir, file));
}
const unknown = chosen.filter((name) => !(name in runs));
if (unknown.length) {
  console.error(`unknown run(s): ${unknown.join(", ")}; the runs are: ${Object.keys(runs).join(", ")}`);
  process.exit(2);
}
let failed = 0;
for (const name of chosen.length ? chosen : Object.keys(runs)) {
  console.log(`${name}:`);
  for (let attempt = 1; ; attempt++) {
    try {
      await runs[name]();
      break;
    } catch (error) {
      if (attempt < 2) {
        console.log(`  failed (${error.message.split("\n")[0]}); once more`);
        continue;
      }
      console.error(`  ${name} failed: ${error.stack ?? error}`);
      failed++;
      break;
    }
  }
}
console.log(`${saved.size} pictures in ${path.relative(repoRoot, outDir)}/`);
process.exit(failed ? 1 : 0);
