#pragma once
// The day number: a signed 16-bit sort key of a date, (365 x year + days before the month
// + day) modulo 65,536. It counts no leap days before the year, so it is not a count of
// days, and it wraps to negative on 31 October 2064.
#include <stdint.h>

// February's length as the day number counts it: 29 every fourth year from 1904 to 2052,
// except 2000; 28 otherwise (the date editor follows another rule).
uint8_t DayNumberFebruaryLength(uint16_t year);

int16_t DayNumberOf(uint16_t year, uint16_t month, uint16_t day);
