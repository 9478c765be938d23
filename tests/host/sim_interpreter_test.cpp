// The command interpreter for the tails the program runs: ren, del and copy, DOS's
// messages on the screen unless sent to NUL, hidden files not found, the interpreter's
// own path checked.
#include <gtest/gtest.h>

#include "platform/platform.hpp"
#include "sim_fixture.hpp"

namespace {

// Passes command tails to the program's own ExecuteProgram on the simulated machine and checks the
// files, messages and write counts they leave. Tests put files on the disk, then mostly go through
// Command, which empties the command log, makes the call and returns the run that was logged. The
// power-cut test calls the machine directly, because Command expects the call to return normally.
// Where a copy asks a question, its answer comes from the key script.
class SimInterpreterTest : public SimTest {
 protected:
  // Runs the interpreter named `path` with `tail` and returns the run as recorded.
  sim::CommandRun Command(const char* tail, const char* path = "C:\\COMMAND.COM") {
    // The log is emptied first, so that at(0) below is this call's run and not one left by an
    // earlier Command of the same test.
    machine.ClearCommands();
    sim::RunResult run = machine.Call([&] {
      InitConsole();
      ExecuteProgram(Text(path), tail);
    });
    EXPECT_EQ(run.Ended, sim::RunEnd::Returned) << run.Describe();
    // at() throws on an empty log, so a run that the interpreter refuses must still leave an
    // entry, with Ran false.
    return machine.Commands().at(0);
  }
  bool ScreenShows(const std::string& text) {
    for (int y = 1; y <= 25; ++y)
      if (Row(y).find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(SimInterpreterTest, CarriesOutTheProgramsTailsWhateverTheirCase) {
  // A null Gone or Made skips that check, and Contents is read only when Made is set.
  struct Case {
    const char* Tail;
    const char* Gone;
    const char* Made;
    const char* Contents;
  } cases[] = {
      {" /c Ren Config.Sys Config.Y2K", "CONFIG.SYS", "CONFIG.Y2K", "config"},
      {"/c copy autoexec.y2k autoexec.bat > nul", nullptr, "AUTOEXEC.BAT", "old autoexec"},
      {"/C COPY AUTOEXEC.Y2K AUTOEXEC.BAT >NUL", nullptr, "AUTOEXEC.BAT", "old autoexec"},
      {"/c Del MsDos.Sys", "MSDOS.SYS", nullptr, nullptr},
      {"/c del DATETIME.Y2K > nul", "DATETIME.Y2K", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    // Every round puts all five files back, since an earlier tail may have renamed, overwritten or
    // deleted one of them.
    File("CONFIG.SYS", "config").File("AUTOEXEC.Y2K", "old autoexec").File("MSDOS.SYS", "x");
    File("AUTOEXEC.BAT", "replacement").File("DATETIME.Y2K", "s");
    sim::CommandRun run = Command(c.Tail);
    EXPECT_TRUE(run.Ran) << c.Tail;
    if (c.Gone) EXPECT_FALSE(Has(c.Gone)) << c.Tail << Listing();
    if (c.Made) EXPECT_EQ(Contents(c.Made), c.Contents) << c.Tail << Listing();
    // CONFIG.Y2K is the one file the set-up above does not put back to its starting state, so it
    // is removed here.
    NoFile("CONFIG.Y2K");
  }
}

TEST_F(SimInterpreterTest, RenameOntoAnExistingNameFailsAndKeepsBothFiles) {
  File("CONFIG.SYS", "new").File("CONFIG.Y2K", "saved");
  sim::CommandRun run = Command("/c ren CONFIG.SYS CONFIG.Y2K");
  // Both contents are checked: a rename that replaced its target would leave "new" under
  // CONFIG.Y2K and lose "saved".
  EXPECT_EQ(Contents("CONFIG.SYS"), "new");
  EXPECT_EQ(Contents("CONFIG.Y2K"), "saved");
  ASSERT_EQ(run.Messages.size(), 1u);
  EXPECT_EQ(run.Messages[0], "Duplicate file name or file not found");
  EXPECT_TRUE(ScreenShows("Duplicate file name or file not found")) << Screen();
}

TEST_F(SimInterpreterTest, RenameTakesAReadOnlyFileAndKeepsItsAttributes) {
  File("CONFIG.SYS", "c", kAttrReadOnly | kAttrArchive);
  (void)Command("/c ren config.sys config.y2k");
  // del answers "Access denied" for a read-only file, as the table below has it, but ren goes
  // through and carries both attribute bits to the new name.
  EXPECT_EQ(AttributesOf("CONFIG.Y2K"), kAttrReadOnly | kAttrArchive);
}

struct MessageCase {
  const char* Tail;
  const char* Message;
};
// A hidden file gets the same message as a name that does not exist, and ren has a single message
// for a missing source and a taken target.
constexpr MessageCase kMessageCases[] = {
    {"/c ren NOSUCH.TXT OTHER.TXT", "Duplicate file name or file not found"},
    {"/c del NOSUCH.TXT", "File not found"},
    {"/c copy NOSUCH.TXT OTHER.TXT", "File not found"},
    {"/c del LOCKED.TXT", "Access denied"},
    {"/c del HIDDEN.SYS", "File not found"},
    {"/c ren HIDDEN.SYS SHOWN.SYS", "Duplicate file name or file not found"},
    {"/c copy HIDDEN.SYS COPY.SYS", "File not found"},
    {"/c copy LOCKED.TXT LOCKED.TXT", "File cannot be copied onto itself"},
    {"/c format c:", "Bad command or file name"},
};

TEST_F(SimInterpreterTest, ShowsDosMessagesOnTheScreenUnlessSentToNul) {
  for (const MessageCase& c : kMessageCases) {
    File("LOCKED.TXT", "l", kAttrReadOnly).File("HIDDEN.SYS", "h", kAttrHidden | kAttrSystem);
    // Several cases share a message, so text left from the round before could satisfy the check
    // without this reset.
    machine.Screen().Reset();
    sim::CommandRun shown = Command(c.Tail);
    ASSERT_FALSE(shown.Messages.empty()) << c.Tail;
    EXPECT_EQ(shown.Messages[0], c.Message) << c.Tail;
    EXPECT_TRUE(ScreenShows(c.Message)) << c.Tail << Screen();

    // The run just made has put the message on the screen, so it must be cleared before the quiet
    // run can show that nothing appears.
    machine.Screen().Reset();
    std::string quiet = std::string(c.Tail) + " > nul";
    (void)Command(quiet.c_str());
    EXPECT_FALSE(ScreenShows(c.Message)) << quiet << Screen();
    EXPECT_TRUE(Has("LOCKED.TXT")) << c.Tail;
    EXPECT_TRUE(Has("HIDDEN.SYS")) << c.Tail;
  }
}

TEST_F(SimInterpreterTest, RunsNothingWhenThePathDoesNotNameTheInterpreter) {
  File("CONFIG.SYS", "c");
  // The paths miss by a shortened extension, another drive, an empty name and another directory.
  // The del would succeed if it ran, so the file still standing shows that nothing did.
  for (const char* path : {"C:\\COMMAND.CO", "D:\\COMMAND.COM", "", "C:\\DOS\\COMMAND.COM"}) {
    sim::CommandRun run = Command("/c del CONFIG.SYS", path);
    EXPECT_FALSE(run.Ran) << path;
    EXPECT_TRUE(Has("CONFIG.SYS")) << path;
  }
  sim::CommandRun lower = Command("/c ren CONFIG.SYS CONFIG.Y2K", "c:\\command.com");
  EXPECT_TRUE(lower.Ran);
  EXPECT_TRUE(Has("CONFIG.Y2K"));
}

TEST_F(SimInterpreterTest, RunsNothingWhenTheInterpreterFileIsMissing) {
  File("CONFIG.SYS", "c").NoFile("COMMAND.COM");
  EXPECT_FALSE(Command("/c del CONFIG.SYS").Ran);
  EXPECT_TRUE(Has("CONFIG.SYS"));
}

TEST_F(SimInterpreterTest, ACopyGivesTheTargetTheSourcesBytesAndAttributesZero) {
  // The length 5 is given because a plain literal would end at the embedded zero byte, and the
  // literal is split because "\x1Ac" would be read as one longer hex escape.
  File("AUTOEXEC.Y2K", std::string("a\0b\x1A" "c", 5), kAttrReadOnly);
  File("AUTOEXEC.BAT", "longer replacement text", 0);
  (void)Command("/c copy autoexec.y2k autoexec.bat > nul");
  EXPECT_EQ(Contents("AUTOEXEC.BAT"), std::string("a\0b\x1A" "c", 5));
  EXPECT_EQ(AttributesOf("AUTOEXEC.BAT"), 0);
  EXPECT_EQ(AttributesOf("AUTOEXEC.Y2K"), kAttrReadOnly);
}

TEST_F(SimInterpreterTest, EachCommandCountsItsWritesForThePowerCut) {
  struct Case {
    const char* Tail;
    uint64_t Writes;
  } cases[] = {{"/c ren A.TXT B.TXT", 1}, {"/c copy B.TXT C.TXT > nul", 1}, {"/c del C.TXT", 1},
               {"/c del NONE.TXT > nul", 0}};
  // The file is put once, outside the loop, because the cases build on each other: A.TXT becomes
  // B.TXT, B.TXT is copied to C.TXT, and C.TXT is deleted. Their order must stay.
  File("A.TXT", "a");
  for (const Case& c : cases) {
    uint64_t before = machine.WriteCount();
    (void)Command(c.Tail);
    EXPECT_EQ(machine.WriteCount() - before, c.Writes) << c.Tail;
  }
}

TEST_F(SimInterpreterTest, APowerCutDuringACopyLeavesHalfTheTarget) {
  File("AUTOEXEC.Y2K", "12345678").File("AUTOEXEC.BAT", "replacement");
  // WriteCount() + 1 is the next write to come, which is the single one a copy makes.
  machine.CutPowerAtWrite(machine.WriteCount() + 1, sim::CutEffect::Partial);
  sim::RunResult run = machine.Call([] {
    ExecuteProgram(Text("C:\\COMMAND.COM"), "/c copy autoexec.y2k autoexec.bat > nul");
  });
  EXPECT_EQ(run.Ended, sim::RunEnd::PowerCut);
  // Half of the eight source bytes arrive, and nothing of the old "replacement" text is left
  // behind them.
  EXPECT_EQ(Contents("AUTOEXEC.BAT"), "1234");
  // The command is logged although the power went before it could return.
  ASSERT_EQ(machine.Commands().size(), 1u);
}

TEST_F(SimInterpreterTest, ADiskFullCopyRemovesThePartCopyAndSaysSo) {
  File("BIG.TXT", std::string(100, 'b'));
  machine.Disk().SetFreeBytes(10);
  sim::CommandRun run = Command("/c copy BIG.TXT COPY.TXT");
  EXPECT_FALSE(Has("COPY.TXT"));
  EXPECT_EQ(run.Messages.at(0), "Insufficient disk space");
}

}  // namespace

namespace {

TEST_F(SimInterpreterTest, ADiskFullCopyOverAnOldFileFreesItsSpaceOnce) {
  File("BIG.TXT", std::string(100, 'b')).File("OLD.TXT", std::string(30, 'o'));
  machine.Disk().SetFreeBytes(10);
  (void)Command("/c copy BIG.TXT OLD.TXT > nul");
  EXPECT_FALSE(Has("OLD.TXT"));
  // 10 free bytes plus the 30 of OLD.TXT make 40. Freeing the 30 twice would give 70, and space
  // still held by the removed part copy would give less than 40.
  EXPECT_EQ(machine.Disk().FreeBytes(), 40u) << "the old copy's 30 bytes come back, once";
}

}  // namespace

namespace {

TEST_F(SimInterpreterTest, ACopyThatAsksBeforeOverwritingWaitsForAKeyEvenWhenSentToNul) {
  machine.SetCopyAsksBeforeOverwriting(true);
  File("AUTOEXEC.Y2K", "user's").File("AUTOEXEC.BAT", "replacement");
  // Both keys go to the one question: Enter leaves it open and "n" refuses the copy.
  Keys().Enter().Type("n");
  (void)Command("/c copy autoexec.y2k autoexec.bat > nul");
  EXPECT_EQ(Contents("AUTOEXEC.BAT"), "replacement");
  EXPECT_TRUE(Keys().Empty()) << "Enter is no answer; N is";
  Keys().Type("y");
  (void)Command("/c copy autoexec.y2k autoexec.bat > nul");
  EXPECT_EQ(Contents("AUTOEXEC.BAT"), "user's");
  // The script is empty by now, so the question, asked again although the target already holds the
  // same bytes, throws out of Command.
  EXPECT_THROW((void)Command("/c copy autoexec.y2k autoexec.bat > nul"), sim::KeysExhausted);
}

TEST_F(SimInterpreterTest, ACopyOntoANewNameNeverAsks) {
  machine.SetCopyAsksBeforeOverwriting(true);
  // No AUTOEXEC.BAT exists and no key is scripted, so a question here would end the test with
  // KeysExhausted.
  File("AUTOEXEC.Y2K", "user's");
  (void)Command("/c copy autoexec.y2k autoexec.bat > nul");
  EXPECT_EQ(Contents("AUTOEXEC.BAT"), "user's");
}

}  // namespace
