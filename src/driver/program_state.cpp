/*
 * Holds the program-wide state and copies clock readings into its stamp.
 */
#include "driver/program_state.hpp"

#include "platform/platform.hpp"

ProgramStateRecord ProgramState;

// Sets the date fields alone; the time fields keep their old values until ReadClockTimeIntoStamp
// runs.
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
