#include "base/boot_root.hpp"

#include "base/program_state.hpp"
#include "platform/platform.hpp"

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
