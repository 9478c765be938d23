#pragma once
// What the driver may call of the printed output.

// Prints the manual, with the printer error dialog when the printer refuses a character.
void PrintManual();
