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

// DOS 7 refuses an MSDOS.SYS of 1,024 bytes or less: the comment block pads it.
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
    ";zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzxxxxxxxxxxxxxxxxxxxxxxxxxxa",
    ";xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxb",
    ";xxxxxxxxxxxxxxxxxxxxxxzzzzzzzzzzzzzzzzzzzzzzzxxxxxxxxxxxxxxxxxxxxxxxxc",
    ";xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxd",
    ";xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxe",
    ";xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxf",
    ";xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxg",
    ";xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxh",
    ";xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxi",
    ";xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxj",
    ";xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxk",
    ";xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxl",
    ";xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxm",
    ";xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxn",
    ";xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxo",
    ";xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxp",
    ";xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxq",
    ";xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxr",
    ";xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxs",
    "",
    "BootWarn=0",
    "Logo=0",
};

}  // namespace

const LineList kTestAutoexec = {kTestAutoexecLines, CountOf(kTestAutoexecLines)};
const LineList kTestConfig = {kTestConfigLines, CountOf(kTestConfigLines)};
const LineList kTestMsdosSys = {kTestMsdosSysLines, CountOf(kTestMsdosSysLines)};

void WriteTestAutoexec() { WriteLineFile(kAutoexecBootFile.Name, kTestAutoexec); }
void WriteTestConfig() { WriteLineFile(kConfigBootFile.Name, kTestConfig); }
void WriteTestMsdosSys() { WriteLineFile(kMsdosBootFile.Name, kTestMsdosSys); }
