#pragma once
// The files the program itself writes, as tests expect them byte for byte, and small
// helpers the boot-file tests share.
#include <stdint.h>

#include <string>

#include "base/boot_files.hpp"

// The test's replacement boot files.
inline const std::string kTestAutoexecFile = "@Echo Off\r\nCls\r\nKardolen Stage_2\r\n";
inline const std::string kTestConfigFile = "Files=30\r\nBuffers=20\r\n";
// The test's MSDOS.SYS, 1,661 bytes, built from the file's description: the options, then
// nineteen padding lines of ";", 69 fillers and a letter from "a" to "s".
inline std::string TestMsdosSysFile() {
  std::string bytes =
      "[Paths]\r\nWinDir=C:\\WINDOWS\r\nWinBootDir=C:\\WINDOWS\r\nHostWinBootDrv=C\r\n\r\n"
      "[Options]\r\nBootMulti=1\r\nBootGUI=0\r\nNetwork=0\r\n;\r\n"
      ";The following lines are required for compatibility with other programs.\r\n"
      ";Do not remove them (MSDOS.SYS needs to be >1024 bytes).\r\n";
  for (char letter = 'a'; letter <= 's'; ++letter) {
    std::string filler(69, 'x');
    if (letter == 'a') filler = std::string(43, 'z') + std::string(26, 'x');
    if (letter == 'c') filler = std::string(22, 'x') + std::string(23, 'z') + std::string(24, 'x');
    bytes += ";" + filler + letter + "\r\n";
  }
  bytes += "\r\nBootWarn=0\r\nLogo=0\r\n";
  return bytes;
}
// The lines the installation puts at the top of AUTOEXEC.BAT.
inline const std::string kCheckerPrefixFile =
    "@Echo Off\r\n"
    "Rem AutoExec Entry For Year 2000 Date Correction Software\r\n"
    "Kardolen DateChk\r\n"
    "Rem Must NOT Be Removed From The Beginning Of This AutoExec File\r\n";

inline std::string Trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}
