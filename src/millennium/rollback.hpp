#pragma once
// Putting the PC back as it was when the millennium test is broken off before the restart
// (Ctrl-Break, an I/O failure, a full disk): the user's boot files with their attributes,
// no .Y2K copy and no replacement, the date store as it was. The clock is never touched
// before the restart, so it needs nothing.
#include "millennium/boot_file_guard.hpp"

// Notes the boot files and the date store as they stand in the current directory and puts
// them back however the program ends from here on. False, with nothing noted, when the
// store is too long to be kept.
[[nodiscard]] bool ArmTestRollback(WithMsdosSys msdos);
// Puts everything back now, without a word, and ends the watch: for the ways out the user
// chose or the program refused on. True when all is back; otherwise the program's end says
// that Recover must be run.
bool PutBackBeforeTest();
// Ends the watch: the clock is about to be set, and the second stage takes over.
void DisarmTestRollback();
