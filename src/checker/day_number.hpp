#pragma once
// The day number: a signed 32-bit sort key of a date, 365 x year + days before the month +
// day - 720,896. It counts no leap days before the year, so it is not a count of days: it
// stands still where a counted February 29th meets a year end and where an uncounted one
// meets March. Over the dates the clock can hold (1980-2099) it never falls; up to 30
// October 2064 (32,767) it equals the old 16-bit number, so stores written before keep
// their meaning.
#include <stdint.h>

// February's length as the day number counts it: 29 every fourth year from 1904 to 2052,
// except 2000; 28 otherwise (the date editor follows another rule).
uint8_t DayNumberFebruaryLength(uint16_t year);

int32_t DayNumberOf(uint16_t year, uint16_t month, uint16_t day);
