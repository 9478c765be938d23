// The DOS date and time (int 21h 2Ah-2Dh).
#include "platform/dos/dos_internal.hpp"

ClockTime ReadClockTime() {
  uint16_t hour_minute, second_hundredths;
  // int 21h 2Ch: get time, CH hour, CL minute, DH second, DL hundredths.
  asm volatile("int $0x21"
               : "=c"(hour_minute), "=d"(second_hundredths)
               : "a"(static_cast<uint16_t>(0x2C00))
               : "cc");
  return ClockTime{static_cast<uint16_t>(hour_minute >> 8),
                   static_cast<uint16_t>(hour_minute & 0xFF),
                   static_cast<uint16_t>(second_hundredths >> 8),
                   static_cast<uint16_t>(second_hundredths & 0xFF)};
}

ClockDate ReadClockDate() {
  // DOS rolls the date past midnight on a time read; some DOSes only then.
  (void)ReadClockTime();
  uint16_t weekday, year, month_day;
  // int 21h 2Ah: get date, CX year, DH month, DL day, AL day of week.
  asm volatile("int $0x21"
               : "=a"(weekday), "=c"(year), "=d"(month_day)
               : "a"(static_cast<uint16_t>(0x2A00))
               : "cc");
  return ClockDate{year, static_cast<uint16_t>(month_day >> 8),
                   static_cast<uint16_t>(month_day & 0xFF),
                   static_cast<uint16_t>(weekday & 0xFF)};
}

void WriteClockDate(uint16_t year, uint16_t month, uint16_t day) {
  // DOS takes the month and day as bytes: anything wider is invalid, not wrapped.
  if (month > 255 || day > 255) return;
  uint16_t result;
  // int 21h 2Bh: set date from CX, DH, DL; AL = FFh when DOS refuses it.
  asm volatile("int $0x21"
               : "=a"(result)
               : "a"(static_cast<uint16_t>(0x2B00)), "c"(year),
                 "d"(static_cast<uint16_t>(month << 8 | day))
               : "cc");
}

void WriteClockTime(uint16_t hour, uint16_t minute, uint16_t second, uint16_t hundredths) {
  if (hour > 255 || minute > 255 || second > 255 || hundredths > 255) return;
  uint16_t result;
  // int 21h 2Dh: set time from CH, CL, DH, DL; AL = FFh when DOS refuses it.
  asm volatile("int $0x21"
               : "=a"(result)
               : "a"(static_cast<uint16_t>(0x2D00)), "c"(static_cast<uint16_t>(hour << 8 | minute)),
                 "d"(static_cast<uint16_t>(second << 8 | hundredths))
               : "cc");
}
