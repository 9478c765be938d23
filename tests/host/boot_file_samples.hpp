#pragma once
// The files the program itself writes, as tests expect them byte for byte, and small
// helpers the boot-file tests share.
#include <stdint.h>

#include <string>

#include "checker/date_stamp.hpp"
#include "millennium/boot_files.hpp"
#include "millennium/test_record.hpp"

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
inline const std::string kCheckerPrefix =
    "@Echo Off\r\n"
    "Rem AutoExec Entry For Year 2000 Date Correction Software\r\n"
    "Kardolen DateChk\r\n"
    "Rem Must NOT Be Removed From The Beginning Of This AutoExec File\r\n";

// A DATETIME.Y2K record with the day number 0.
inline std::string StampBytes(int day, int month, int year, int hour, int minute, int second) {
  std::string bytes;
  for (int v : {day, month, year, hour, minute, second}) {
    bytes += static_cast<char>(v & 0xFF);
    bytes += static_cast<char>(v >> 8);
  }
  return bytes + std::string(4, '\0');
}

// A DATETIME.Y2K record the millennium test wrote at `step`: by default the one of the
// restart warning, just before it set the clock.
inline std::string TestStampBytes(int day, int month, int year, int hour, int minute, int second,
                                  TestStep step = TestStep::ClockMoved) {
  DateStamp stamp{static_cast<uint16_t>(day),  static_cast<uint16_t>(month),
                  static_cast<uint16_t>(year), static_cast<uint16_t>(hour),
                  static_cast<uint16_t>(minute), static_cast<uint16_t>(second),
                  DayNumberOfStep(step)};
  uint8_t bytes[kDateStampSize];
  EncodeDateStamp(stamp, bytes);
  return std::string(reinterpret_cast<const char*>(bytes), kDateStampSize);
}

inline std::string Trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}
