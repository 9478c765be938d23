#pragma once
// Keeping the user's boot files safe while the millennium test replaces them: every file
// the test deletes or overwrites must either have its .Y2K copy or be the test's own
// replacement.
#include "millennium/boot_files.hpp"

enum class WithMsdosSys : uint8_t { No, Yes };

// The first .Y2K copy already present in the current directory (AUTOEXEC.Y2K, CONFIG.Y2K
// and, with MSDOS.SYS, MSDOS.Y2K), or nullptr. Such a copy may be the only one of a user's
// file left by an interrupted test.
[[nodiscard]] const char* FindLeftoverCopy(WithMsdosSys msdos);

// Whether the file is gone from its own name and stands as its copy.
[[nodiscard]] bool StandsAsCopy(const BootFile& file);
// Whether the file holds the test's replacement, whole or cut short by a power failure
// while it was written (the empty file included): the test's own, never the user's.
[[nodiscard]] bool HoldsTestReplacement(const BootFile& file);
// Whether the file may be deleted to make way for its copy: the copy exists, or the file
// holds the test's replacement.
[[nodiscard]] bool MayDeleteBootFile(const BootFile& file);

// The second stage's way back for AUTOEXEC.BAT and CONFIG.SYS: delete each (when that is
// safe) and rename its copy back.
void PutBootFilesBack();
// The same for MSDOS.SYS, whose attributes must be cleared before it can be deleted; the
// MSDOS.SYS that stands afterwards is read-only, hidden and a system file again.
void PutMsdosSysBack();
