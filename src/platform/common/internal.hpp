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

// "^C" and a line end, once, for the break that ends the program: DOS shows its own when
// it still holds the break (it does so before it calls the break entry); otherwise the
// program writes the same through DOS's console output, where DOS would have shown it.
void ShowBreakOnce();
