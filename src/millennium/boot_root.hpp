#pragma once
// The boot drive's root, where the test and the date checker leave and find their files.

// Finds the boot root and, when the running program is KARDOLEN.EXE in it, makes it the
// current directory. Otherwise says where the program must be started from and returns
// false, nothing changed: the replacement AUTOEXEC.BAT and the checker's line run the
// program by its bare name from that root.
[[nodiscard]] bool EnterBootRootOfProgram();
