#pragma once
// The date store DATETIME.Y2K: one 16-byte DateStamp carried from run to run.
// A failure of any of these takes the I/O failure path.
void EnsureDateStore();
void LoadDateStamp();  // into ProgramState.Stamp and StoredDayNumber
void SaveDateStamp();  // from ProgramState.Stamp and StoredDayNumber
