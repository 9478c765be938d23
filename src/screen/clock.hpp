#pragma once
// The on-screen clock in row 1, columns 72-79, driven by the timer tick.
// "ON" hooks it, "OFF" unhooks it; any other word does nothing.
void SwitchClock(const char* word);
// Back to the state at program start (off); called by the start-up.
void ResetClockState();
