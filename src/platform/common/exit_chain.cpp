#include "platform/common/internal.hpp"

namespace {
ExitAction g_exit_action = nullptr;
constexpr uint8_t kBreakExitCode = 255;
constexpr uint8_t kDosAttribute = 0x07;  // light grey on black, as DOS's prompt stands
}  // namespace

void ClearForTheEnd() {
  SetCurrentAttribute(kDosAttribute);
  SetTextWindow(1, 1, 80, 25);
  ClearTextWindow();
}

ExitAction CurrentExitAction() { return g_exit_action; }
void SetExitAction(ExitAction action) { g_exit_action = action; }

void Link(ExitLink& link, ExitAction action) {
  if (link.State == ExitLinkState::Out) {
    link.Action = action;
    link.Before = g_exit_action;
    g_exit_action = action;
  }
  link.State = ExitLinkState::In;
}

void Unlink(ExitLink& link) {
  if (link.State != ExitLinkState::In) return;
  link.State = ExitLinkState::Left;
  if (g_exit_action != link.Action) return;
  g_exit_action = link.Before;
  link.State = ExitLinkState::Out;
}

bool LeaveAtEnd(ExitLink& link) {
  g_exit_action = link.Before;
  const bool wanted = link.State == ExitLinkState::In;
  link.State = ExitLinkState::Out;
  return wanted;
}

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
  // One "^C" at the top of the cleared screen, and the DOS prompt after it on a line of
  // its own.
  ShowBreakOnce();
  RunExitActions();
  TerminateProcess(kBreakExitCode);
}

namespace {
// What the user can do something about; other numbers stand alone.
const char* CauseOf(uint16_t error) {
  switch (error) {
    case kErrorFileNotFound:
    case kErrorPathNotFound:
      return "not found";
    case kErrorAccessDenied:
      return "access denied";
    case kErrorDiskWriteProtected:
    case kErrorWriteProtected:
      return "the disk is write-protected";
    case kErrorDriveNotReady:
      return "the drive is not ready";
    case kErrorShortRead:
      return "the file ends within a record";
    case kErrorShortWrite:
      return "the disk is full";
  }
  return nullptr;
}
}  // namespace

void FailIo(const char* doing, const char* name, uint16_t error) {
  Text report("I/O error ");
  AppendDecimal(report, error);
  report.Append(' ');
  report.Append(doing);
  report.Append(' ');
  report.Append(name);
  if (const char* cause = CauseOf(error)) {
    report.Append(": ");
    report.Append(cause);
  }
  ClearForTheEnd();
  WriteString(report);
  WriteLineEnd();
  RunExitActions();
  TerminateProcess(static_cast<uint8_t>(error));
}
