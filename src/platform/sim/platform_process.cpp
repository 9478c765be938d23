// The program's end and restart, its command tail, environment, DOS version, the run of the
// command interpreter, and the printer on the simulated PC.
#include "platform/common/internal.hpp"
#include "platform/platform.hpp"
#include "platform/sim/interpreter.hpp"
#include "platform/sim/machine.hpp"

using sim::Machine;

namespace {
// DOS shows a Ctrl-Break it still holds when the program lets it act: "^C", a line end.
bool LetDosShowItsBreak() {
  if (!Machine::Current().Keys().TakeHeldBreak()) return false;
  WriteString("^C");
  WriteLineEnd();
  return true;
}
}  // namespace

void ShowBreakOnce() {
  (void)LetDosShowItsBreak();
  ClearForTheEnd();
  WriteString("^C");
  WriteLineEnd();
}

void TerminateProcess(uint8_t code) {
  Machine& m = Machine::Current();
  // The second half of an extended key is the program's: left behind, DOS would hand it
  // to the command line as a character.
  m.Keys().DropPendingScan();
  if (LetDosShowItsBreak()) code = 255;
  throw sim::ProgramTerminated{code};
}

void RestartMachine() { Machine::Current().Restart(); }

Text CommandTail() {
  Text tail;
  for (char c : Machine::Current().PspTail()) tail.Append(c);
  return tail;
}

DosVersion QueryDosVersion() { return Machine::Current().Version(); }

char BootDriveLetter() {
  Machine& m = Machine::Current();
  return m.Version().Major >= 4 ? m.BootDrive() : 0;
}

uint8_t EnvironmentByte(uint16_t offset) {
  return Machine::Current().Environment().Byte(offset);
}

void ExecuteProgram(const Text& path, const char* tail) {
  Machine& m = Machine::Current();
  std::string program(path.Chars(), path.Length());
  sim::CommandRun run;
  run.Path = program;
  run.Tail = tail;
  m.AdvanceTime(sim::kExecuteMs);
  if (sim::NamesInterpreter(m, program)) {
    run.Ran = true;
    try {
      sim::RunInterpreter(m, run);
    } catch (...) {
      m.RecordCommand(run);  // a power cut in the command still shows what was asked
      throw;
    }
  }
  m.RecordCommand(run);
}

void OpenPrinter() { Machine::Current().Lpt1().Open(); }

uint16_t TryWritePrinter(const void* data, uint16_t count) {
  return Machine::Current().Lpt1().Write(data, count);
}
