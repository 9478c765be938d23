// Start-up, the dispatch on the first command-line word, and the orderly exit.
#include "driver/startup.hpp"

#include "driver/contact_lines.hpp"
#include "driver/modes.hpp"
#include "driver/program_state.hpp"
#include "millennium/test_rollback.hpp"
#include "platform/platform.hpp"
#include "screen/clock.hpp"
#include "screen/cursor_at_end.hpp"
#include "screen/primitives.hpp"

namespace {

bool IsSeparator(char c) { return static_cast<uint8_t>(c) <= ' '; }

[[noreturn]] void InteractiveMode() {
  WindowsGuard();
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

void OrderlyExit() {
  SwitchClock("OFF");
  ClearScreenForDos();
  SetCursorVisible(1);
  EndProgram(0);
}

void FindBootRoot() {
  // The drive DOS started from, where DOS says (DOS 4 and later); the interpreter may well
  // lie on another one (DOSBox-X keeps it on Z:).
  const char boot = BootDriveLetter();
  if (boot != 0) {
    Text root;
    root.Append(boot);
    root.Append(":\\");
    ProgramState.BootRoot = root;
    return;
  }
  const Text& path = ProgramState.ComSpecPath;
  char drive = ToUpperAscii(path[0]);
  if (drive >= 'A' && drive <= 'E' && path[1] == ':' && path[2] == '\\') {
    Text root;
    root.Append(drive);
    root.Append(":\\");
    ProgramState.BootRoot = root;
  }
}

void RunCommand(const char* tail) { ExecuteProgram(ProgramState.ComSpecPath, tail); }
