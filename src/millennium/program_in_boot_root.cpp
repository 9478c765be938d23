/*
 * Lets the test go on only when the running program is kProgramFileName in the boot root, then
 * makes that root the current directory; otherwise it shows the expected path.
 */
#include "millennium/millennium.hpp"

#include "base/boot_root.hpp"
#include "base/program_state.hpp"
#include "platform/platform.hpp"
#include "screen/boot_file_messages.hpp"

namespace {
bool SameName(const Text& a, const Text& b) {
  if (a.Length() != b.Length()) return false;
  for (uint8_t i = 0; i < a.Length(); ++i)
    if (ToUpperAscii(a[i]) != ToUpperAscii(b[i])) return false;
  return true;
}
}  // namespace

bool EnterBootRootOfProgram() {
  FindBootRoot();
  Text expected(ProgramState.BootRoot);
  // Only fills the message: an empty root is refused below whatever the path.
  if (expected.Empty()) expected.Assign("C:\\");
  expected.Append(kProgramFileName);
  if (ProgramState.BootRoot.Empty() || !SameName(ProgramPath(), expected)) {
    ShowNotInBootRoot(expected);
    return false;
  }
  EnterDirectory(ProgramState.BootRoot.Chars());
  return true;
}
