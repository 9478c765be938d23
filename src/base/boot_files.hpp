#pragma once
// The boot files the millennium test replaces, each described once: its name, the name
// of its .Y2K copy, the replacement the test writes, the attributes DOS needs it to keep,
// and the command tails that save it, put it back and clear up after it. The tails are
// typed as they always were, mixed spellings and all.
#include <stdint.h>

#include "base/line_file.hpp"
#include "platform/platform.hpp"

extern const LineList kTestAutoexec;  // 3 lines, 34 bytes: runs "Kardolen Stage_2"
extern const LineList kTestConfig;    // 2 lines, 22 bytes
extern const LineList kTestMsdosSys;  // 34 lines, 1,661 bytes: DOS 7 stays at its prompt

struct BootFile {
  const char* Name;             // "AUTOEXEC.BAT"
  const char* Copy;             // "AUTOEXEC.Y2K"
  const LineList* Replacement;  // what the test writes in its place
  // What the file must carry once it is back: MSDOS.SYS is read-only, hidden and system
  // for DOS 7; the others keep whatever the user gave them.
  uint8_t Attributes;
  const char* SaveTail;           // the test's rename of the file to its copy
  const char* DeleteTail;         // the second stage's commands that put it back
  const char* RenameBackTail;
  const char* LeaveDeleteTail;    // the same at the unidentified system's way out
  const char* LeaveRenameBackTail;
  // Where Recover keeps a boot file that is not the test's (one the user made after the
  // test broke off) before it puts the copy back.
  const char* KeptAside;
};

inline constexpr BootFile kAutoexecBootFile = {
    "AUTOEXEC.BAT",
    "AUTOEXEC.Y2K",
    &kTestAutoexec,
    kAttrNormal,
    "/c Ren Autoexec.Bat Autoexec.Y2K",
    "/c del Autoexec.bat",
    "/c Ren Autoexec.Y2K AutoExec.Bat",
    "/c del AUTOEXEC.BAT > NUL",
    "/c ren autoexec.Y2K autoexec.bat > NUL",
    "AUTOEXEC.NEW",
};
inline constexpr BootFile kConfigBootFile = {
    "CONFIG.SYS",
    "CONFIG.Y2K",
    &kTestConfig,
    kAttrNormal,
    " /c Ren Config.Sys Config.Y2K",
    "/c del Config.Sys",
    " /c Ren Config.Y2K Config.Sys",
    "/c del CONFIG.SYS > NUL",
    "/c ren config.Y2K config.sys > nul",
    "CONFIG.NEW",
};
// The unidentified system's way out leaves MSDOS.SYS alone: it is replaced only later.
inline constexpr BootFile kMsdosBootFile = {
    "MSDOS.SYS",
    "MSDOS.Y2K",
    &kTestMsdosSys,
    kAttrReadOnlyHiddenSystem,
    "/c Ren MsDos.Sys MsDos.Y2K",
    "/c Del MsDos.Sys",
    "/c Ren MsDos.Y2K MsDos.Sys",
    nullptr,
    nullptr,
    "MSDOS.NEW",
};

// Each writes its file's replacement into the current directory, replacing one of that
// name.
void WriteTestAutoexec();
void WriteTestConfig();
void WriteTestMsdosSys();
