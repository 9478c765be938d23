#pragma once
// The date store's attributes around each change: plain while it is written, read-only,
// hidden and system between uses.
#include <stdint.h>

// Makes the store writable; the error, if any (a store that is not there gives one too).
[[nodiscard]] uint16_t TryExposeStore();
// The same, but a drive that refuses the change (write-protected, not ready) stops here with
// its own error, rather than later as an "access denied" on a store that stayed read-only.
// A store that is not there is left to the next step.
void ExposeStore();
void ProtectStore();
