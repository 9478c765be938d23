#pragma once
#include "platform/text.hpp"

// The first word of a command tail: leading blanks and control characters skipped, the
// word ends at the next blank or control character; letters as typed.
Text FirstWord(const Text& tail);
Text FirstArgument();

[[noreturn]] void OrderlyExit();
void FindBootRoot();
// Runs the command interpreter named by ComSpecPath with the tail ("/c ..."); nothing
// is looked at.
void RunCommand(const char* tail);
