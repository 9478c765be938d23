/*
 * Sets the clock to one minute past a stored stamp, carrying the minute as far as the year where
 * needed, and trims a date store that ends in a partial record. The two jobs are independent:
 * trimming touches only the file, setting only the clock and ProgramState.Stamp.
 */
#include "millennium/clock_restore.hpp"

#include "checker/date_stamp.hpp"
#include "checker/date_store.hpp"
#include "driver/program_state.hpp"
#include "platform/platform.hpp"

namespace {
bool IsLeapYear(uint16_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

uint16_t DaysInMonth(uint16_t year, uint16_t month) {
  constexpr uint8_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && IsLeapYear(year)) return 29;
  return (month >= 1 && month <= 12) ? kDays[month - 1] : 0;
}
}  // namespace

ClockMoment OneMinuteLater(const ClockMoment& moment) {
  ClockMoment later = moment;
  // Only an exact 59 carries, so a minute of 75 becomes 76 and stays invalid. A full carry takes
  // 31 December 1999 23:59:30 to 1 January 2000 00:00:30.
  if (later.Minute != 59) {
    ++later.Minute;
    return later;
  }
  later.Minute = 0;
  if (later.Hour != 23) {
    ++later.Hour;
    return later;
  }
  later.Hour = 0;
  if (later.Day != DaysInMonth(later.Year, later.Month)) {
    ++later.Day;
    return later;
  }
  later.Day = 1;
  if (later.Month != 12) {
    ++later.Month;
    return later;
  }
  later.Month = 1;
  ++later.Year;
  return later;
}

bool CutBackTornStore() {
  const FileResult opened = TryOpenFile(kDateStoreFileName, OpenMode::Read);
  if (opened.Error != 0) return false;  // the load makes a missing store afresh
  const SeekResult end = TrySeekFile(opened.Handle, 0, SeekFrom::End);
  CloseFile(opened.Handle);
  // An empty store counts as whole, since 0 leaves no remainder.
  if (end.Error != 0 || end.Position % kDateStampSize == 0) return false;
  // DOS refuses to open a read-only file for writing, so the attributes go first.
  SetFileAttributes(kDateStoreFileName, kAttrNormal);
  const FileResult store = TryOpenFile(kDateStoreFileName, OpenMode::ReadWrite);
  if (store.Error == 0) {
    // With 16-byte records, a length of 40 is cut to 32.
    const int32_t whole = static_cast<int32_t>(end.Position - end.Position % kDateStampSize);
    if (TrySeekFile(store.Handle, whole, SeekFrom::Start).Error == 0)
      (void)TryWriteFile(store.Handle, "", 0);  // a write of no bytes ends the file here
    (void)TryCloseFile(store.Handle);
  }
  // Runs even when the cut failed, so the store is not left unprotected.
  SetFileAttributes(kDateStoreFileName, kAttrReadOnly | kAttrHidden | kAttrSystem);
  return true;
}

void SetClockBackFrom(const DateStamp& stamp) {
  // Filled before the check for zeros, so the program's stamp changes even when the clock does
  // not.
  StampFields& fields = ProgramState.Stamp;
  fields.Year = stamp.Year;
  fields.Month = stamp.Month;
  fields.Day = stamp.Day;
  fields.Hour = stamp.Hour;
  fields.Minute = stamp.Minute;
  fields.Second = stamp.Second;
  // Zeros: setting 00:01:00 on whatever date the clock shows would only make it wrong.
  if (stamp.Year == 0 && stamp.Month == 0 && stamp.Day == 0) return;
  const ClockMoment later = OneMinuteLater(
      {stamp.Year, stamp.Month, stamp.Day, stamp.Hour, stamp.Minute, stamp.Second});
  WriteClockDate(later.Year, later.Month, later.Day);
  WriteClockTime(later.Hour, later.Minute, later.Second, 0);
}
