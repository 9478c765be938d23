#pragma once
// What the driver may call of Recover.

// Recover mode ("Kardolen Recover"): the boot files back from the .Y2K copies of a test
// broken off before its second stage, and the clock set back.
void RecoverBootFiles();
