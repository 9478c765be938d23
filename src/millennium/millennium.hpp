#pragma once
// What the driver and the other subsystems may call of the millennium test: its two
// stages, its records in the date store, the state of the boot files it replaces and the
// clock it sets back (Recover finishes what a broken-off test left).
#include <stdint.h>

#include "base/boot_files.hpp"
#include "checker/checker.hpp"

// The test's first stage, from the menu: prepare, replace the boot files, restart.
[[noreturn]] void RunMillenniumTest();
// The second stage ("Kardolen Stage_2"): the verdict and the user's boot files back.
[[noreturn]] void CompleteTest();

// Finds the boot root and, when the running program is KARDOLEN.EXE in it, makes it the
// current directory. Otherwise says where the program must be started from and returns
// false, nothing changed: the replacement AUTOEXEC.BAT and the checker's line run the
// program by its bare name from that root.
[[nodiscard]] bool EnterBootRootOfProgram();

// Back to the state at program start; called by the start-up.
void ResetTestRollback();

// What the store's last record says of the test. Each of the test's own steps marks its
// records with a day number of its own, computed from its place here (records.cpp):
// a step is added at the end, before kLastStep's mark moves to it.
enum class TestStep : uint8_t {
  NotTheTests,      // no store, an empty one, or a record the test did not write
  Unreadable,       // a store that cannot be read (a directory, a read error, torn)
  Started,          // the test began; the clock has not been touched
  ClockMoved,       // the clock was set to the last second of 1999, both date and time
  ClockBackPassed,  // the second stage put the clock back; the year 2000 had come
  ClockBackFailed,  // the same; it had not
  ClockBack,        // Recover put the clock back, or it was never moved; no verdict
  ClockMoving,      // written at the restart warning, just before the clock is set
  ClockSetBack,     // the second stage put back a clock the test may have half set
  SecondMoving,     // the year 2000 came; just before the clock is set before 29 Feb 2000
  SecondMoved,      // the clock was set to the last second of 28 February 2000
  SecondBackFailed, // the second stage put the clock back; 29 February 2000 had not come
  SecondNotMade,    // the year 2000 came; broken off before the second restart, clock back
};
constexpr TestStep kFirstStep = TestStep::Started;
constexpr TestStep kLastStep = TestStep::SecondNotMade;

// A record of the test's keeps the 16-byte layout; its day number, which the test has no
// use for, says which step wrote it. Such day numbers lie below any the store holds
// otherwise (the checker's are 0 or above, and a 16-bit one never fell below -32,768), so
// a record left by the checker or the installation is never taken for the test's.
constexpr int32_t kStepMarkBase = -0x10000;
// The day number that marks a record of `step`.
[[nodiscard]] constexpr int32_t DayNumberOfStep(TestStep step) {
  return kStepMarkBase - static_cast<int32_t>(step);
}

struct TestRecord {
  TestStep Step;
  DateStamp Stamp;  // when Step is one of the test's
};

// The store's last record as the test reads it, without creating, changing or stopping on
// anything.
[[nodiscard]] TestRecord ReadTestRecord();
// What a test that left `step` in the store may have left for Recover to finish: its files
// in place, and perhaps a clock it moved (whole or half) and has not set back.
enum class TestLeft : uint8_t { Nothing, Files, FilesAndClock };
[[nodiscard]] TestLeft WhatTestMayHaveLeft(TestStep step);

// Sets the clock to the date of `stamp` and its time one minute later; also into
// ProgramState.Stamp. A stamp of zeros leaves the clock as it is.
void SetClockBackFrom(const DateStamp& stamp);

// Whether the file holds the test's whole replacement, byte for byte.
[[nodiscard]] bool HoldsWholeReplacement(const BootFile& file);
// Whether the copy may be renamed back over what stands: a verified copy stands beside
// the test's replacement, whole or any first part of it (nothing there is the user's).
[[nodiscard]] bool MayRenameCopyBack(const BootFile& file);
