#pragma once
// What the platforms share behind platform.hpp; not for the core.
#include "platform/platform.hpp"

// Stores `count` copies of one cell from segment:offset on, in one run (a string store on
// DOS): the console's clears, which cell by cell were most of what the boot-time check cost.
void FillVideoWords(uint16_t segment, uint16_t offset, uint16_t word, uint16_t count);

// Blanks whole screen rows first to last (from 1) in one attribute through the video BIOS
// (int 10h 06h) and says so; false where that cannot be used (not an 80-column screen on
// page 0, or no BIOS to ask), and then nothing has changed. Emulators run the BIOS
// natively, where storing every cell through the emulated adapter costs more than the
// rest of a short run together.
bool BlankRowsThroughBios(uint8_t first, uint8_t last, uint8_t attribute);

// The name a handle was opened or created by, for the I/O failure path's line: the
// platforms' TryOpenFile and TryCreateFile note it, the stopping forms read it.
void NoteFileName(FileHandle file, const char* name);
const char* FileNameOf(FileHandle file);

// Runs every end-of-program action in the chain, each once.
void RunExitActions();
// Puts the shared console and exit chain back to their state at program start (the
// simulated PC runs the program many times in one process; on DOS .bss starts zeroed).
void ResetSharedPlatformState();

// The program's windows go before the lines a break or an I/O failure ends with: the whole
// screen blank in 7 on 0, the cursor at its top left.
void ClearForTheEnd();

// "^C" and a line end at the start of the first line, for the break that ends the program:
// DOS shows its own where the cursor stood when it still holds the break (it does so
// before it calls the break entry); the screen is then cleared, and the program writes
// the same through DOS's console output at the top.
void ShowBreakOnce();
