// The date store kept whole in memory and put back as it was, for a run that must leave the
// PC as it found it.
#include "checker/checker.hpp"

#include "checker/store_attributes.hpp"
#include "platform/platform.hpp"

// A store that is there but cannot be read (a directory of that name) is never touched:
// the next write to it fails before anything else has changed.
bool TryKeepStore(SavedStore& saved) {
  const AttributeResult found = GetFileAttributes(kDateStoreFileName);
  saved.Before = SavedStore::Absent;
  saved.Length = 0;
  if (found.Error != 0) return true;
  saved.Attributes = found.Attributes;
  saved.Before = SavedStore::LeftAlone;
  const FileResult opened = TryOpenFile(kDateStoreFileName, OpenMode::Read);
  if (opened.Error != 0) return true;
  uint16_t length = 0;
  bool fits = true;
  for (;;) {
    if (length == kStoreBytesKept) {
      uint8_t spare;
      const IoResult more = TryReadFile(opened.Handle, &spare, 1);
      fits = more.Error == 0 && more.Count == 0;
      break;
    }
    const IoResult read = TryReadFile(opened.Handle, saved.Bytes + length,
                                      static_cast<uint16_t>(kStoreBytesKept - length));
    if (read.Error != 0) {
      fits = false;
      break;
    }
    if (read.Count == 0) break;
    length = static_cast<uint16_t>(length + read.Count);
  }
  (void)TryCloseFile(opened.Handle);
  if (!fits) return false;
  saved.Before = SavedStore::Kept;
  saved.Length = length;
  return true;
}

bool TryPutStoreBack(const SavedStore& saved) {
  switch (saved.Before) {
    case SavedStore::LeftAlone:
      return true;
    case SavedStore::Absent:
      if (!FileExists(kDateStoreFileName)) return true;
      (void)TryExposeStore();
      return TryDeleteFile(kDateStoreFileName) == 0;
    case SavedStore::Kept:
      break;
  }
  (void)TryExposeStore();
  const FileResult created = TryCreateFile(kDateStoreFileName);
  if (created.Error != 0) return false;
  const IoResult written = TryWriteFile(created.Handle, saved.Bytes, saved.Length);
  const uint16_t closed = TryCloseFile(created.Handle);
  const uint16_t protect = TrySetFileAttributes(kDateStoreFileName, saved.Attributes);
  return written.Error == 0 && written.Count == saved.Length && closed == 0 && protect == 0;
}
