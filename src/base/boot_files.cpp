#include "base/boot_files.hpp"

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

template <typename T, unsigned N>
constexpr uint8_t CountOf(T (&)[N]) {
  return static_cast<uint8_t>(N);
}

}  // namespace

const LineList kTestAutoexec = {kTestAutoexecLines, CountOf(kTestAutoexecLines)};
const LineList kTestConfig = {kTestConfigLines, CountOf(kTestConfigLines)};
const LineList kTestMsdosSys = {kTestMsdosSysLines, CountOf(kTestMsdosSysLines)};

void WriteTestAutoexec() { WriteLineFile("AUTOEXEC.BAT", kTestAutoexec); }
void WriteTestConfig() { WriteLineFile("CONFIG.SYS", kTestConfig); }
void WriteTestMsdosSys() { WriteLineFile("MSDOS.SYS", kTestMsdosSys); }

const BootFile kAutoexecBootFile = {"AUTOEXEC.BAT", "AUTOEXEC.Y2K", &kTestAutoexec,
                                    "/c del Autoexec.bat", "/c Ren Autoexec.Y2K AutoExec.Bat"};
const BootFile kConfigBootFile = {"CONFIG.SYS", "CONFIG.Y2K", &kTestConfig, "/c del Config.Sys",
                                  " /c Ren Config.Y2K Config.Sys"};
const BootFile kMsdosBootFile = {"MSDOS.SYS", "MSDOS.Y2K", &kTestMsdosSys, "/c Del MsDos.Sys",
                                 "/c Ren MsDos.Y2K MsDos.Sys"};
