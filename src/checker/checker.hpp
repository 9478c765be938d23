#pragma once
// What the driver and the other subsystems may call of the date checker: its modes, the
// date store and the installation's work file.
#include <stdint.h>

#include "base/program_state.hpp"
#include "checker/date_stamp.hpp"

// The menu's installation of the date checker into AUTOEXEC.BAT.
void InstallChecker();
// The boot-time date check ("Kardolen DateChk").
void BootDateCheck();
// The verdict when the clock did not carry a rollover point of the test, and the offer to
// install the date checker. `point_line`, when given, says which point failed.
void InstallAfterFailedTest(const char* point_line = nullptr);

// The date store DATETIME.Y2K (kDateStoreFileName): one 16-byte DateStamp carried from run
// to run. A failure of any of these takes the I/O failure path.
// Between uses the store is read-only, hidden and a system file (kAttrReadOnlyHiddenSystem).

// Creates an empty store when there is none; an existing store keeps its content.
void EnsureDateStore();
// The last record of the store into ProgramState.Stamp (date and time, to the second) and
// StoredDayNumber; an empty store gives zeros. A length that is not a whole number of
// records fails as a read error.
void LoadDateStamp();
// Replaces the store's content with one record built from the same fields.
void SaveDateStamp();

// The same store read and written in place, without ever creating it: the millennium
// test's steps, each of which stands or falls with its one record.
enum class StoreHolds : uint8_t {
  NoRecord,    // no store, or an empty one
  Unreadable,  // a store that cannot be read (a directory, a read error, torn)
  Record,      // Stamp is its last record
};
struct LastRecord {
  StoreHolds Holds;
  DateStamp Stamp;
};
// Reads the store's last record without creating, changing or stopping on anything.
[[nodiscard]] LastRecord TryReadLastRecord();
// Writes the date and time of `stamp` with `day_number` over the store's last record (an
// existing store only); returns 0, or the DOS error number instead of stopping. `then`
// runs right after the record has reached the disk, before anything else is written:
// what it does and the record that says it is done are never apart at a power cut. Once
// the record is written the result is 0. WriteLastRecord takes the I/O failure path
// instead.
[[nodiscard]] uint16_t TryWriteLastRecord(const DateStamp& stamp, int32_t day_number,
                                          void (*then)(const DateStamp&) = nullptr);
void WriteLastRecord(const DateStamp& stamp, int32_t day_number,
                     void (*then)(const DateStamp&) = nullptr);
// A store torn by a power cut (a length that is no whole number of records) would stop
// every later load, the boot-time check's too: it is cut back to its whole records. True
// when it was torn.
bool CutBackTornStore();

// The store as it stood, kept in memory to be put back byte for byte with its attributes.
// Long enough for the records of any store the program writes.
constexpr uint16_t kStoreBytesKept = 512;
struct SavedStore {
  enum : uint8_t { Absent, Kept, LeftAlone } Before;  // LeftAlone: there, but unreadable
  uint8_t Attributes;
  uint16_t Length;
  uint8_t Bytes[kStoreBytesKept];
};
// Notes the store as it stands. False when it is too long to be kept.
[[nodiscard]] bool TryKeepStore(SavedStore& saved);
// Puts the noted store back (or removes one that was not there). True when it is as it was.
[[nodiscard]] bool TryPutStoreBack(const SavedStore& saved);
// The day number of the date a record vouches for. A record without a number of its own
// (0: written by an installation; below any 16-bit one: a millennium test's step marker)
// vouches for its date fields; a store without a record, for no date at all.
[[nodiscard]] int32_t KnownGoodDayNumber(const DateStamp& record);

// The installation's work file. It is the file kAutoexecBootFile.Copy names, where the
// millennium test keeps its backup of AUTOEXEC.BAT; spelt so in the installation's and
// Recover's DOS calls on it and in their I/O error reports, where the test's own messages
// say AUTOEXEC.Y2K.
inline constexpr char kAutoexecWorkFile[] = "AutoExec.Y2K";
// Whether the work file holds what an installation writes from the AUTOEXEC.BAT that
// stands (the prefix, its bytes, the closing line end it may need): all of it, or a first
// part (a power failure cut the writing short). Either is an installation that never
// finished rather than a test's backup: AUTOEXEC.BAT itself still holds every line of it.
enum class WorkFileState : uint8_t { NotAnInstallation, CutShort, Whole };
[[nodiscard]] WorkFileState UnfinishedInstallation();
