#pragma once
// The menu's installation of the date checker (InstallChecker, in checker/checker.hpp) and
// its screens.
void ShowInstallingNotice();
// Returns on N; on Y hides the program's file and restarts the machine.
void ShowInstallComplete();
