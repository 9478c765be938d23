/*
 * Drives the operating system identification on the simulated PC: the tests script the DOS version
 * and the keys, then check the screen, the recorded version, the commands passed to the shell and
 * the files left on disk. The fixture starts from a half-prepared disk, so that leaving the
 * program has something to undo. DOS version and keys must be set before Identify is called, since
 * it plays the whole dialogue in one go. It comes back either as Returned, after Y or C, or as
 * Exited, after E.
 */
#include "millennium/os_identification.hpp"

#include <gtest/gtest.h>

#include <string>

#include "base/program_state.hpp"
#include "screen/clock.hpp"
#include "sim_fixture.hpp"

namespace {

class IdentifyOsTest : public SimTest {
 protected:
  // The two boot files as the test preparation leaves them when it asks: replaced, and the
  // user's own kept as .Y2K copies.
  void SetUp() override {
    File("AUTOEXEC.BAT", kTestAutoexecFile);
    File("CONFIG.SYS", kTestConfigFile);
    File("AUTOEXEC.Y2K", kUserAutoexec);
    File("CONFIG.Y2K", kUserConfig);
    // A desktop of shade characters makes two things visible: a window shadow, which changes the
    // attribute and keeps the character, and an exit that clears all 25 rows.
    machine.Screen().Fill({0xB1, 0x10});
  }

  // IdentifyOperatingSystem as the test preparation calls it: clock on, boot root known.
  sim::RunResult Identify(const char* boot_root = "C:\\") {
    // ProgramState is global, and some tests call this several times, so each call starts from a
    // fresh record. When the program exits inside the identification, the switch to OFF is not
    // reached; the exit tests therefore look at TimerLeftHooked.
    return machine.Call([&] {
      ProgramState = ProgramStateRecord();
      ResetClockState();
      ProgramState.ComSpecPath = "C:\\COMMAND.COM";
      ProgramState.BootRoot = boot_root;
      SwitchClock("ON");
      IdentifyOperatingSystem();
      SwitchClock("OFF");
    });
  }
  // Columns and rows count from 1 as on the screen, the string from 0: column 35 is index 34.
  std::string Text(int x, int y, size_t n) { return Row(y).substr(x - 1, n); }
  bool ShowsUnidentifiedPrompt() {
    return Text(20, 10, 40) == "I cannot identify your operating system!";
  }
};

TEST_F(IdentifyOsTest, ShowsTheDosVersionForOneToSixAndWindows95ForSeven) {
  struct Case {
    uint8_t Major, Minor;
    const char* Shown;
  };
  // The minor number is printed without padding, 5.0 but 3.30, and under major 7 it makes no
  // difference to the text.
  const Case cases[] = {{6, 22, "DOS Version : 6.22"}, {5, 0, "DOS Version : 5.0"},
                        {3, 30, "DOS Version : 3.30"}, {1, 0, "DOS Version : 1.0"},
                        {7, 10, "Windows 95"},         {7, 0, "Windows 95"},
                        {7, 99, "Windows 95"}};
  for (const Case& c : cases) {
    Dos(c.Major, c.Minor);
    Keys().Clear();
    Keys().Type("y");
    sim::RunResult run = Identify();
    ASSERT_EQ(run.Ended, sim::RunEnd::Returned) << run.Describe() << Screen();
    const std::string shown(c.Shown);
    // One blank more than the text is compared, so "DOS Version : 5.00" would not pass for 5.0.
    EXPECT_EQ(Text(35, 12, shown.size() + 1), shown + " ") << Screen();
    EXPECT_EQ(AttributeAt(35, 12), 0x20);
    EXPECT_EQ(Text(19, 10, 42), "I Believe You Are Running Operating System") << Screen();
    EXPECT_EQ(Text(16, 14, 48), "Press <Y> to confirm this or <N> to quit program") << Screen();
    EXPECT_EQ(AttributeAt(19, 10), 0x20);
    EXPECT_EQ(ProgramState.DosMajor, c.Major);
    EXPECT_EQ(ProgramState.DosMinor, c.Minor);
    EXPECT_TRUE(machine.Commands().empty());
  }
}

TEST_F(IdentifyOsTest, DrawsItsWindowFromColumn13Row9ToColumn67Row16) {
  Keys().Type("Y");
  ASSERT_EQ(Identify().Ended, sim::RunEnd::Returned) << Screen();
  // Index 12 is column 13: the top left corner of a double frame in code page 437. 0xBC below is
  // the bottom right one, at column 67.
  EXPECT_EQ(uint8_t(Row(9)[12]), 0xC9);
  EXPECT_EQ(uint8_t(Row(16)[66]), 0xBC);
  EXPECT_EQ(AttributeAt(14, 11), 0xA0);
  // The shadow lies one column right of the frame (67 + 1) and one row below it (16 + 1).
  EXPECT_EQ(AttributeAt(68, 10), 0x08) << "the shadow";
  EXPECT_EQ(AttributeAt(14, 17), 0x08) << "the shadow";
  EXPECT_EQ(uint8_t(Row(17)[13]), 0xB1) << "the shadow keeps the desktop";
}

TEST_F(IdentifyOsTest, IgnoresEveryKeyButYAndN) {
  // C and E are among the ignored keys, as they have a meaning at the next prompt alone. No key
  // remaining shows that the first prompt read them all before Y ended it.
  Keys().Type("x").Enter().Escape().Down().Type("c").Type("e").Type("y");
  sim::RunResult run = Identify();
  EXPECT_EQ(run.Ended, sim::RunEnd::Returned) << run.Describe() << Screen();
  EXPECT_FALSE(ShowsUnidentifiedPrompt()) << Screen();
  EXPECT_EQ(Keys().Remaining(), 0u);
}

TEST_F(IdentifyOsTest, GoesStraightToTheUnidentifiedPromptForAnUnknownVersion) {
  // 0 and 8 lie just outside the known range of 1 to 7; 255 is the largest value a byte holds.
  const uint8_t majors[] = {0, 8, 10, 255};
  for (uint8_t major : majors) {
    Dos(major, 0);
    Keys().Clear();
    // One key is enough to prove the path: the confirmation ignores C, so had it been shown first,
    // the script would have run out.
    Keys().Type("c");
    sim::RunResult run = Identify();
    EXPECT_EQ(run.Ended, sim::RunEnd::Returned) << "DOS " << int(major) << Screen();
    EXPECT_TRUE(ShowsUnidentifiedPrompt()) << "DOS " << int(major) << Screen();
    EXPECT_EQ(Row(12).find("DOS Version"), std::string::npos) << Screen();
    EXPECT_EQ(Row(10).find("I Believe"), std::string::npos) << Screen();
    EXPECT_EQ(ProgramState.DosMajor, major);
  }
}

TEST_F(IdentifyOsTest, NoAtTheConfirmationStillOffersToContinue) {
  Keys().Type("n").Type("x").Type("c");
  sim::RunResult run = Identify();
  EXPECT_EQ(run.Ended, sim::RunEnd::Returned) << run.Describe() << Screen();
  EXPECT_TRUE(ShowsUnidentifiedPrompt()) << Screen();
  EXPECT_EQ(Text(14, 12, 53), "As long as you are using DOS or Windows 95, Press <C>") << Screen();
  EXPECT_EQ(Text(21, 14, 39), "to continue otherwise press <E> to exit") << Screen();
  // This window runs from column 10, row 5 to column 70, row 20, and so covers the whole of the
  // confirmation window.
  EXPECT_EQ(uint8_t(Row(5)[9]), 0xC9);
  EXPECT_EQ(uint8_t(Row(20)[69]), 0xBC);
  EXPECT_TRUE(machine.Commands().empty());
  EXPECT_EQ(Contents("AUTOEXEC.BAT"), kTestAutoexecFile);
}

TEST_F(IdentifyOsTest, ExitPutsTheUsersBootFilesBackAndEndsInOrder) {
  Keys().Type("N").Type("e");
  sim::RunResult run = Identify();
  ASSERT_EQ(run.Ended, sim::RunEnd::Exited) << run.Describe() << Screen();
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_FALSE(run.TimerLeftHooked);
  ASSERT_EQ(machine.Commands().size(), 4u);
  // The order matters: DOS does not rename a file to a name that exists, so the test's files have
  // to be deleted before the copies get their names back.
  const char* expected[] = {"/c del AUTOEXEC.BAT > NUL", "/c del CONFIG.SYS > NUL",
                            "/c ren autoexec.Y2K autoexec.bat > NUL",
                            "/c ren config.Y2K config.sys > nul"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(machine.Commands()[i].Tail, expected[i]);
    EXPECT_TRUE(machine.Commands()[i].Ran);
  }
  EXPECT_TRUE(UserBootFilesBack());
  EXPECT_FALSE(Has("AUTOEXEC.Y2K"));
  EXPECT_FALSE(Has("CONFIG.Y2K"));
  // The orderly exit: 7 on 0, the screen cleared, the cursor shown.
  for (int y = 1; y <= 25; ++y) EXPECT_EQ(Row(y), std::string(80, ' ')) << "row " << y;
  EXPECT_EQ(AttributeAt(40, 12), 0x07);
  EXPECT_FALSE(machine.Screen().CursorHidden());
}

TEST_F(IdentifyOsTest, ExitFromAnUnknownVersionAcceptsLowerCaseAndIgnoresOtherKeys) {
  Dos(8, 0);
  // Y, N and Enter do nothing at this prompt. The capital E here and the small e of the test above
  // both leave the program.
  Keys().Type("y").Type("n").Enter().Type("E");
  sim::RunResult run = Identify();
  ASSERT_EQ(run.Ended, sim::RunEnd::Exited) << run.Describe() << Screen();
  EXPECT_EQ(machine.Commands().size(), 4u);
}

TEST_F(IdentifyOsTest, ExitWithoutABootRootWorksInTheCurrentDirectory) {
  Keys().Type("n").Type("e");
  // The commands name the files without a path, so with an empty boot root they act on the
  // directory the program is in.
  sim::RunResult run = Identify("");
  ASSERT_EQ(run.Ended, sim::RunEnd::Exited) << run.Describe() << Screen();
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(Contents("AUTOEXEC.BAT"), kUserAutoexec) << Listing();
}

TEST_F(IdentifyOsTest, ExitWithAMissingCopyFailsItsCommandsSilently) {
  // CONFIG.SYS is deleted before its rename is tried. Without the copy neither file is left, yet
  // the exit code stays 0 and no message reaches the screen.
  NoFile("CONFIG.Y2K");
  Keys().Type("n").Type("e");
  sim::RunResult run = Identify();
  ASSERT_EQ(run.Ended, sim::RunEnd::Exited) << run.Describe() << Screen();
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(Contents("AUTOEXEC.BAT"), kUserAutoexec) << Listing();
  EXPECT_FALSE(Has("CONFIG.SYS"));
  for (int y = 1; y <= 25; ++y) EXPECT_EQ(Row(y), std::string(80, ' ')) << "row " << y;
}

TEST_F(IdentifyOsTest, ExitToABootRootThatCannotBeEnteredStopsWithTheDosError) {
  Keys().Type("n").Type("e");
  sim::RunResult run = Identify("E:\\");
  ASSERT_EQ(run.Ended, sim::RunEnd::Exited) << run.Describe() << Screen();
  EXPECT_NE(run.ExitCode, 0);
  EXPECT_FALSE(run.TimerLeftHooked);
  // Entering the boot root comes before the first delete, so a failure there leaves the user's
  // copies untouched.
  EXPECT_TRUE(machine.Commands().empty());
  EXPECT_EQ(Contents("AUTOEXEC.Y2K"), kUserAutoexec);
}

}  // namespace
