/*
 * Waits for one key press and leaves its code in LastKey.
 */
#include "millennium/any_key.hpp"

#include "driver/program_state.hpp"
#include "platform/platform.hpp"

void WaitForAnyKey() {
  ProgramState.LastKey = WaitKey();
  // An extended key gives 0 first, then its scan code.
  if (ProgramState.LastKey == 0) ProgramState.LastKey = WaitKey();
}
