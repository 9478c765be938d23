#pragma once
// The files the program itself writes, as tests expect them byte for byte, and small
// helpers the boot-file tests share.
#include <stdint.h>

#include <string>

#include "millennium/boot_files.hpp"

// The test's replacement boot files.
inline const std::string kTestAutoexecFile = "@Echo Off\r\nCls\r\nKardolen Stage_2\r\n";
inline const std::string kTestConfigFile = "Files=30\r\nBuffers=20\r\n";
// The test's MSDOS.SYS, 1,661 bytes, from the program's own lines.
inline std::string TestMsdosSysFile() {
  std::string bytes;
  for (uint8_t i = 0; i < kTestMsdosSys.Count; ++i) bytes += std::string(kTestMsdosSys.Lines[i]) + "\r\n";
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
