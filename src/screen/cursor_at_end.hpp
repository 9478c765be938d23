#pragma once
// A mode that hides the cursor shows it again however the program ends (Ctrl-Break, the
// I/O failure path), so the DOS prompt that follows has its cursor.
void ShowCursorWhenProgramEnds();
// Back to the state at program start; called by the start-up.
void ResetCursorAtEnd();
