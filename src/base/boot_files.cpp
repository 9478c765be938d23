/*
 * Holds the lines the test puts into the three boot files as compile-time tables and wraps each in
 * a LineList. The writers pair a list with the name in its BootFile record and leave line ends and
 * run expansion to WriteLineFile, which stops the program on failure.
 */
#include "base/boot_files.hpp"

#include "base/count_of.hpp"

namespace {

constexpr const char* kTestAutoexecLines[] = {
    "@Echo Off",
    "Cls",
    "Kardolen Stage_2",
};

constexpr const char* kTestConfigLines[] = {
    "Files=30",
    "Buffers=20",
};

// DOS 7 refuses an MSDOS.SYS of 1,024 bytes or less: the comment block pads it. Its lines
// of 71 characters are kept as runs (kLineRun, count, character): ";", the filler, a letter.
constexpr const char* kTestMsdosSysLines[] = {
    "[Paths]",
    "WinDir=C:\\WINDOWS",
    "WinBootDir=C:\\WINDOWS",
    "HostWinBootDrv=C",
    "",
    "[Options]",
    "BootMulti=1",
    "BootGUI=0",
    "Network=0",
    ";",
    ";The following lines are required for compatibility with other programs.",
    ";Do not remove them (MSDOS.SYS needs to be >1024 bytes).",
    ";" "\x01\x2B" "z" "\x01\x1A" "x" "a",
    ";" "\x01\x45" "x" "b",
    ";" "\x01\x16" "x" "\x01\x17" "z" "\x01\x18" "x" "c",
    ";" "\x01\x45" "x" "d",
    ";" "\x01\x45" "x" "e",
    ";" "\x01\x45" "x" "f",
    ";" "\x01\x45" "x" "g",
    ";" "\x01\x45" "x" "h",
    ";" "\x01\x45" "x" "i",
    ";" "\x01\x45" "x" "j",
    ";" "\x01\x45" "x" "k",
    ";" "\x01\x45" "x" "l",
    ";" "\x01\x45" "x" "m",
    ";" "\x01\x45" "x" "n",
    ";" "\x01\x45" "x" "o",
    ";" "\x01\x45" "x" "p",
    ";" "\x01\x45" "x" "q",
    ";" "\x01\x45" "x" "r",
    ";" "\x01\x45" "x" "s",
    "",
    "BootWarn=0",
    "Logo=0",
};

}  // namespace

// Count is a uint8_t and braces refuse a narrowing constant, so a table of more than 255 lines
// would not compile.
const LineList kTestAutoexec = {kTestAutoexecLines, CountOf(kTestAutoexecLines)};
const LineList kTestConfig = {kTestConfigLines, CountOf(kTestConfigLines)};
// The first padding line expands to 1 + 43 + 26 + 1 = 71 characters.
const LineList kTestMsdosSys = {kTestMsdosSysLines, CountOf(kTestMsdosSysLines)};

// WriteLineFile replaces the file outright, so the user's own must be renamed to its copy first.
void WriteTestAutoexec() { WriteLineFile(kAutoexecBootFile.Name, kTestAutoexec); }
void WriteTestConfig() { WriteLineFile(kConfigBootFile.Name, kTestConfig); }
void WriteTestMsdosSys() { WriteLineFile(kMsdosBootFile.Name, kTestMsdosSys); }
