#pragma once
// The screens of the millennium test before each restart.

// The disclaimer; returns at once, the caller reads C or E.
void ShowTestDisclaimer();
// The timed progress display (about 22.5 s) and the restart warning; returns after Enter.
void ShowTestProgress();
// After the first point passed: the PC restarts once more for the second; returns after
// Enter.
void ShowSecondRestartWarning();
