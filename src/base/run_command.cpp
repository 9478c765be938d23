/*
 * Hands the tail to the interpreter; ComSpecPath must be set beforehand.
 */
#include "base/run_command.hpp"

#include "base/program_state.hpp"
#include "platform/platform.hpp"

void RunCommand(const char* tail) { ExecuteProgram(ProgramState.ComSpecPath, tail); }
