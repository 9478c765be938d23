#pragma once
// The entry of each mode and of each menu action, for the dispatch and the menu.

// Interactive mode pieces.
void WindowsGuard();
void ShowOperatingInstructions();
void TermsOfUsePager();
void DrawSplash();
[[noreturn]] void MainMenu();
void IdentifyOperatingSystem();
void ReadAboutPager();

// Menu actions and modes of other subsystems.
[[noreturn]] void RunMillenniumTest();
[[noreturn]] void CompleteTest();
void InstallChecker();
void InstallAfterFailedTest();
void PrintManual();
void BootDateCheck();
void RecoverBootFiles();
