#pragma once
// The millennium test's own records in the date store. A record keeps the 16-byte layout;
// its day number, which the test has no use for, says which step of the test wrote it.
// Such day numbers lie below any the store holds otherwise (the checker's are 0 or above,
// and a 16-bit one never fell below -32,768), so a record left by the checker or the
// installation is never taken for the test's.
#include <stdint.h>

#include "checker/date_stamp.hpp"

enum class TestStep : uint8_t {
  NotTheTests,      // no store, an empty one, or a record the test did not write
  Unreadable,       // a store that cannot be read (a directory, a read error, torn)
  Started,          // the test began; the clock has not been touched
  ClockMoved,       // written at the restart warning, just before the clock is set
  ClockBackPassed,  // the second stage put the clock back; the year 2000 had come
  ClockBackFailed,  // the same; it had not
  ClockBack,        // Recover put the clock back; no verdict
};

struct TestRecord {
  TestStep Step;
  DateStamp Stamp;  // when Step is one of the test's
};

// The day number that marks a record of `step`.
[[nodiscard]] int32_t DayNumberOfStep(TestStep step);
// Reads the store's last record without creating, changing or stopping on anything.
[[nodiscard]] TestRecord ReadTestRecord();
// Saves the date and time in ProgramState.Stamp as the record of `step`, as SaveDateStamp
// does: a failure takes the I/O failure path.
void SaveTestRecord(TestStep step);
// Writes `stamp` as the record of `step` over the store's last record (an existing store
// only), reporting a failure (0 or the DOS error number) instead of stopping. `then` runs
// right after the record has reached the disk, before anything else is written: what it
// does and the record that says it is done are never apart at a power cut. Once the
// record is written the result is 0.
[[nodiscard]] uint16_t TrySaveTestRecord(TestStep step, const DateStamp& stamp,
                                         void (*then)(const DateStamp&) = nullptr);
