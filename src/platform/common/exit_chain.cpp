#include "platform/common/internal.hpp"

namespace {
ExitAction g_exit_action = nullptr;
constexpr uint8_t kBreakExitCode = 255;
}  // namespace

ExitAction CurrentExitAction() { return g_exit_action; }
void SetExitAction(ExitAction action) { g_exit_action = action; }

void RunExitActions() {
  // Each action is taken out of the chain before it runs; an action that saved an
  // earlier one puts it back, and the loop runs that one next.
  while (g_exit_action != nullptr) {
    ExitAction action = g_exit_action;
    g_exit_action = nullptr;
    action();
  }
}

void EndProgram(uint8_t code) {
  RunExitActions();
  TerminateProcess(code);
}

void BreakProgram() {
  // One "^C", and the DOS prompt after it on a line of its own.
  ShowBreakOnce();
  RunExitActions();
  TerminateProcess(kBreakExitCode);
}

void FailIo(const char* operation, uint16_t error) {
  Text report("I/O error ");
  AppendDecimal(report, error);
  report.Append(" in ");
  report.Append(operation);
  WriteLineEnd();
  WriteString(report);
  WriteLineEnd();
  RunExitActions();
  TerminateProcess(static_cast<uint8_t>(error));
}
