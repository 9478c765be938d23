/*
 * One static link carries the exit action, which shows the cursor only when LeaveAtEnd returns
 * true for it.
 */
#include "screen/cursor_at_end.hpp"

#include "platform/platform.hpp"
#include "screen/primitives.hpp"

namespace {

ExitLink g_cursor_at_end;

void ShowCursorAtEnd() {
  if (LeaveAtEnd(g_cursor_at_end)) SetCursorVisible(1);
}

}  // namespace

void ShowCursorWhenProgramEnds() { Link(g_cursor_at_end, ShowCursorAtEnd); }

void ResetCursorAtEnd() { g_cursor_at_end.State = ExitLinkState::Out; }
