#include "screen/any_key.hpp"

#include "base/program_state.hpp"
#include "platform/platform.hpp"

void WaitForAnyKey() {
  ProgramState.LastKey = WaitKey();
  if (ProgramState.LastKey == 0) ProgramState.LastKey = WaitKey();
}
