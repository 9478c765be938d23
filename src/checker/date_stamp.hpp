#pragma once
// The 16-byte record of the date store and its byte form on disk.
#include <stdint.h>

struct DateStamp {
  uint16_t Day, Month, Year;
  uint16_t Hour, Minute, Second;
  int32_t DayNumber;
};

constexpr uint16_t kDateStampSize = 16;

// Every field little-endian, in the order Day, Month, Year, Hour, Minute, Second,
// DayNumber; built byte by byte so the layout does not depend on the compiler.
void EncodeDateStamp(const DateStamp& stamp, uint8_t bytes[kDateStampSize]);
DateStamp DecodeDateStamp(const uint8_t bytes[kDateStampSize]);

// Whether the record's date is one the clock can hold: 1980-2099, a month 1-12 and a day
// that month has (29 February every fourth year, 2000 too). A record with any other date
// was not written by this program and is never shown or used as a date.
[[nodiscard]] bool HoldsClockDate(const DateStamp& stamp);
