#include "driver/program_state.hpp"

ProgramStateRecord ProgramState;
