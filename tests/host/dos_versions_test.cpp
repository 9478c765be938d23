// The program under each DOS version an emulated or real PC of the time reports: the
// version screen of the test shows it, and DOS 7's MSDOS.SYS is renamed, replaced and put
// back only under DOS 7. Under the others an MSDOS.SYS on the drive is DOS's own system
// file (or nobody's) and no command ever names it.
#include <gtest/gtest.h>

#include <string>

#include "platform/sim/machine.hpp"
#include "sim_fixture.hpp"

namespace {

struct Case {
  uint8_t Major, Minor;
  const char* Shown;  // on the identification screen, row 12 from column 35
  bool HandlesMsdosSys;
};
const Case kVersions[] = {
    {3, 30, "DOS Version : 3.30", false},
    {5, 0, "DOS Version : 5.0", false},
    {6, 22, "DOS Version : 6.22", false},
    {7, 10, "Windows 95", true},
};

std::string Describe(const Case& c) {
  return "DOS " + std::to_string(c.Major) + "." + std::to_string(c.Minor);
}

void PutUsersFiles(sim::Machine& m) {
  m.Clock().Set(1999, 3, 15, 14, 30, 5);
  m.Disk().Put("AUTOEXEC.BAT", kUserAutoexec);
  m.Disk().Put("CONFIG.SYS", kUserConfig);
  m.Disk().Put("MSDOS.SYS", kUserMsdos, 7);
}

// The user's files under the case's DOS, and the keys of start-up, the menu's item 2 and
// C at the disclaimer: the test asks about the version.
void SetUpToTheVersionScreen(sim::Machine& m, const Case& c) {
  m.SetDosVersion(c.Major, c.Minor);
  PutUsersFiles(m);
  GoToMenu(m.Keys());
  m.Keys().Down().Enter().Type("c");
}

bool AnyCommandNamesMsdos(const sim::Machine& m) {
  for (const sim::CommandRun& run : m.Commands()) {
    std::string tail = run.Tail;
    for (char& ch : tail) ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
    if (tail.find("MSDOS") != std::string::npos) return true;
  }
  return false;
}

TEST(DosVersions, TheTestShowsTheReportedVersionBeforeItGoesOn) {
  for (const Case& c : kVersions) {
    SCOPED_TRACE(Describe(c));
    sim::Machine m;
    SetUpToTheVersionScreen(m, c);
    EXPECT_THROW(m.Run(""), sim::KeysExhausted);
    const std::string shown(c.Shown);
    EXPECT_EQ(m.Screen().Row(12).substr(34, shown.size() + 1), shown + " ") << m.Screen().Dump();
    // Asked before MSDOS.SYS is touched, under every version.
    EXPECT_EQ(m.Disk().TryContents("MSDOS.SYS"), kUserMsdos);
    EXPECT_FALSE(m.Disk().Has("MSDOS.Y2K"));
  }
}

TEST(DosVersions, TheWholeTestHandlesMsdosSysOnlyUnderDos7) {
  for (const Case& c : kVersions) {
    SCOPED_TRACE(Describe(c));
    sim::Machine m;
    SetUpToTheVersionScreen(m, c);
    m.Keys().Type("y");
    // Half-way, at the restart warning: the replacements stand in place of the user's files.
    EXPECT_THROW(m.Run(""), sim::KeysExhausted);
    EXPECT_EQ(m.Disk().Has("MSDOS.Y2K"), c.HandlesMsdosSys) << m.Disk().Listing();
    if (!c.HandlesMsdosSys) EXPECT_EQ(m.Disk().TryContents("MSDOS.SYS"), kUserMsdos);
    EXPECT_EQ(AnyCommandNamesMsdos(m), c.HandlesMsdosSys);
  }
}

TEST(DosVersions, TheTestEndsWithEveryBootFileBackUnderEachVersion) {
  for (const Case& c : kVersions) {
    SCOPED_TRACE(Describe(c));
    sim::Machine m;
    SetUpToTheVersionScreen(m, c);
    // The two warnings, the verdict's two keys.
    m.Keys().Type("y").Enter().Enter().Type(" ").Enter();
    sim::BootLog log = m.RunAndFollow("");
    SCOPED_TRACE(log.Describe() + m.Disk().Listing() + m.Screen().Dump());
    ASSERT_EQ(log.Runs.size(), 3u);
    for (size_t i = 1; i <= 2; ++i) {
      EXPECT_EQ(log.Runs[i].Tail, " Stage_2");
      EXPECT_EQ(log.Runs[i].Ended, sim::RunEnd::Restarted);
    }
    EXPECT_TRUE(UserBootFilesBack(m, true));
    EXPECT_TRUE(NoBootFileCopies(m));
    EXPECT_EQ(AnyCommandNamesMsdos(m), c.HandlesMsdosSys);
  }
}

TEST(DosVersions, RecoverPutsMsdosSysBackOnlyUnderDos7) {
  const std::string kTestMsdos = TestMsdosSysFile();
  for (const Case& c : kVersions) {
    SCOPED_TRACE(Describe(c));
    sim::Machine m;
    m.SetDosVersion(c.Major, c.Minor);
    // A test interrupted before its restart, with an MSDOS.Y2K beside an MSDOS.SYS.
    m.Disk().Put("AUTOEXEC.BAT", kTestAutoexecFile);
    m.Disk().Put("CONFIG.SYS", kTestConfigFile);
    m.Disk().Put("AUTOEXEC.Y2K", kUserAutoexec);
    m.Disk().Put("CONFIG.Y2K", kUserConfig);
    m.Disk().Put("MSDOS.Y2K", kUserMsdos);
    m.Disk().Put("MSDOS.SYS", kTestMsdos, 7);
    sim::RunResult run = m.Run(" Recover");
    EXPECT_EQ(run.Ended, sim::RunEnd::Exited) << run.Describe() << m.Screen().Dump();
    EXPECT_TRUE(UserBootFilesBack(m));
    EXPECT_EQ(m.Disk().TryContents("MSDOS.SYS"), c.HandlesMsdosSys ? kUserMsdos : kTestMsdos);
    EXPECT_EQ(m.Disk().Has("MSDOS.Y2K"), !c.HandlesMsdosSys);
    EXPECT_TRUE(m.Commands().empty()) << "Recover renames the files itself";
  }
}

}  // namespace
