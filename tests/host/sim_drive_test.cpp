// The simulated drive's DOS semantics where a mistake would hide a fault in the program:
// names, attributes, rename and delete refusals, the injected faults, the power cut.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/platform.hpp"
#include "sim_fixture.hpp"

namespace {

class SimDriveTest : public SimTest {
 protected:
  // Creates `name` and writes `bytes` in one write, closing it; returns the first error.
  uint16_t WriteWholeFile(const char* name, const std::string& bytes) {
    // Stays 0 if the power is cut during the run, because the lambda never reaches its end. A
    // caller that expects a cut must look at last_run_ and not at the returned code. A write that
    // reports no error but stores fewer bytes than asked is turned into 101.
    uint16_t error = 0;
    sim::RunResult run = machine.Call([&] {
      FileResult f = TryCreateFile(name);
      // Leaves before the handle is used, since a failed create gives none to write to or close.
      if ((error = f.Error) != 0) return;
      IoResult w = TryWriteFile(f.Handle, bytes.data(), static_cast<uint16_t>(bytes.size()));
      error = w.Error ? w.Error : (w.Count != bytes.size() ? 101 : 0);
      (void)TryCloseFile(f.Handle);
    });
    last_run_ = run;
    return error;
  }
  sim::RunResult last_run_;
};

TEST_F(SimDriveTest, NamesAreFoundWhateverTheirCaseAndCutTo8Dot3AsDosCutsThem) {
  File("AutoExec.Bat", "REM\r\n");
  EXPECT_TRUE(Has("AUTOEXEC.BAT"));
  EXPECT_TRUE(Has("autoexec.bat"));
  AttributeResult r{};
  (void)machine.Call([&r] { r = GetFileAttributes("c:\\AUTOexec.bat"); });
  EXPECT_EQ(r.Error, 0);
  // The name is cut to eight characters and the extension to three, so LongerName.Text becomes
  // LONGERNA.TEX. The file is still created without an error.
  EXPECT_EQ(WriteWholeFile("LongerName.Text", "x"), 0);
  EXPECT_TRUE(Has("LONGERNA.TEX"));
  EXPECT_EQ(machine.Disk().Names().back(), "LONGERNA.TEX");
}

TEST_F(SimDriveTest, OnlyTheRootFolderExists) {
  // The starting values are ones the checks reject, 0 where 3 is expected and 1 where 0 is. A call
  // that was never made would therefore fail the test.
  uint16_t open_error = 0, enter_error = 0, enter_root = 1;
  (void)machine.Call([&] {
    open_error = TryOpenFile("C:\\DOS\\HIMEM.SYS", OpenMode::Read).Error;
    enter_error = TryEnterDirectory("C:\\DOS");
    enter_root = TryEnterDirectory("c:\\");
  });
  EXPECT_EQ(open_error, 3);
  EXPECT_EQ(enter_error, 3);
  EXPECT_EQ(enter_root, 0);
}

TEST_F(SimDriveTest, EnterDirectorySelectsAnExistingDriveAndRefusesAMissingOne) {
  machine.AddDrive('D');
  machine.Disk('D').Put("ON_D.TXT", "d");
  uint16_t to_d = 1, to_q = 0, empty = 1;
  bool found_on_d = false;
  (void)machine.Call([&] {
    // The refused drive and the empty path come first and D: last, so that D: is the current drive
    // when ON_D.TXT is looked up without a drive letter.
    to_q = TryEnterDirectory("Q:\\");
    empty = TryEnterDirectory("");
    to_d = TryEnterDirectory("D:\\");
    found_on_d = FileExists("ON_D.TXT");
  });
  EXPECT_EQ(to_q, 15);
  EXPECT_EQ(empty, 0);
  EXPECT_EQ(to_d, 0);
  EXPECT_TRUE(found_on_d);
}

TEST_F(SimDriveTest, ADriveThatIsNotReadyFailsEveryOperationWith152) {
  // The file is put on the drive before it stops being ready, so the open below can only fail
  // because of the drive, not because the name is missing.
  machine.Disk('A').Put("ON_A.TXT", "a");
  machine.Disk('A').SetNotReady(true);
  uint16_t enter = 0, open = 0, create = 0, attributes = 0;
  (void)machine.Call([&] {
    enter = TryEnterDirectory("A:\\");
    open = TryOpenFile("A:\\ON_A.TXT", OpenMode::Read).Error;
    create = TryCreateFile("A:NEW.TXT").Error;
    attributes = GetFileAttributes("A:ON_A.TXT").Error;
  });
  EXPECT_EQ(enter, 152);
  EXPECT_EQ(open, 152);
  EXPECT_EQ(create, 152);
  EXPECT_EQ(attributes, 152);
  // A refused change of drive must leave the old one current, or later names without a drive
  // letter would go to the drive that failed.
  EXPECT_EQ(machine.CurrentDrive(), 'C');
  // EnterDirectory returns no code as its Try form does: the same failure ends the program, with
  // 152 as its exit code.
  sim::RunResult run = machine.Call([] { EnterDirectory("A:\\"); });
  EXPECT_EQ(run.ExitCode, 152) << run.Describe();
}

TEST_F(SimDriveTest, AReadOnlyFileRefusesWritesAndDeletesWithAccessDenied) {
  File("DATETIME.Y2K", "stamp", kAttrReadOnly);
  uint16_t open_write = 0, create = 0, remove = 0, open_read = 1;
  (void)machine.Call([&] {
    open_write = TryOpenFile("DATETIME.Y2K", OpenMode::ReadWrite).Error;
    create = TryCreateFile("DATETIME.Y2K").Error;
    remove = TryDeleteFile("DATETIME.Y2K");
    // Read-only stops changes, not reading, so this open must succeed. The contents are compared
    // afterwards to show that the refused create did not empty the file.
    FileResult r = TryOpenFile("DATETIME.Y2K", OpenMode::Read);
    open_read = r.Error;
    (void)TryCloseFile(r.Handle);
  });
  EXPECT_EQ(open_write, 5);
  EXPECT_EQ(create, 5);
  EXPECT_EQ(remove, 5);
  EXPECT_EQ(open_read, 0);
  EXPECT_EQ(Contents("DATETIME.Y2K"), "stamp");
}

TEST_F(SimDriveTest, CreatingOverAHiddenOrSystemFileIsRefusedAsDosRefusesIt) {
  for (uint8_t attributes : {kAttrHidden, kAttrSystem}) {
    File("MSDOS.SYS", "[Options]", attributes);
    // Each attribute is tried alone, so either one must be enough for the refusal. The cast prints
    // it as a number, where a uint8_t would print as a character.
    EXPECT_EQ(WriteWholeFile("MSDOS.SYS", "new"), 5) << int(attributes);
    EXPECT_EQ(Contents("MSDOS.SYS"), "[Options]");
  }
}

TEST_F(SimDriveTest, ACreatedFileHasAttributesZeroAndReplacesTheOldContents) {
  File("CONFIG.SYS", "FILES=30\r\nBUFFERS=20\r\n", kAttrArchive);
  ASSERT_EQ(WriteWholeFile("CONFIG.SYS", "FILES=20\r\n"), 0);
  EXPECT_EQ(Contents("CONFIG.SYS"), "FILES=20\r\n");
  // The old file had the archive attribute. Creating over it must not carry that over, so the
  // result is 0 and not kAttrArchive.
  EXPECT_EQ(AttributesOf("CONFIG.SYS"), 0);
}

TEST_F(SimDriveTest, DeletingAMissingFileFailsWithFileNotFound) {
  uint16_t error = 0;
  (void)machine.Call([&] { error = TryDeleteFile("NOSUCH.TXT"); });
  EXPECT_EQ(error, 2);
}

TEST_F(SimDriveTest, AFullDiskStoresWhatFitsAndTheStoppingWriteReportsError101) {
  // Four bytes are free and six are written: 1234 is stored, and the short count becomes 101 in
  // WriteWholeFile. A.TXT then holds the whole free space, so the two bytes for B.TXT fail as
  // well, and there WriteFile ends the program with 101.
  machine.Disk().SetFreeBytes(4);
  EXPECT_EQ(WriteWholeFile("A.TXT", "123456"), 101);
  EXPECT_EQ(Contents("A.TXT"), "1234");
  sim::RunResult run = machine.Call([] {
    FileHandle f = CreateFile("B.TXT");
    WriteFile(f, "xy", 2);
  });
  EXPECT_EQ(run.Ended, sim::RunEnd::Exited);
  EXPECT_EQ(run.ExitCode, 101);
}

TEST_F(SimDriveTest, AWriteProtectedDiskRefusesEveryChangeWithTheCriticalErrorCode) {
  File("AUTOEXEC.BAT", "old");
  machine.Disk().SetWriteProtected(true);
  EXPECT_EQ(WriteWholeFile("NEW.TXT", "x"), 150);
  uint16_t remove = 0;
  (void)machine.Call([&] {
    remove = TryDeleteFile("AUTOEXEC.BAT");
    // Gives no error back here, so the refusal is checked by its effect: the file must still have
    // attributes 0 after the run.
    SetFileAttributes("AUTOEXEC.BAT", kAttrHidden);
  });
  EXPECT_EQ(remove, 150);
  EXPECT_EQ(AttributesOf("AUTOEXEC.BAT"), 0);
  EXPECT_FALSE(Has("NEW.TXT"));
}

TEST_F(SimDriveTest, AFullRootDirectoryRefusesNewNamesButLetsOldFilesBeRewritten) {
  // The old file has to be there before the directory is marked full. Rewriting it needs no new
  // entry and succeeds, while a new name is refused with 5.
  File("OLD.TXT", "1");
  machine.Disk().SetRootDirectoryFull(true);
  EXPECT_EQ(WriteWholeFile("NEW.TXT", "x"), 5);
  EXPECT_EQ(WriteWholeFile("OLD.TXT", "2"), 0);
  EXPECT_EQ(Contents("OLD.TXT"), "2");
}

TEST_F(SimDriveTest, FilesPersistAcrossRunsAndRestarts) {
  ASSERT_EQ(WriteWholeFile("KEEP.TXT", "kept"), 0);
  (void)machine.Call([] { RestartMachine(); });
  (void)Boot();
  EXPECT_EQ(Contents("KEEP.TXT"), "kept");
}

TEST_F(SimDriveTest, APowerCutLosesTheWriteInFlightAndEverythingAfterIt) {
  File("AUTOEXEC.BAT", "user's own");
  // Cuts are placed by the machine's running count of writes, so the target is taken relative to
  // the count at this point.
  uint64_t before = machine.WriteCount();
  machine.CutPowerAtWrite(before + 2, sim::CutEffect::Lost);  // the create is write 1
  bool after_cut = false;
  sim::RunResult run = machine.Call([&] {
    FileResult f = TryCreateFile("AUTOEXEC.BAT");
    (void)TryWriteFile(f.Handle, "replacement", 11);
    // Must not be reached: the power goes during the write, and control never comes back from that
    // call to the program.
    after_cut = true;
  });
  EXPECT_EQ(run.Ended, sim::RunEnd::PowerCut);
  EXPECT_FALSE(after_cut);
  EXPECT_EQ(Contents("AUTOEXEC.BAT"), "") << "the create went through, the write did not";
}

TEST_F(SimDriveTest, APartialPowerCutStoresHalfTheWriteInFlight) {
  // The create is the first write and goes through. The second is cut halfway, so of the eight
  // bytes in 12345678 the first four are on the disk.
  machine.CutPowerAtWrite(machine.WriteCount() + 2, sim::CutEffect::Partial);
  (void)WriteWholeFile("HALF.TXT", "12345678");
  EXPECT_EQ(last_run_.Ended, sim::RunEnd::PowerCut);
  EXPECT_EQ(Contents("HALF.TXT"), "1234");
}

TEST_F(SimDriveTest, AfterAPowerCutTheMachineBootsAgainWithTheDiskAsItWasAtTheCut) {
  File("AUTOEXEC.BAT", "@Echo Off\r\nKardolen ReCover\r\n");  // a word that does nothing
  machine.CutPowerAtWrite(machine.WriteCount() + 1);
  // A change of attributes counts as a write, so it is the one the cut strikes. Nothing of it may
  // be stored, which is why the file has attributes 0 after the boot.
  sim::RunResult run = machine.Call([] { SetFileAttributes("AUTOEXEC.BAT", kAttrHidden); });
  ASSERT_EQ(run.Ended, sim::RunEnd::PowerCut);
  sim::BootLog log = Boot(0);
  EXPECT_EQ(log.Boots, 1u);
  EXPECT_EQ(AttributesOf("AUTOEXEC.BAT"), 0);
  ASSERT_EQ(log.Runs.size(), 1u) << log.Describe();
  // The tail reaches the program as it was typed, with its leading space and its mixed case.
  EXPECT_EQ(log.Runs[0].Tail, " ReCover");
}

TEST_F(SimDriveTest, WritesAreCountedForACrashSweep) {
  uint64_t before = machine.WriteCount();
  (void)WriteWholeFile("A.TXT", "a");  // create, write
  (void)machine.Call([] {
    SetFileAttributes("A.TXT", kAttrHidden);
    (void)TryDeleteFile("NONE.TXT");  // fails: no write
    SetFileAttributes("A.TXT", 0);
    (void)TryDeleteFile("A.TXT");
  });
  // Create, write, two changes of attributes and the delete that succeeds make five. A sweep that
  // cuts the power at each number in turn relies on failed calls and closes adding nothing.
  EXPECT_EQ(machine.WriteCount() - before, 5u);
}

TEST_F(SimDriveTest, HandlesReadBackWhatWasWrittenAndSeekAsDosSeeks) {
  std::string read_back;
  uint32_t end = 0;
  uint16_t bad_handle = 0;
  (void)machine.Call([&] {
    FileHandle f = CreateFile("DATA.BIN");
    WriteFile(f, "abcdef", 6);
    end = SeekFile(f, 0, SeekFrom::End);
    (void)SeekFile(f, 2, SeekFrom::Start);
    char buffer[8] = {};
    uint16_t n = ReadFile(f, buffer, sizeof buffer);
    read_back.assign(buffer, n);
    CloseFile(f);
    // The second close of the same handle must be refused with 6, the code for an invalid handle.
    bad_handle = TryCloseFile(f);
  });
  EXPECT_EQ(end, 6u);
  EXPECT_EQ(read_back, "cdef");
  EXPECT_EQ(bad_handle, 6);
}

// A drive that fails at a chosen write: what each operation meets from then on, and the
// drive whole again after the run.
TEST_F(SimDriveTest, ADriveFaultStrikesAtItsWriteAndLastsToTheEndOfThatRunOnly) {
  // The codes expected once the fault has struck. A drive that is not ready fails reads, opens and
  // closes too, while a write-protected one refuses only changes, with 150.
  struct Case {
    sim::DriveFault fault;
    uint16_t write_error, read_error, open_error, close_error;
  };
  const Case cases[] = {
      {sim::DriveFault::NotReady, 152, 152, 152, 152},
      {sim::DriveFault::WriteProtected, 150, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Each case has its own machine, so a fault or a file from one case cannot reach the next.
    sim::Machine m;
    m.Disk().Put("OLD.TXT", "old");
    m.FailDriveAtWrite(m.WriteCount() + 2, c.fault);  // the create is write 1
    uint16_t create = 1, write = 0, read = 1, open = 1, close = 1, remove = 0;
    uint64_t struck_after = 0;
    (void)m.Call([&] {
      // Opened before the fault strikes, so that the later read tests a handle that was good when
      // it was given out, apart from the test of a new open.
      FileResult reader = TryOpenFile("OLD.TXT", OpenMode::Read);
      FileResult f = TryCreateFile("NEW.TXT");
      create = f.Error;
      write = TryWriteFile(f.Handle, "xy", 2).Error;
      struck_after = m.DriveFaultStruckAt();
      char byte = 0;
      read = TryReadFile(reader.Handle, &byte, 1).Error;
      open = TryOpenFile("OLD.TXT", OpenMode::Read).Error;
      remove = TryDeleteFile("OLD.TXT");
      SetFileAttributes("OLD.TXT", kAttrHidden);
      (void)TryCloseFile(reader.Handle);
      close = TryCloseFile(f.Handle);  // the create changed it
    });
    const std::string what = sim::DriveFaultName(c.fault);
    EXPECT_EQ(create, 0) << what;
    EXPECT_EQ(write, c.write_error) << what;
    EXPECT_EQ(struck_after, 2u) << what;
    EXPECT_EQ(m.DriveFaultStruckIn(), "write") << what;
    EXPECT_EQ(read, c.read_error) << what;
    EXPECT_EQ(open, c.open_error) << what;
    EXPECT_EQ(remove, c.write_error) << what;
    EXPECT_EQ(close, c.close_error) << what;
    // The create came before the fault, so the file exists and is empty. The write, the delete and
    // the change of attributes came at or after it and must leave no trace.
    EXPECT_EQ(m.Disk().Contents("NEW.TXT"), "") << what;
    EXPECT_EQ(m.Disk().AttributesOf("OLD.TXT"), 0) << what;
    EXPECT_EQ(m.Disk().Contents("OLD.TXT"), "old") << what;
    // The run is over: the drive works again, at the next run and the next boot.
    EXPECT_FALSE(m.Disk().NotReady()) << what;
    EXPECT_FALSE(m.Disk().WriteProtected()) << what;
    uint16_t later = 1;
    (void)m.Call([&] { later = TryDeleteFile("OLD.TXT"); });
    EXPECT_EQ(later, 0) << what;
  }
}

TEST_F(SimDriveTest, ADriveFaultWaitsForItsWriteAcrossRunsAndSparesATestsOwnProtection) {
  // Set for the very next write. The first run only opens a file for reading, so the fault must
  // stay pending after that run ends and strike in the second.
  machine.FailDriveAtWrite(machine.WriteCount() + 1, sim::DriveFault::NotReady);
  uint16_t read_only_run = 1;
  (void)machine.Call([&] { read_only_run = TryOpenFile("COMMAND.COM", OpenMode::Read).Error; });
  EXPECT_EQ(read_only_run, 0) << "no write yet, so no fault";
  EXPECT_EQ(machine.DriveFaultStruckAt(), 0u);
  Disk().SetWriteProtected(true);
  // Both conditions would stop this create. The exit code shows which one answers: 152 from the
  // injected fault, not 150 from the protection. Afterwards only the fault is lifted.
  const sim::RunResult run = machine.Call([] { (void)CreateFile("NEW.TXT"); });
  EXPECT_EQ(run.ExitCode, 152) << run.Describe();
  EXPECT_FALSE(Disk().NotReady());
  EXPECT_TRUE(Disk().WriteProtected()) << "the protection the test set stays";
}

TEST_F(SimDriveTest, TheInterpretersCommandsFailQuietlyWithDosMessagesOnAFailingDrive) {
  struct Case {
    sim::DriveFault fault;
    const char* tail;
    const char* message;
  };
  const Case cases[] = {
      {sim::DriveFault::WriteProtected, "/c ren A.TXT B.TXT", "Write protect error writing drive C"},
      {sim::DriveFault::WriteProtected, "/c del A.TXT", "Write protect error writing drive C"},
      {sim::DriveFault::WriteProtected, "/c copy A.TXT B.TXT", "Write protect error writing drive C"},
      {sim::DriveFault::NotReady, "/c ren A.TXT B.TXT", "Not ready writing drive C"},
      {sim::DriveFault::NotReady, "/c copy A.TXT B.TXT", "Not ready writing drive C"},
  };
  for (const Case& c : cases) {
    sim::Machine m;
    m.Disk().Put("A.TXT", "a");
    m.FailDriveAtWrite(m.WriteCount() + 1, c.fault);
    const sim::RunResult run = m.Call([&] {
      ExecuteProgram(Text("C:\\COMMAND.COM"), c.tail);
      // Not ready, the interpreter's own drive cannot load it any more.
      ExecuteProgram(Text("C:\\COMMAND.COM"), "/c del A.TXT");
      EndProgram(0);
    });
    // A command that fails inside the interpreter is not an error of the program that started it,
    // so the program goes on to its own EndProgram(0).
    EXPECT_EQ(run.ExitCode, 0) << c.tail;
    ASSERT_EQ(m.Commands().size(), 2u) << c.tail;
    // COPY still counts what it copied after the message, as DOS's does.
    ASSERT_FALSE(m.Commands()[0].Messages.empty()) << c.tail;
    EXPECT_EQ(m.Commands()[0].Messages[0], c.message) << c.tail;
    // Write protection still lets the interpreter be read from C:, so the second command runs.
    // With the drive not ready it cannot be loaded, yet the attempt is still listed among the
    // commands.
    EXPECT_EQ(m.Commands()[1].Ran, c.fault == sim::DriveFault::WriteProtected) << c.tail;
    // The whole list of names is compared, which shows both that A.TXT was neither renamed nor
    // deleted and that no B.TXT was left behind.
    EXPECT_EQ(m.Disk().Names(), (std::vector<std::string>{"A.TXT", "COMMAND.COM", "KARDOLEN.EXE"}))
        << c.tail;
  }
}

TEST_F(SimDriveTest, TheInterpreterSaysNotReadyReadingForASourceOnAnotherDriveThatIsNotReady) {
  machine.Disk('A').Put("A.TXT", "a");
  machine.Disk('A').SetNotReady(true);
  (void)machine.Call(
      [] { ExecuteProgram(Text("C:\\COMMAND.COM"), "/c copy A:A.TXT C:B.TXT"); });
  ASSERT_EQ(machine.Commands().size(), 1u);
  // The failure is on the source side, so the message says reading and names A, although the copy
  // was meant to write to C. It must be the only message.
  EXPECT_EQ(machine.Commands()[0].Messages, std::vector<std::string>{"Not ready reading drive A"});
  EXPECT_FALSE(Has("B.TXT"));
}

}  // namespace
