// The named scenarios of the pictures in docs/screens: each boots its own machine with the
// C: drive and AUTOEXEC.BAT its screens need, walks the real KARDOLEN.EXE to them, and hands
// each complete screen to a camera. tests/dos/scenarios.test.mjs runs them all with a camera
// that only sees the screens come (so a scenario that no longer reaches its screen fails
// `make test`); tools/screenshots.d/take.mjs runs the same ones with a camera that saves.
//
//   const camera = { save(name, image) {...}, fleeting(name, image | null) {...} };
//   for (const [name, scenario] of Object.entries(scenarios)) await scenario(camera, t);
// (t, the test's context, or null outside a test)
//
// save: a screen that stands until a key is pressed (every wait returns it complete).
// fleeting: a screen that stands for a moment only (the title screen before the menu, the
// notices while files are copied), caught by taking pictures as fast as the emulator gives
// them; null when none showed it. The scenario goes on either way.
import {
  TEST_AUTOEXEC, TEST_CONFIG, TEST_STEP_DAY_NUMBERS, bytes, crlf, encodeDateStamp, sleep, stageAtNextBoot,
} from "./fixture.mjs";
import { boot, exe, fixtureProgram, launcher, recordExitCode, setClock } from "./harness.mjs";
import { decodeScreenshot } from "./screenshot.mjs";


// One fixed day for every title bar.
const DAY = "06/15/1998";
// What the first half records: 15 June 1998, 14:30:05, day number 8540.
const RECORDED = { day: 15, month: 6, year: 1998, hour: 14, minute: 30, second: 5, dayNumber: 8540 };
const RECORDED_STAMP = encodeDateStamp(RECORDED);
const READ_ONLY = 0x01;
const ARCHIVE = 0x20;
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

// Waits for the text, then for the screen to stand still, and hands it to the camera.
async function shoot(camera, pc, name, text, { timeoutMs = 20000, settle = true } = {}) {
  if (typeof text === "function") await pc.waitForScreen(text, { timeoutMs, what: name });
  else await pc.waitForText(text, { timeoutMs });
  camera.save(name, settle ? await waitStill(pc) : await pc.screenshot());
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

export const scenarios = {
  // Start-up, the terms of use, the title screen, the menu, the read-about pages, exit.
  async start(camera, t = null) {
    const pc = await boot(t, { files: { "KARDOLEN.EXE": exe() }, autoexec: USER_AUTOEXEC });
    try {
      await shoot(camera, pc, "01-instructions", "Press any key to continue or <ESC> to abort", { timeoutMs: 30000 });
      await pc.pressFor("Enter", "Page 1 of 4");
      await shoot(camera, pc, "02-terms-page1", "Page 1 of 4");
      await pc.pressFor("PgDn", "Page 2 of 4");
      await shoot(camera, pc, "03-terms-page2", "Page 2 of 4");
      await pc.pressFor("PgDn", "Page 3 of 4");
      await shoot(camera, pc, "04-terms-page3", "Page 3 of 4");
      await pc.pressFor("PgDn", "Do Not Accept");
      await shoot(camera, pc, "05-terms-page4-choice", "Do Not Accept");
      const before = still(await pc.screen());
      await pc.pressFor("Right", (s) => still(s) !== before);
      camera.save("06-terms-do-not-accept", await waitStill(pc));
      await pc.pressFor("Left", (s) => still(s) === before);
      await waitStill(pc);
      const splash = await catchSplash(pc);
      camera.fleeting("07-splash", splash);
      await shoot(camera, pc, "08-menu-item1", MENU_HINT);
      for (let item = 2; item <= 5; item++) {
        await pc.pressFor("Down", barOn(3 + 2 * item));
        camera.save(`08-menu-item${item}`, await waitStill(pc));
      }
      await pc.pressFor("Down", barOn(5));
      await pc.pressFor("Enter", (s) => !s.text.includes(MENU_HINT));
      for (let page = 1; page <= 5; page++) {
        if (page > 1) {
          const before = still(await pc.screen());
          await pc.pressFor("PgDn", (s) => still(s) !== before);
        }
        camera.save(`09-read-about-page${page}`, await waitStill(pc));
      }
      await pc.pressFor("Esc", MENU_HINT);
    } finally {
      await pc.exit();
    }
  },

  // Esc at the operating instructions.
  async abort(camera, t = null) {
    const pc = await boot(t, { files: { "KARDOLEN.EXE": exe() }, autoexec: USER_AUTOEXEC });
    try {
      await pc.waitForText("Press any key to continue or <ESC> to abort", { timeoutMs: 30000 });
      await pc.pressFor("Esc", "Kardolen program aborted");
      await shoot(camera, pc, "01-aborted", "Kardolen program aborted");
    } finally {
      await pc.exit();
    }
  },

  // The Windows guard, with Windows' own variable in the environment.
  async windows(camera, t = null) {
    const pc = await boot(t, {
      files: {
        "KARDOLEN.EXE": exe(),
        "LAUNCH.COM": launcher({ env: { COMSPEC: "Z:\\COMMAND.COM", windir: "C:\\WINDOWS" } }),
      },
      autoexec: ["@echo off", "LAUNCH"],
    });
    try {
      await shoot(camera, pc, "00-windows-guard", "Cannot Run This Program In Windows!");
    } finally {
      await pc.exit();
    }
  },

  // The whole millennium test under DOS 7 on a clock that reaches 2000: disclaimer,
  // identification, progress, restart warning, the restart, the verdict.
  async passed(camera, t = null) {
    const files = { "KARDOLEN.EXE": exe(), "CONFIG.SYS": bytes(USER_CONFIG), "MSDOS.SYS": bytes(USER_MSDOS) };
    const pc = await boot(t, { files, autoexec: USER_AUTOEXEC, dos: "7.10" });
    try {
      await toMenu(pc);
      await menuItem(pc, 2);
      await pc.pressFor("Enter", "Use <C> To Continue    <E> To Exit");
      await shoot(camera, pc, "10-disclaimer", "Use <C> To Continue    <E> To Exit");
      await pc.pressFor("C", "Press <Y> to confirm this or <N> to quit program");
      await shoot(camera, pc, "11-os-identification-dos7", "Windows 95");
      await pc.pressFor("Y", "Testing Your System");
      const bar = (s) => (s.row(19).slice(25, 56).match(/▒/g) ?? []).length;
      await shoot(camera, pc, "12-progress", (s) => s.text.includes("Testing Your System") && bar(s) >= 15,
        { timeoutMs: 30000, settle: false });
      const warning = "Please Remove All Floppy Disks And Press <ENTER>";
      await shoot(camera, pc, "13-restart-warning", warning, { timeoutMs: 45000 });
      // The second stage runs from the replacement AUTOEXEC.BAT after the restart.
      await pc.press("Enter");
      await pc.waitForBoot(2, { timeoutMs: 30000 });
      // The year 2000 came: the warning before the second restart, for 29 February 2000.
      await shoot(camera, pc, "13-second-restart-warning", "To Check The 29th Of February 2000", { timeoutMs: 30000 });
      // DOSBox-X's clock carries 28 February 2000 into 1 March: the next boot sets the date
      // a sound clock reaches.
      await stageAtNextBoot(pc, setClock({ date: "02/29/2000" }));
      await pc.press("Enter");
      await pc.waitForBoot(3, { timeoutMs: 30000 });
      await shoot(camera, pc, "14-finished-testing", "Press <SPACE>", { timeoutMs: 30000 });
      await pc.pressFor("Space", "All Tests Passed");
      await shoot(camera, pc, "15-test-passed", "All Tests Passed");
    } finally {
      await pc.exit();
    }
  },

  // Under DOS 6.22: the version shown, N, the prompt for an unidentified system.
  async unidentified(camera, t = null) {
    const files = { "KARDOLEN.EXE": exe(), "CONFIG.SYS": bytes(USER_CONFIG) };
    const pc = await boot(t, { files, autoexec: USER_AUTOEXEC, dos: "6.22" });
    try {
      await toMenu(pc);
      await menuItem(pc, 2);
      await pc.pressFor("Enter", "Use <C> To Continue    <E> To Exit");
      await pc.pressFor("C", "Press <Y> to confirm this or <N> to quit program");
      await shoot(camera, pc, "11-os-identification-dos6", "DOS Version : 6.22");
      await pc.pressFor("N", "I cannot identify your operating system!");
      await shoot(camera, pc, "11-os-unidentified", "I cannot identify your operating system!");
      await pc.pressFor("E", (s) => !s.text.includes("I cannot identify"));
    } finally {
      await pc.exit();
    }
  },

  // The boot after the first half on a clock without a century: it shows 1 January 1980.
  // The second stage knows the test in progress by its AUTOEXEC.BAT, byte for byte, and
  // by the restart warning's record: STAGE.BAT puts the one in place and starts it.
  async failed(camera, t = null) {
    const pc = await boot(t, {
      files: {
        "KARDOLEN.EXE": exe(),
        "TESTAUTO.TXT": bytes(TEST_AUTOEXEC),
        "STAGE.BAT": ["@echo off", "copy TESTAUTO.TXT AUTOEXEC.BAT > nul", "Kardolen Stage_2"],
        "AUTOEXEC.Y2K": bytes(crlf(USER_AUTOEXEC)),
        "CONFIG.Y2K": bytes(USER_CONFIG),
        "CONFIG.SYS": bytes(TEST_CONFIG),
        "DATETIME.Y2K": encodeDateStamp({ ...RECORDED, dayNumber: TEST_STEP_DAY_NUMBERS.ClockMoved }),
      },
      autoexec: ["@Echo Off", "date 01/01/1980", "STAGE"],
      dos: "6.22",
    });
    try {
      await shoot(camera, pc, "16-failed-finished-testing", "Press <SPACE>", { timeoutMs: 30000 });
      await pc.pressFor("Space", "BIOS Test Failed");
      await shoot(camera, pc, "17-test-failed", "BIOS Test Failed");
      await pc.pressFor("Enter", "friends and colleagues.");
      await shoot(camera, pc, "18-failure-explanation", "friends and colleagues.");
    } finally {
      await pc.exit();
    }
  },

  // Menu item 3 with an AUTOEXEC.BAT to put the checker into.
  async install(camera, t = null) {
    const pc = await boot(t, { files: { "KARDOLEN.EXE": exe() }, autoexec: USER_AUTOEXEC });
    try {
      await toMenu(pc);
      await menuItem(pc, 3);
      await pc.pressFor("Enter", "Installing Date Checker - Please Wait");
      camera.save("19-installing", await pc.screenshot());
      await shoot(camera, pc, "20-install-complete", "Do You Want Me To Do That For You (Y/N)?", { timeoutMs: 30000 });
    } finally {
      await pc.exit();
    }
  },

  // Menu item 3 when AUTOEXEC.BAT has gone: the offer to create one, then N.
  async noautoexec(camera, t = null) {
    const pc = await boot(t, { files: { "KARDOLEN.EXE": exe() }, autoexec: USER_AUTOEXEC });
    try {
      await toMenu(pc);
      await pc.deleteFile("AUTOEXEC.BAT");
      await menuItem(pc, 3);
      await pc.pressFor("Enter", "Cannot Find Your AUTOEXEC.BAT!", { timeoutMs: 10000 });
      await shoot(camera, pc, "21-no-autoexec", "Create A New One (Y/N)?");
      await pc.pressFor("N", "Installation Aborted - Press A Key");
      await shoot(camera, pc, "22-installation-aborted", "Installation Aborted - Press A Key");
    } finally {
      await pc.exit();
    }
  },

  // Menu item 3 on a read-only AUTOEXEC.BAT: it cannot be replaced and is left as it was.
  // (On a disk image, where the read-only bit is set without DOSBox-X's ATTRIB, which can
  // bring the emulator down.)
  async readonly(camera, t = null) {
    const pc = await boot(t, {
      files: { "KARDOLEN.EXE": exe() },
      autoexec: ["@echo off", `date ${DAY}`, "KARDOLEN"],
      disk: "fat",
      attributes: { "AUTOEXEC.BAT": READ_ONLY | ARCHIVE },
    });
    try {
      await toMenu(pc);
      await menuItem(pc, 3);
      await pc.pressFor("Enter", "Installation Failed - Press A Key", { timeoutMs: 15000 });
      await shoot(camera, pc, "22-installation-failed", "Installation Failed - Press A Key");
    } finally {
      await pc.exit();
    }
  },

  // Menu item 4 with no printer device.
  async printer(camera, t = null) {
    const pc = await boot(t, { files: { "KARDOLEN.EXE": exe() }, autoexec: USER_AUTOEXEC, printer: false });
    try {
      await toMenu(pc);
      await menuItem(pc, 4);
      await pc.pressFor("Enter", "PRINTER ERROR!", { timeoutMs: 15000 });
      await shoot(camera, pc, "23-printer-error", "PRINTER ERROR!");
    } finally {
      await pc.exit();
    }
  },

  // A copy left by an earlier test: the test refuses to start.
  async leftover(camera, t = null) {
    const files = { "KARDOLEN.EXE": exe(), "AUTOEXEC.Y2K": bytes(crlf(["@echo off", "rem the user's own"])) };
    const pc = await boot(t, { files, autoexec: USER_AUTOEXEC });
    try {
      await toMenu(pc);
      await menuItem(pc, 2);
      await pc.pressFor("Enter", "Use <C> To Continue    <E> To Exit");
      await pc.pressFor("C", "A Copy Left By An Earlier Test Is Still Here:");
      await shoot(camera, pc, "24-leftover-copy", "Run  KARDOLEN Recover  To Put It Back First.");
    } finally {
      await pc.exit();
    }
  },

  // The check at boot on a clock that has gone back behind the recorded date.
  async datechk(camera, t = null) {
    const stamp = new Uint8Array(16);
    const view = new DataView(stamp.buffer);
    [20, 6, 1999, 8, 45, 30].forEach((v, i) => view.setUint16(2 * i, v, true));
    view.setInt32(12, 8910, true);
    const pc = await boot(t, {
      files: { "KARDOLEN.EXE": exe(), "DATETIME.Y2K": stamp },
      autoexec: ["@echo off", "date 03/15/1999", "KARDOLEN DateChk"],
    });
    try {
      await shoot(camera, pc, "25-date-proposal", "I think the date may be", { timeoutMs: 30000 });
    } finally {
      await pc.exit();
    }
  },

  // A damaged date store (not a whole number of records) at the check: the I/O failure
  // report, and the exit code it gives.
  async ioerror(camera, t = null) {
    const pc = await boot(t, {
      files: { "KARDOLEN.EXE": exe(), "DATETIME.Y2K": new Uint8Array(20).fill(1) },
      autoexec: ["@echo off", "date 03/15/1999", ...recordExitCode("KARDOLEN DateChk"),
        "echo Exit code:", "type EXITCODE.TXT"],
    });
    try {
      await shoot(camera, pc, "28-io-error", /Exit code:\s+100/, { timeoutMs: 30000 });
    } finally {
      await pc.exit();
    }
  },

  // Recover: with the copies of an interrupted test, and with none.
  async recover(camera, t = null) {
    const pc = await boot(t, {
      files: {
        "KARDOLEN.EXE": exe(),
        "AUTOEXEC.Y2K": bytes(crlf(["@echo off", "rem the user's own"])),
        "CONFIG.Y2K": bytes(USER_CONFIG),
        // Not the test's replacement: the user's newer file, which Recover keeps aside.
        "CONFIG.SYS": bytes(crlf(["FILES=20"])),
        "DATETIME.Y2K": RECORDED_STAMP,
        // Each rename held half a second, so that the notice Recover shows while it renames
        // stands long enough for a picture.
        "SLOWREN.COM": fixtureProgram("slow_rename.s"),
        "RECOVER.BAT": ["@echo off", "SLOWREN", "KARDOLEN Recover", "KARDOLEN Recover"],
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
      camera.fleeting("26-recovering", recovering);
      await shoot(camera, pc, "26-newer-files-kept", "Your Newer Boot Files Are Kept As:");
      await pc.press("Enter");
      await shoot(camera, pc, "27-recovery-impossible", "Recovery Impossible - Press A Key");
    } finally {
      await pc.exit();
    }
  },
};

