// FindBootRoot: the drive of the command interpreter's path becomes the boot root.
#include <gtest/gtest.h>

#include "driver/program_state.hpp"
#include "driver/startup.hpp"

namespace {

struct Case {
  const char* ComSpec;
  const char* Before;
  const char* Root;
};

TEST(FindBootRoot, TakesDrivesAToEAndLeavesTheRootAsItWasOtherwise) {
  const Case cases[] = {
      {"C:\\COMMAND.COM", "", "C:\\"},
      {"c:\\command.com", "", "C:\\"},
      {"A:\\COMMAND.COM", "", "A:\\"},
      {"e:\\dos\\command.com", "", "E:\\"},
      {"F:\\COMMAND.COM", "", ""},
      {"COMMAND.COM", "", ""},
      {"", "", ""},
      {"C:COMMAND.COM", "", ""},
      {"C", "", ""},
      {"1:\\COMMAND.COM", "", ""},
      {"F:\\COMMAND.COM", "C:\\", "C:\\"},  // set before in the same run: kept
  };
  for (const Case& c : cases) {
    ProgramState = ProgramStateRecord();
    ProgramState.ComSpecPath = Text(c.ComSpec);
    ProgramState.BootRoot = Text(c.Before);
    FindBootRoot();
    EXPECT_STREQ(ProgramState.BootRoot.Chars(), c.Root) << "ComSpec \"" << c.ComSpec << "\"";
  }
  ProgramState = ProgramStateRecord();
}

}  // namespace
