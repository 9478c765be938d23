#pragma once
// Fills the nine contact lines of ProgramState.
void SetContactLines();
