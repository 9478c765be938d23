/*
 * Keeps the run's one global record and copies clock readings into its stamp. Date and time fill
 * separate fields, so reading one leaves the other as it was.
 */
#include "base/program_state.hpp"

#include "platform/platform.hpp"

ProgramStateRecord ProgramState;

void ResetProgramState() {
  ProgramStateRecord& state = ProgramState;
  state.LastKey = 0;
  state.Stamp = StampFields{};
  state.StoredDayNumber = 0;
  state.DosMajor = 0;
  state.DosMinor = 0;
  state.ComSpecPath.Clear();
  state.BootRoot.Clear();
  state.TestPassed = false;
  state.TermsAccepted = false;
  // An empty string rather than null, so a line not yet set can still be read as text.
  for (const char*& line : state.ContactLines) line = "";
}

ClockDate ReadClockDateIntoStamp() {
  const ClockDate date = ReadClockDate();
  StampFields& stamp = ProgramState.Stamp;
  stamp.Year = date.Year;
  stamp.Month = date.Month;
  stamp.Day = date.Day;
  stamp.DayOfWeek = date.DayOfWeek;
  return date;
}

ClockTime ReadClockTimeIntoStamp() {
  const ClockTime time = ReadClockTime();
  StampFields& stamp = ProgramState.Stamp;
  stamp.Hour = time.Hour;
  stamp.Minute = time.Minute;
  stamp.Second = time.Second;
  stamp.Hundredths = time.Hundredths;
  return time;
}
