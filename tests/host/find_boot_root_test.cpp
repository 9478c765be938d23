// FindBootRoot: the drive of the command interpreter's path becomes the boot root.
#include <gtest/gtest.h>

#include "driver/program_state.hpp"
#include "driver/startup.hpp"
#include "platform/sim/machine.hpp"

namespace {

struct Case {
  const char* ComSpec;
  const char* Before;
  const char* Root;
};

// Where DOS does not say which drive it started from (before DOS 4).
TEST(FindBootRoot, TakesDrivesAToEAndLeavesTheRootAsItWasOtherwise) {
  sim::Machine m;
  m.SetDosVersion(3, 30);
  m.MakeCurrent();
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

struct BootDriveCase {
  uint8_t DosMajor;
  char BootDrive;
  const char* ComSpec;
  const char* Root;
};

TEST(FindBootRoot, TakesTheDriveDosStartedFromWhereDosSays) {
  const BootDriveCase cases[] = {
      {6, 'C', "Z:\\COMMAND.COM", "C:\\"},  // DOSBox-X keeps its interpreter on Z:
      {4, 'A', "C:\\COMMAND.COM", "A:\\"},
      {7, 'D', "", "D:\\"},
      {6, 0, "C:\\COMMAND.COM", "C:\\"},  // no answer: the interpreter's drive
      {3, 'D', "C:\\COMMAND.COM", "C:\\"},  // DOS 3 has no such call
  };
  for (const BootDriveCase& c : cases) {
    sim::Machine m;
    m.SetDosVersion(c.DosMajor, 0);
    m.SetBootDrive(c.BootDrive);
    m.MakeCurrent();
    ProgramState = ProgramStateRecord();
    ProgramState.ComSpecPath = Text(c.ComSpec);
    FindBootRoot();
    EXPECT_STREQ(ProgramState.BootRoot.Chars(), c.Root)
        << "DOS " << int(c.DosMajor) << ", boot drive " << (c.BootDrive ? c.BootDrive : '-')
        << ", ComSpec " << c.ComSpec;
  }
  ProgramState = ProgramStateRecord();
}

}  // namespace
