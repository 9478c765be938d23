#pragma once
// The verdict screens when the clock reached the year 2000; returns after Enter.
void ShowTestPassed();
