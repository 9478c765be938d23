#pragma once
#include <stdint.h>

#include "platform/text.hpp"

// Today's date in words, for example "21st Dec 1999" (at most 14 characters).
Text LongDate();

// The same words for a given date: day and ordinal suffix, month abbreviation, year.
Text FormatLongDate(uint16_t year, uint16_t month, uint16_t day);
