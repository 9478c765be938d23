#pragma once
// The way out of the interactive screens: the clock off, the screen cleared for DOS, the
// cursor back, exit code 0.
[[noreturn]] void OrderlyExit();
