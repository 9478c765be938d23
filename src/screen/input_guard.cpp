#include "screen/input_guard.hpp"

#include "platform/platform.hpp"

void InputGuard() {
  if (StandardInputIsConsole()) return;
  // Nothing is drawn yet and nothing changed: the line goes where DOS left the cursor, and
  // the prompt follows on a line of its own.
  WriteString("Cannot Run This Program With Redirected Input.");
  WriteLineEnd();
  EndProgram(0);
}
