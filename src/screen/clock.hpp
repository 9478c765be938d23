#pragma once
// The on-screen clock in row 1, columns 72-79, driven by the timer tick.
// "ON" hooks it, "OFF" unhooks it; any other word does nothing.
#include <stdint.h>

void SwitchClock(const char* word);
// Back to the state at program start (off); called by the start-up. Touches no vector.
void ResetClockState();

// The steps behind SwitchClock, and what the timer tick and the end of the program run.
void ClockOn();
void ClockOff();
void ClockTick();
void ClockEndAction();

// The six digits of hh:mm:ss from the BIOS tick count (high word's low byte, low word):
// 65,536 ticks an hour, 1,092 a minute, 18.21 a second. Writes positions 0-1, 3-4 and 6-7
// of `time` and leaves the colons alone; no value is clamped.
void FormatTickTime(uint8_t high, uint16_t low, char* time);
