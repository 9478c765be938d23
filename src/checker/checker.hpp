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
// The verdict when the clock did not reach the year 2000, and the offer to install the
// date checker.
void InstallAfterFailedTest();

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
// A store torn by a power cut (a length that is no whole number of records) would stop
// every later load, the boot-time check's too: it is cut back to its whole records. True
// when it was torn.
bool CutBackTornStore();
// The day number of the date a record vouches for. A record without a number of its own
// (0: written by an installation; below any 16-bit one: a millennium test's step marker)
// vouches for its date fields; a store without a record, for no date at all.
[[nodiscard]] int32_t KnownGoodDayNumber(const DateStamp& record);

// The installation's work file; the millennium test keeps its backup of AUTOEXEC.BAT
// under this name too.
inline constexpr char kAutoexecWorkFile[] = "AutoExec.Y2K";
// Whether the work file holds what an installation writes from the AUTOEXEC.BAT that
// stands (the prefix, its bytes, the closing line end it may need): all of it, or a first
// part (a power failure cut the writing short). Either is an installation that never
// finished rather than a test's backup: AUTOEXEC.BAT itself still holds every line of it.
enum class WorkFileState : uint8_t { NotAnInstallation, CutShort, Whole };
[[nodiscard]] WorkFileState UnfinishedInstallation();
