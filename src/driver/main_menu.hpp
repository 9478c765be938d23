#pragma once
#include <stdint.h>

// The menu's three windows, the key hint and the five labels, item 1 highlighted.
void DrawMenuScreen();
// The left panel's heading and body for item 1-5.
void DrawItemDescription(uint8_t item);
// The maker's web address, shown under item 1's description.
constexpr char kWebAddress[] = "kardolen.example.com";

// The main menu; every way out of it ends the program.
[[noreturn]] void MainMenu();
