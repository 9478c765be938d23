// Start-up: each run's state made afresh, then the dispatch on the first word of the
// command tail to the menu, the test's second stage, the boot's date check or Recover.
#include "base/program_state.hpp"
#include "checker/checker.hpp"
#include "driver/contact_lines.hpp"
#include "driver/main_menu.hpp"
#include "driver/operating_instructions.hpp"
#include "driver/startup.hpp"
#include "millennium/millennium.hpp"
#include "platform/platform.hpp"
#include "recover/recover.hpp"
#include "screen/clock.hpp"
#include "screen/cursor_at_end.hpp"
#include "screen/input_guard.hpp"
#include "screen/primitives.hpp"
#include "screen/splash.hpp"
#include "screen/terms_pager.hpp"
#include "screen/windows_guard.hpp"

namespace {

bool IsSeparator(char c) { return static_cast<uint8_t>(c) <= ' '; }

[[noreturn]] void InteractiveMode() {
  WindowsGuard();
  InputGuard();
  SwitchClock("ON");
  ProgramState.ComSpecPath = ReadEnvironment("ComSpec");
  SetCursorVisible(0);
  ShowCursorWhenProgramEnds();
  ShowOperatingInstructions();
  TermsOfUsePager();
  DrawSplash();
  MainMenu();
}

bool IsRecoverWord(const Text& word) {
  return word.Equals("RECOVER") || word.Equals("Recover") || word.Equals("recover");
}

}  // namespace

Text FirstWord(const Text& tail) {
  uint8_t start = 0;
  while (start < tail.Length() && IsSeparator(tail[start])) ++start;
  uint8_t end = start;
  while (end < tail.Length() && !IsSeparator(tail[end])) ++end;
  Text word;
  word.Append(tail.Chars() + start, static_cast<uint16_t>(end - start));
  return word;
}

Text FirstArgument() { return FirstWord(CommandTail()); }

void ProgramEntry() {
  ResetProgramState();
  ResetClockState();
  ResetCursorAtEnd();
  ResetTestRollback();
  InitConsole();
  OpenPrinter();
  SetContactLines();
  ProgramState.TermsAccepted = false;

  // Four tests, each reading the word afresh; a mode that returns falls through the
  // rest. A word that matches none ends here too: nothing shown, nothing changed.
  if (FirstArgument().Empty()) InteractiveMode();
  if (FirstArgument().Equals("Stage_2")) CompleteTest();
  if (FirstArgument().Equals("DateChk")) BootDateCheck();
  if (IsRecoverWord(FirstArgument())) RecoverBootFiles();
  EndProgram(0);
}
