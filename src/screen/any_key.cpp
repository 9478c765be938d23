/*
 * After an extended key, LastKey ends up holding the scan code, not the zero.
 */
#include "screen/any_key.hpp"

#include "base/program_state.hpp"
#include "platform/platform.hpp"
#include "screen/key_codes.hpp"

void WaitForAnyKey() {
  ProgramState.LastKey = WaitKey();
  if (ProgramState.LastKey == kKeyCodeExtended) ProgramState.LastKey = WaitKey();
}
