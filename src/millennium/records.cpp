#include "millennium/records.hpp"

#include "checker/checker.hpp"
#include "platform/platform.hpp"

TestStep StepOfDayNumber(int32_t day_number) {
  const int32_t place = kStepMarkBase - day_number;
  if (place < static_cast<int32_t>(kFirstStep) || place > static_cast<int32_t>(kLastStep))
    return TestStep::NotTheTests;
  return static_cast<TestStep>(place);
}

TestRecord ReadTestRecord() {
  const LastRecord last = TryReadLastRecord();
  switch (last.Holds) {
    case StoreHolds::NoRecord:
      return {TestStep::NotTheTests, DateStamp()};
    case StoreHolds::Unreadable:
      return {TestStep::Unreadable, DateStamp()};
    case StoreHolds::Record:
      break;
  }
  // A record whose date is not a date was never one of the test's.
  const TestStep step =
      HoldsClockDate(last.Stamp) ? StepOfDayNumber(last.Stamp.DayNumber) : TestStep::NotTheTests;
  return {step, last.Stamp};
}

// The test writes its first record before it renames anything and keeps one of its own
// there until the second stage has put the clock back.
TestLeft WhatTestMayHaveLeft(TestStep step) {
  switch (step) {
    case TestStep::Unreadable:
    case TestStep::Started:
      return TestLeft::Files;
    case TestStep::ClockMoving:
    case TestStep::ClockMoved:
    case TestStep::SecondMoving:
    case TestStep::SecondMoved:
      return TestLeft::FilesAndClock;
    case TestStep::NotTheTests:
    case TestStep::ClockBackPassed:
    case TestStep::ClockBackFailed:
    case TestStep::ClockBack:
    case TestStep::ClockSetBack:
    case TestStep::SecondBackFailed:
    case TestStep::SecondNotMade:
      return TestLeft::Nothing;
  }
  return TestLeft::Nothing;
}

void RecordClockMove(const DateStamp& stamp, TestStep moving, TestStep moved,
                     void (*move_clock)(const DateStamp&)) {
  WriteLastRecord(stamp, DayNumberOfStep(moving), move_clock);
  const uint16_t error = TryWriteLastRecord(stamp, DayNumberOfStep(moved));
  if (error == 0) return;
  SetClockBackFrom(stamp);
  FailIo("writing", kDateStoreFileName, error);
}
