#pragma once
// The command interpreter's share of the simulated PC: "/c" and one command (ren, del,
// copy, with "> nul" or "> file"), DOS's messages, and the writes they make.
#include <string>

#include "platform/sim/machine.hpp"

namespace sim {

// Whether `path` names the machine's command interpreter (case does not matter) and its
// file is on the drive.
[[nodiscard]] bool NamesInterpreter(Machine& machine, const std::string& path);
// Carries out `run.Tail`, filling run.Messages.
void RunInterpreter(Machine& machine, CommandRun& run);

}  // namespace sim
