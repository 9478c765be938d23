#pragma once
// What the second stage says when it finds no test to finish, or one it cannot judge.

// At the DOS prompt: the screen cleared, one line, exit code 0. Nothing was changed; when
// `left` (a file of the test's that stands) is given, the line names it and Recover.
[[noreturn]] void EndWithNoTestInProgress(const char* left);
// The boot files are back (or `left` names what is not); the clock was never moved.
// Waits for a key.
void ShowTestBrokenOff(const char* left);
// The same; the store could not be read, so the clock was left.
void ShowStoreUnreadable(const char* left);
// The same; the store held no record of the test's, so the clock was left.
void ShowNoTestRecord(const char* left);
// The same; the test may have been cut off between its clock calls, so no verdict: the
// clock was set back from the record.
void ShowClockSetBackWithoutVerdict(const char* left);
// The same; the year 2000 came, but the test was broken off before its second restart: the
// clock was set back from the record.
void ShowSecondPointNotMade(const char* left);
// Ctrl-Break at the second restart's warning, once the files are back: the first point's
// result and the second's absence on a line at the DOS prompt; `left` as above.
void SaySecondPointNotMade(const char* left);
