#pragma once
#include <stdint.h>

// Waits for one key, whatever it is, into LastKey. An extended key is taken whole (its zero
// and its scan code), so its second half is not left for the next screen to act on.
void WaitForAnyKey();
