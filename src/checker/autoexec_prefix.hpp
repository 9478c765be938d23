#pragma once
// Putting the checker's four lines at the top of AUTOEXEC.BAT.
#include <stdint.h>

#include "millennium/line_file.hpp"

// "@Echo Off", two remarks and "Kardolen DateChk": 154 bytes with their line ends.
extern const LineList kCheckerPrefix;
// The work file; the millennium test keeps its backup of AUTOEXEC.BAT under this name too.
constexpr const char kAutoexecWorkFile[] = "AutoExec.Y2K";

enum class MayCreate : uint8_t { No, AfterAsking };
enum class InstallOutcome : uint8_t {
  Installed,
  Declined,  // no AUTOEXEC.BAT and the user would not have one created
  Failed,    // AUTOEXEC.BAT could not be replaced; it is left as it was
  Refused,   // a .Y2K copy of AUTOEXEC.BAT was already there; nothing written
};

// Writes the prefix and then AUTOEXEC.BAT byte for byte into the work file (with CR LF
// after a last line left open), and has the command interpreter put the work file in
// AUTOEXEC.BAT's place; a hidden or system AUTOEXEC.BAT stays so. A read-only one is
// refused before anything is written (Failed). Without AUTOEXEC.BAT,
// MayCreate::AfterAsking offers to create a minimal one; MayCreate::No stops the program
// through the I/O failure path. Each outcome but Installed has been shown to the user.
[[nodiscard]] InstallOutcome PrefixAutoexec(MayCreate may_create);

// Whether the work file holds what an installation writes from the AUTOEXEC.BAT that
// stands (the prefix, its bytes, the closing line end it may need): all of it, or a first part (a power failure cut the writing short). Either is an
// installation that never finished rather than a test's backup: AUTOEXEC.BAT itself still
// holds every line of it.
enum class WorkFileState : uint8_t { NotAnInstallation, CutShort, Whole };
[[nodiscard]] WorkFileState UnfinishedInstallation();

// A read-only AUTOEXEC.BAT cannot be replaced: shows "Installation Failed" and waits for a
// key, for a caller that must refuse before it writes anything of its own.
[[nodiscard]] bool RefuseReadOnlyAutoexec();

// AUTOEXEC.BAT afresh with "@Echo Off" and "Cls" (16 bytes).
void WriteMinimalAutoexec();
