#pragma once
// What the second stage says when it finds no test to finish, or one it cannot judge.

// At the DOS prompt: the screen cleared, one line, exit code 0. Nothing was changed.
[[noreturn]] void EndWithNoTestInProgress();
// The boot files are back; the clock was never moved. Waits for a key.
void ShowTestBrokenOff();
// The boot files are back; the store could not be read, so the clock was left. Waits for
// a key.
void ShowStoreUnreadable();
