#pragma once
// The one global record of a run, zeroed when the program starts.
#include <stdint.h>

#include "platform/text.hpp"

struct StampFields {
  uint16_t Hour, Minute, Second, Hundredths, Year, Month, Day, DayOfWeek;
};

// The maker's contact lines: name and postal address first, then telephone, fax, e-mail.
constexpr uint8_t kContactLineCount = 9;
constexpr uint8_t kContactAddressLines = 6;
constexpr uint8_t kContactTelephone = 6, kContactFax = 7, kContactEmail = 8;

// A field added here is cleared in ResetProgramState too.
struct ProgramStateRecord {
  uint8_t LastKey;
  StampFields Stamp;
  int32_t StoredDayNumber;
  uint8_t DosMajor, DosMinor;
  Text ComSpecPath;
  Text BootRoot;
  bool TestPassed;
  bool TermsAccepted;
  // References to the program's constant lines: a copy of each would be a whole text.
  const char* ContactLines[kContactLineCount];
};

extern ProgramStateRecord ProgramState;

// Zeroes ProgramState field by field: a whole fresh record would be built on the stack,
// zeroed and copied, three times the work at every start of the program.
void ResetProgramState();

// The clock's date (Year, Month, Day, DayOfWeek) or time (Hour, Minute, Second,
// Hundredths) into ProgramState.Stamp; each returns what it read.
struct ClockDate;
struct ClockTime;
ClockDate ReadClockDateIntoStamp();
ClockTime ReadClockTimeIntoStamp();

// File names bound at start, all in the current directory (inline: one copy in the image).
inline constexpr char kProgramFileName[] = "KARDOLEN.EXE";
inline constexpr char kDateStoreFileName[] = "DATETIME.Y2K";
