// The date store's last record read and written in place, without creating the store and
// without stopping on a failure: the millennium test's steps, where what a failure means is
// the caller's to say. A torn store is cut back to its whole records.
#include "checker/checker.hpp"

#include "checker/store_attributes.hpp"
#include "platform/platform.hpp"

LastRecord TryReadLastRecord() {
  LastRecord result{StoreHolds::NoRecord, DateStamp()};
  if (GetFileAttributes(kDateStoreFileName).Error != 0) return result;
  result.Holds = StoreHolds::Unreadable;
  const FileResult opened = TryOpenFile(kDateStoreFileName, OpenMode::Read);
  if (opened.Error != 0) return result;
  const SeekResult end = TrySeekFile(opened.Handle, 0, SeekFrom::End);
  if (end.Error == 0 && end.Position % kDateStampSize == 0) {
    if (end.Position == 0) {
      result.Holds = StoreHolds::NoRecord;
    } else if (TrySeekFile(opened.Handle, static_cast<int32_t>(end.Position - kDateStampSize),
                           SeekFrom::Start)
                   .Error == 0) {
      uint8_t record[kDateStampSize];
      const IoResult read = TryReadFile(opened.Handle, record, kDateStampSize);
      if (read.Error == 0 && read.Count == kDateStampSize) {
        result.Stamp = DecodeDateStamp(record);
        result.Holds = StoreHolds::Record;
      }
    }
  }
  (void)TryCloseFile(opened.Handle);
  return result;
}

uint16_t TryWriteLastRecord(const DateStamp& stamp, int32_t day_number,
                            void (*then)(const DateStamp&)) {
  const uint16_t found = GetFileAttributes(kDateStoreFileName).Error;
  if (found != 0) return found;  // never made afresh here
  DateStamp record = stamp;
  record.DayNumber = day_number;
  uint8_t bytes[kDateStampSize];
  EncodeDateStamp(record, bytes);
  // A drive that refuses the change says why itself, not as a store left read-only.
  const uint16_t exposed = TryExposeStore();
  if (exposed >= kErrorDevice) return exposed;
  const FileResult opened = TryOpenFile(kDateStoreFileName, OpenMode::ReadWrite);
  uint16_t error = opened.Error;
  if (error == 0) {
    // In place of the last record, so the one write is all that changes the store.
    const SeekResult end = TrySeekFile(opened.Handle, 0, SeekFrom::End);
    error = end.Error;
    if (error == 0) {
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
    if (error == 0 && then != nullptr) then(stamp);
    // Once the record is on the disk the step is done, whatever the close says.
    (void)TryCloseFile(opened.Handle);
  }
  ProtectStore();
  return error;
}

void WriteLastRecord(const DateStamp& stamp, int32_t day_number, void (*then)(const DateStamp&)) {
  const uint16_t error = TryWriteLastRecord(stamp, day_number, then);
  if (error != 0) FailIo("writing", kDateStoreFileName, error);
}

bool CutBackTornStore() {
  const FileResult opened = TryOpenFile(kDateStoreFileName, OpenMode::Read);
  if (opened.Error != 0) return false;  // the load makes a missing store afresh
  const SeekResult end = TrySeekFile(opened.Handle, 0, SeekFrom::End);
  CloseFile(opened.Handle);
  if (end.Error != 0 || end.Position % kDateStampSize == 0) return false;
  (void)TryExposeStore();
  const FileResult store = TryOpenFile(kDateStoreFileName, OpenMode::ReadWrite);
  if (store.Error == 0) {
    const int32_t whole = static_cast<int32_t>(end.Position - end.Position % kDateStampSize);
    if (TrySeekFile(store.Handle, whole, SeekFrom::Start).Error == 0)
      (void)TryWriteFile(store.Handle, "", 0);  // a write of no bytes ends the file here
    (void)TryCloseFile(store.Handle);
  }
  ProtectStore();
  return true;
}
