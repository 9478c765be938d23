// Placeholder until the boot-time date check lands.
#include "driver/modes.hpp"

void BootDateCheck() {}

#include "checker/date_store.hpp"

void EnsureDateStore() {}
void LoadDateStamp() {}
void SaveDateStamp() {}
