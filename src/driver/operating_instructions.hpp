#pragma once
// The operating instructions shown first in the interactive mode; Esc ends the program.
void ShowOperatingInstructions();
