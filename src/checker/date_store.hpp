#pragma once
// The date store DATETIME.Y2K: one 16-byte DateStamp carried from run to run.
// A failure of any of these takes the I/O failure path.
// Between uses the store is read-only, hidden and a system file (attributes 7).

constexpr const char kDateStoreFileName[] = "DATETIME.Y2K";

// Creates an empty store when there is none; an existing store keeps its content.
void EnsureDateStore();
// The last record of the store into ProgramState.Stamp (date and time, to the second) and
// StoredDayNumber; an empty store gives zeros. A length that is not a whole number of
// records fails as a read error.
void LoadDateStamp();
// Replaces the store's content with one record built from the same fields.
void SaveDateStamp();
