/*
 * Marks how far the millennium test has got in the date store, by putting a number counted down
 * from -65536 where a stamp's day number stands. Reading takes the store's last record and turns
 * that number back into a step. Writing either goes through the shared ProgramState and
 * SaveDateStamp, or overwrites the last record in place and hands back the error.
 */
#include "millennium/test_record.hpp"

#include "base/program_state.hpp"
#include "checker/checker.hpp"
#include "platform/platform.hpp"

namespace {

constexpr int32_t kStepBase = -0x10000;

int32_t DayNumberOf(TestStep step) { return DayNumberOfStep(step); }

TestStep StepOf(int32_t day_number) {
  // A step left out of this list reads back as NotTheTests, although DayNumberOfStep can still
  // write it.
  constexpr TestStep kSteps[] = {TestStep::Started, TestStep::ClockMoved,
                                 TestStep::ClockBackPassed, TestStep::ClockBackFailed,
                                 TestStep::ClockBack, TestStep::ClockMoving,
                                 TestStep::ClockSetBack};
  for (TestStep step : kSteps)
    if (day_number == DayNumberOf(step)) return step;
  return TestStep::NotTheTests;
}

}  // namespace

// A step of value 2 becomes -65536 - 2 = -65538.
int32_t DayNumberOfStep(TestStep step) { return kStepBase - static_cast<int32_t>(step); }

TestRecord ReadTestRecord() {
  TestRecord result{TestStep::NotTheTests, DateStamp()};
  const AttributeResult attributes = GetFileAttributes(kDateStoreFileName);
  if (attributes.Error != 0) return result;
  // The store is there, so from here a failed open, seek or read keeps Unreadable instead of
  // passing for a store without a test record.
  result.Step = TestStep::Unreadable;
  const FileResult opened = TryOpenFile(kDateStoreFileName, OpenMode::Read);
  if (opened.Error != 0) return result;
  const SeekResult end = TrySeekFile(opened.Handle, 0, SeekFrom::End);
  // A length that is not a whole number of records also stays Unreadable.
  if (end.Error == 0 && end.Position % kDateStampSize == 0) {
    if (end.Position == 0) {
      result.Step = TestStep::NotTheTests;
    } else if (TrySeekFile(opened.Handle, static_cast<int32_t>(end.Position - kDateStampSize),
                           SeekFrom::Start)
                   .Error == 0) {
      uint8_t record[kDateStampSize];
      const IoResult read = TryReadFile(opened.Handle, record, kDateStampSize);
      if (read.Error == 0 && read.Count == kDateStampSize) {
        result.Stamp = DecodeDateStamp(record);
        // A record whose date is not a date was never one of the test's.
        result.Step = HoldsClockDate(result.Stamp) ? StepOf(result.Stamp.DayNumber)
                                                   : TestStep::NotTheTests;
      }
    }
  }
  (void)TryCloseFile(opened.Handle);
  return result;
}

void SaveTestRecord(TestStep step) {
  // Has to come before SaveDateStamp, which takes no argument.
  ProgramState.StoredDayNumber = DayNumberOf(step);
  SaveDateStamp();
}

uint16_t TrySaveTestRecord(TestStep step, const DateStamp& stamp,
                           void (*then)(const DateStamp&)) {
  const uint16_t found = GetFileAttributes(kDateStoreFileName).Error;
  if (found != 0) return found;  // never made afresh here
  DateStamp record = stamp;
  record.DayNumber = DayNumberOf(step);
  uint8_t bytes[kDateStampSize];
  EncodeDateStamp(record, bytes);
  // A drive that refuses the change says why itself, not as a store left read-only.
  const uint16_t exposed = TrySetFileAttributes(kDateStoreFileName, kAttrNormal);
  // Lower codes go on, and the open below decides.
  if (exposed >= kErrorDevice) return exposed;
  const FileResult opened = TryOpenFile(kDateStoreFileName, OpenMode::ReadWrite);
  uint16_t error = opened.Error;
  if (error == 0) {
    // In place of the last record, so the one write is all that changes the store.
    const SeekResult end = TrySeekFile(opened.Handle, 0, SeekFrom::End);
    error = end.Error;
    if (error == 0) {
      // The start of the last whole record: with records of S bytes and a store of 2S+3, this is
      // 2S+3 - 3 - S = S. A store shorter than one record is written from 0.
      const uint32_t last = end.Position < kDateStampSize
                                ? 0
                                : end.Position - end.Position % kDateStampSize - kDateStampSize;
      error = TrySeekFile(opened.Handle, static_cast<int32_t>(last), SeekFrom::Start).Error;
    }
    if (error == 0) {
      const IoResult written = TryWriteFile(opened.Handle, bytes, kDateStampSize);
      error = written.Error != 0 ? written.Error
                                : (written.Count == kDateStampSize ? 0 : kErrorShortWrite);
    }
    // Runs only after a complete write, and gets the caller's stamp with its own day number, not
    // the marked one.
    if (error == 0 && then != nullptr) then(stamp);
    // Once the record is on the disk the step is done, whatever the close says.
    (void)TryCloseFile(opened.Handle);
  }
  // Also reached when the open or the write failed, so the store is protected again either way.
  SetFileAttributes(kDateStoreFileName, kAttrReadOnlyHiddenSystem);
  return error;
}
