#include "checker/checker.hpp"

#include "base/program_state.hpp"
#include "checker/date_stamp.hpp"
#include "checker/store_attributes.hpp"
#include "platform/platform.hpp"

uint16_t TryExposeStore() { return TrySetFileAttributes(kDateStoreFileName, kAttrNormal); }
void ExposeStore() {
  const uint16_t error = TryExposeStore();
  if (error >= kErrorDevice) FailIo("changing", kDateStoreFileName, error);
}
void ProtectStore() { SetFileAttributes(kDateStoreFileName, kAttrReadOnlyHiddenSystem); }

void EnsureDateStore() {
  ExposeStore();
  FileResult opened = TryOpenFile(kDateStoreFileName, OpenMode::ReadWrite);
  // A store that will not open is made afresh; DOS refuses to create over a store that
  // exists but is still protected, so that ends as a failure rather than an empty store.
  const FileHandle store = opened.Error == 0 ? opened.Handle : CreateFile(kDateStoreFileName);
  CloseFile(store);
  ProtectStore();
}

void LoadDateStamp() {
  // A store that is there is only read, so that a disk that cannot be written (the boot's
  // check on a write-protected disk) still gives its record.
  FileResult opened = TryOpenFile(kDateStoreFileName, OpenMode::Read);
  if (opened.Error != 0) {
    EnsureDateStore();
    opened.Handle = OpenFile(kDateStoreFileName, OpenMode::Read);
  }
  const FileHandle store = opened.Handle;
  const uint32_t length = SeekFile(store, 0, SeekFrom::End);
  SeekFile(store, 0, SeekFrom::Start);

  uint8_t record[kDateStampSize] = {};
  for (uint32_t position = 0; position < length; position += kDateStampSize) {
    // DOS reports no error for a record cut short by the end of the file.
    if (ReadFile(store, record, kDateStampSize) != kDateStampSize)
      FailIo("reading", kDateStoreFileName, kErrorShortRead);
  }
  const DateStamp stamp = DecodeDateStamp(record);
  ProgramState.Stamp.Day = stamp.Day;
  ProgramState.Stamp.Month = stamp.Month;
  ProgramState.Stamp.Year = stamp.Year;
  ProgramState.Stamp.Hour = stamp.Hour;
  ProgramState.Stamp.Minute = stamp.Minute;
  ProgramState.Stamp.Second = stamp.Second;
  ProgramState.StoredDayNumber = stamp.DayNumber;

  CloseFile(store);
  ProtectStore();
}

void SaveDateStamp() {
  EnsureDateStore();
  ExposeStore();
  // The record goes over the old one and the file is cut after it, instead of being
  // truncated first: a power cut in the middle of the write then leaves whole records
  // that still load, not a short one that would stop every later load.
  FileHandle store = OpenFile(kDateStoreFileName, OpenMode::ReadWrite);

  DateStamp stamp;
  stamp.Day = ProgramState.Stamp.Day;
  stamp.Month = ProgramState.Stamp.Month;
  stamp.Year = ProgramState.Stamp.Year;
  stamp.Hour = ProgramState.Stamp.Hour;
  stamp.Minute = ProgramState.Stamp.Minute;
  stamp.Second = ProgramState.Stamp.Second;
  stamp.DayNumber = ProgramState.StoredDayNumber;
  uint8_t record[kDateStampSize];
  EncodeDateStamp(stamp, record);
  WriteFile(store, record, kDateStampSize);
  WriteFile(store, record, 0);  // a write of no bytes sets the end of the file here

  CloseFile(store);
  ProtectStore();
}
