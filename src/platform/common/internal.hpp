#pragma once
// What the platforms share behind platform.hpp; not for the core.
#include "platform/platform.hpp"

// Runs every end-of-program action in the chain, each once.
void RunExitActions();
// Puts the shared console and exit chain back to their state at program start (the
// simulated PC runs the program many times in one process; on DOS .bss starts zeroed).
void ResetSharedPlatformState();
