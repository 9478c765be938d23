// DOS date and time on the simulated clock.
#include "platform/platform.hpp"
#include "platform/sim/machine.hpp"

using sim::Machine;

// Counts as a clock poll, and clears the midnight flag before the time is taken, so a rollover
// seen through the BIOS byte does not outlive this call.
ClockTime ReadClockTime() {
  Machine::Current().NoteClockPoll();
  sim::RealTimeClock& clock = Machine::Current().Clock();
  clock.ClearMidnightFlag();  // DOS takes the BIOS's midnight flag on every clock read
  sim::TimeOfDay t = clock.Time();
  return {static_cast<uint16_t>(t.Hour), static_cast<uint16_t>(t.Minute),
          static_cast<uint16_t>(t.Second), static_cast<uint16_t>(t.Hundredths)};
}

// Goes through ReadClockTime and drops its result, for the side effects: a date read also counts
// as a poll and clears the midnight flag.
ClockDate ReadClockDate() {
  (void)ReadClockTime();
  sim::CivilDate d = Machine::Current().Clock().Date();
  return {static_cast<uint16_t>(d.Year), static_cast<uint16_t>(d.Month),
          static_cast<uint16_t>(d.Day), static_cast<uint16_t>(sim::DayOfWeek(d))};
}

void WriteClockDate(uint16_t year, uint16_t month, uint16_t day) {
  // Called before the clock is written, as in WriteClockTime, so both setters pass the same step.
  Machine::Current().NextClockChange();
  (void)Machine::Current().Clock().WriteDate(year, month, day);
}

void WriteClockTime(uint16_t hour, uint16_t minute, uint16_t second, uint16_t hundredths) {
  Machine::Current().NextClockChange();
  (void)Machine::Current().Clock().WriteTime(hour, minute, second, hundredths);
}
