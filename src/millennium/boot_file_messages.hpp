#pragma once
// The messages that stop the test or the installation before a user's file is put at risk.
// Each draws its window and waits for a key; the caller decides where to go next.
#include "millennium/boot_files.hpp"
#include "platform/text.hpp"

// `copy` is the name of the .Y2K copy found, for example "AUTOEXEC.Y2K".
void ShowLeftoverCopy(const char* copy);
// `file` is the boot file that did not become its .Y2K copy.
void ShowBootFileNotSaved(const BootFile& file);
// `expected` is where the program must run from, for example "C:\\KARDOLEN.EXE".
void ShowNotInBootRoot(const Text& expected);
// The date store is longer than the test can keep to put back.
void ShowStoreNotKept();
