#include "screen/cursor_at_end.hpp"

#include "platform/platform.hpp"
#include "screen/primitives.hpp"

namespace {

struct CursorAtEndState {
  bool Installed;
  ExitAction Before;  // the action in place before ours, run after it
};
CursorAtEndState g_cursor_at_end;

void ShowCursorAtEnd() {
  g_cursor_at_end.Installed = false;
  SetCursorVisible(1);
  SetExitAction(g_cursor_at_end.Before);
}

}  // namespace

void ShowCursorWhenProgramEnds() {
  if (g_cursor_at_end.Installed) return;  // in the chain once: twice would loop
  g_cursor_at_end.Installed = true;
  g_cursor_at_end.Before = CurrentExitAction();
  SetExitAction(ShowCursorAtEnd);
}

void ResetCursorAtEnd() { g_cursor_at_end = CursorAtEndState(); }
