// Placeholders until the millennium test, the installation and recovery land.
#include "driver/modes.hpp"
#include "driver/startup.hpp"

void RunMillenniumTest() { OrderlyExit(); }
void CompleteTest() { OrderlyExit(); }
void InstallChecker() {}
void InstallAfterFailedTest() {}
void RecoverBootFiles() {}
