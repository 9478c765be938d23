#pragma once
// The messages that stop the test or the installation before a user's file is put at risk.
// Each draws its window and waits for a key; the caller decides where to go next.
#include "base/boot_files.hpp"
#include "platform/text.hpp"

// `copy` is the name of the .Y2K copy found, for example "AUTOEXEC.Y2K".
void ShowLeftoverCopy(const char* copy);
// Why a boot file did not become its .Y2K copy: the rename left it as it was, or left
// neither name and the file was written back; DOS could not give the memory to keep its
// bytes, so it was never renamed.
enum class NotSavedReason : uint8_t { NotRenamed, WrittenBack, NoMemory };
// Whether the test put every file back after it stopped.
enum class PutBackOutcome : uint8_t { AllBack, NotAllBack };
// `file` is the boot file that did not become its .Y2K copy.
void ShowBootFileNotSaved(const BootFile& file, NotSavedReason reason, PutBackOutcome outcome);
// `expected` is where the program must run from, for example "C:\\KARDOLEN.EXE".
void ShowNotInBootRoot(const Text& expected);
// The date store is longer than the test can keep to put back.
void ShowStoreNotKept();
