#pragma once
// Keeping the user's boot files safe while the millennium test replaces them: a boot file
// is deleted or overwritten only when a copy of it stands that reads to its end, or when it
// is the test's own replacement.
#include "base/boot_files.hpp"
#include "millennium/millennium.hpp"

enum class WithMsdosSys : uint8_t { No, Yes };

// The first .Y2K copy already present in the current directory (AUTOEXEC.Y2K, CONFIG.Y2K
// and, with MSDOS.SYS, MSDOS.Y2K), or nullptr. Such a copy may be the only one of a user's
// file left by an interrupted test.
[[nodiscard]] const char* FindLeftoverCopy(WithMsdosSys msdos);

// A file's bytes kept in DOS memory while the file is renamed. Its attributes are the test
// watch's to put back (rollback.hpp).
struct KeptFile {
  uint16_t Segment;  // 0 when nothing is kept
  uint16_t Length;
};
// Keeps the whole file; false, with nothing kept, when it cannot be read, DOS cannot give
// the memory, or it is longer than one block of DOS memory keeps (65,023 bytes).
[[nodiscard]] bool KeepFileBytes(const char* name, KeptFile& kept);
// Writes the kept bytes as `name` again. True when all are back.
[[nodiscard]] bool WriteKeptFile(const KeptFile& kept, const char* name);
void ReleaseKeptFile(KeptFile& kept);

// Whether the file is gone from its own name and stands as its copy.
[[nodiscard]] bool StandsAsCopy(const BootFile& file);
// Whether the file's .Y2K copy opens and reads to its end.
[[nodiscard]] bool HasVerifiedCopy(const BootFile& file);
// Whether the file is the test's own: its whole replacement, or one the writer left torn
// (a whole number of its writes, the empty file included) beside a verified copy. Only
// the copy makes a torn shape the test's: "@Echo Off" and "Cls" alone, or an empty file,
// is an everyday boot file of the user's too.
[[nodiscard]] bool HoldsTestReplacement(const BootFile& file);
// Whether the file may be deleted to make way for its copy: a verified copy stands, or it
// is the whole replacement.
[[nodiscard]] bool MayDeleteBootFile(const BootFile& file);

// The way back for AUTOEXEC.BAT and CONFIG.SYS: delete each (when that is safe) and rename
// its copy back; a whole replacement without a copy is removed.
void PutBootFilesBack();
// The same for MSDOS.SYS, whose attributes must be cleared before it can be deleted; the
// MSDOS.SYS that stands afterwards is read-only, hidden and a system file again.
void PutMsdosSysBack();
