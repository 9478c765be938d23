// Placeholders until the interactive screens land; replaced by their own files.
#include "driver/modes.hpp"
#include "driver/startup.hpp"

void WindowsGuard() {}
void ShowOperatingInstructions() {}
void TermsOfUsePager() {}
void DrawSplash() {}
void MainMenu() { OrderlyExit(); }
void IdentifyOperatingSystem() {}
void ReadAboutPager() {}
