#pragma once
#include "platform/text.hpp"

// The first word of a command tail: leading blanks and control characters skipped, the
// word ends at the next blank or control character; letters as typed.
Text FirstWord(const Text& tail);
Text FirstArgument();
