/*
 * Switches the clock off before blanking the screen, then restores the cursor and ends the
 * program.
 */
#include "screen/orderly_exit.hpp"

#include "platform/platform.hpp"
#include "screen/clock.hpp"
#include "screen/primitives.hpp"

void OrderlyExit() {
  SwitchClock("OFF");
  ClearScreenForDos();
  SetCursorVisible(1);
  EndProgram(0);
}
