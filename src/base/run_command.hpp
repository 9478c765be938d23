#pragma once
// Runs the command interpreter named by ProgramState.ComSpecPath with the tail ("/c ...");
// nothing is looked at.
void RunCommand(const char* tail);
