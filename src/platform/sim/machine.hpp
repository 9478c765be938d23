#pragma once
// The simulated PC: the controls a host test uses to build a machine, run the program on
// it and look at what the program did. Everything in platform.hpp is implemented on top of
// the one Machine that is current (the last one constructed, or the one running).
//
//   sim::Machine m;                                  // DOS 6.22, C:\COMMAND.COM, KARDOLEN.EXE
//   m.Clock().Set(1999, 12, 31, 23, 59, 50);         // date and time DOS reads
//   m.Clock().SetModel(sim::CenturyModel::ResetTo1980);
//   m.Disk().Put("AUTOEXEC.BAT", "@Echo Off\r\n");   // files on C: (persist across runs)
//   m.SetDosVersion(7, 10);
//   m.Environment().Set("windir", "C:\\WINDOWS");    // the block the program reads
//   m.Keys().Down().Enter().Type("c");               // keys in order
//   sim::RunResult r = m.Run(" Stage_2");            // one run of the program
//   r.Ended == sim::RunEnd::Exited, r.ExitCode == 0; m.Screen().Row(1) ...
//   sim::BootLog log = m.Boot();                     // restart: POST, MSDOS.SYS, AUTOEXEC.BAT
//
// Time: every platform call that waits moves simulated time on and delivers the timer
// ticks (18.2 Hz, at the BIOS count of 1800B0h per day) synchronously to what is
// installed at vector 1Ch: PauseMs(ms) by ms, each key read by Keys().KeyIntervalMs()
// (a scripted Wait by its length), ExecuteProgram by 500 ms, a boot by kBootMs.
//
// Century: the clock rolls past 31/12/1999 23:59:59 as time passes (while a program runs,
// or during a boot's POST); the model decides the date DOS reads from then on, before and
// after any restart: Correct 1/1/2000, ResetTo1980 1/1/1980, StaysIn1999 1/1/1999. Dates
// the program sets itself are kept as set. The BIOS midnight flag (0040:0070) is set by a
// roll and cleared by the next clock read.
//
// Faults: Disk().SetFreeBytes / SetWriteProtected (150) / SetNotReady (152) /
// SetRootDirectoryFull (5), CutPowerAtWrite(n) (the n-th write of the machine's life),
// FailDriveAtWrite(n, kind) (the drive fails from the n-th write to the end of that run),
// Lpt1().SetState (152, 159).
// The command interpreter (SetCommandInterpreter, default C:\COMMAND.COM) carries out
// "/c ren|rename|del|erase|copy ..." with "> nul" or "> file"; it prints DOS 6's messages
// through the console, overwrites a copy's target without asking, deletes "*.*" without
// asking, and never finds hidden or system files. On a failing drive a command says DOS's
// critical-error message ("Write protect error writing drive C", "Not ready reading drive
// A") and stops, its own prompt taken as answered Fail; with its own drive not ready the
// interpreter cannot be loaded and the run does nothing. Commands() records every run.
//
// Ends: the program's EndProgram/TerminateProcess, RestartMachine and a power cut throw
// exceptions of the sim (below) that unwind out of the core back to Run/Call; nothing in
// the core catches them. A key read with the script used up throws KeysExhausted, which
// fails the test at once with the screen it stopped on.
#include <stdint.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform.hpp"
#include "platform/sim/clock.hpp"
#include "platform/sim/drive.hpp"
#include "platform/sim/environment.hpp"
#include "platform/sim/keyboard.hpp"
#include "platform/sim/printer.hpp"
#include "platform/sim/screen.hpp"

namespace sim {

// ---- the exceptions that carry an end of the program back to the Machine
struct ProgramTerminated {
  uint8_t Code;
};
struct MachineRestarted {};
struct PowerFailed {};
// The program asked for a key the script does not have. what() holds the screen.
class KeysExhausted : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class RunEnd : uint8_t {
  Exited,     // EndProgram / TerminateProcess: ExitCode holds the code
  Restarted,  // RestartMachine
  PowerCut,   // the power failed during the run (CutPowerAtWrite)
  Returned,   // the body returned without ending the program (Call only; a fault for Run)
};
const char* RunEndName(RunEnd end);

struct RunResult {
  RunEnd Ended = RunEnd::Returned;
  uint8_t ExitCode = 0;
  std::string Tail;              // the command tail the program got
  bool TimerLeftHooked = false;  // vector 1Ch still pointed at the program when it ended
  uint32_t FilesLeftOpen = 0;    // handles DOS had to close at the end
  std::string Describe() const;  // "tail \" Stage_2\": exited with 0"
};

// One run of the command interpreter, as the program asked for it.
struct CommandRun {
  std::string Path, Tail;
  bool Ran = false;             // false: the path did not name the interpreter on the drive
  std::vector<std::string> Messages;  // what it printed (also when sent to NUL)
};

// What a boot did: each program run from AUTOEXEC.BAT, the lines that were ignored.
struct BootLog {
  std::vector<RunResult> Runs;
  std::vector<std::string> IgnoredLines;  // AUTOEXEC.BAT lines that are not the program
  uint32_t Boots = 0;                     // POSTs done (a run that restarts boots again)
  bool WindowsStarted = false;            // DOS 7 with BootGUI other than 0
  bool StoppedAtLimit = false;            // still restarting after the bound
  bool PowerCut = false;                  // the last run ended in a power cut
  std::string Describe() const;
};

// How the write in flight fares when the power fails.
enum class CutEffect : uint8_t {
  Lost,     // nothing of it reaches the disk
  // A file write stores the first half of its bytes, a create leaves the file created
  // and empty, an interpreter's copy leaves the first half of the target; renames,
  // deletes and attribute changes are all or nothing, and lost.
  Partial,
};

// A critical error of the drive, as DOS reports it when the program's own int 24h handler
// answers Fail: the call returns 150 plus the device's code.
enum class DriveFault : uint8_t {
  NotReady,        // 152: every operation on the drive fails, reads included
  WriteProtected,  // 150: every change fails; opens and reads still work
  Full,            // no critical error: no byte more fits on the disk (a short write, 101)
};
const char* DriveFaultName(DriveFault fault);

constexpr uint32_t kBootMs = 8000;          // POST and DOS start-up
constexpr uint32_t kExecuteMs = 500;        // one run of the command interpreter
constexpr FarPointer kBiosTickVector = {0xFF53, 0xF000};  // the BIOS's do-nothing handler
constexpr FarPointer kTickEntryAddress = {0x0100, 0x7E00};  // what TickEntry returns

class Machine {
 public:
  // A machine booted to the prompt on C:\ : DOS 6.22, C:\COMMAND.COM and C:\KARDOLEN.EXE on
  // the drive, COMSPEC=C:\COMMAND.COM in the environment, 80 x 25 colour screen, the date
  // 15/06/1998 12:00:00. Becomes the current machine.
  Machine();
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;
  // Makes this machine the one platform.hpp talks to (Run and Call do it themselves).
  void MakeCurrent();
  static Machine& Current();  // throws std::logic_error when there is none

  // ---- the parts
  RealTimeClock& Clock() { return clock_; }
  Drive& Disk(char letter = 'C');  // creates the drive when it does not exist yet
  bool HasDrive(char letter) const;
  TextScreen& Screen() { return screen_; }
  KeyScript& Keys() { return keys_; }
  Printer& Lpt1() { return printer_; }
  EnvironmentBlock& Environment() { return environment_; }

  // ---- DOS
  void SetDosVersion(uint8_t major, uint8_t minor) { dos_ = {major, minor}; }
  DosVersion Version() const { return dos_; }
  // The interpreter's path as EXEC must be given it (case does not matter); the file must
  // exist on its drive. Default C:\COMMAND.COM.
  void SetCommandInterpreter(const std::string& path) { interpreter_ = path; }
  const std::string& CommandInterpreter() const { return interpreter_; }
  // DOS 6.2 and later: COPY run by "/c" (not from a batch file) asks "Overwrite NAME
  // (Yes/No/All)?" before replacing a file and reads the answer from the keyboard, even
  // when its output goes to NUL. Off by default, as the DOS the program was written for
  // overwrites silently; on, the answer comes from the key script (Y or A overwrites).
  void SetCopyAsksBeforeOverwriting(bool on) { copy_asks_ = on; }
  bool CopyAsksBeforeOverwriting() const { return copy_asks_; }
  // Standard input from a file or NUL (KARDOLEN < NUL); the scripted keys are then read
  // from the keyboard itself, as on DOS.
  void SetInputRedirected(bool on) { input_redirected_ = on; }
  bool InputRedirected() const { return input_redirected_; }
  const std::vector<CommandRun>& Commands() const { return commands_; }
  // DOS memory outside the program (int 21h 48h): the largest block DOS can give, in
  // paragraphs (default 30,000), and the blocks the program holds, by segment.
  void SetFreeMemoryParagraphs(uint32_t paragraphs) { free_paragraphs_ = paragraphs; }
  uint32_t FreeMemoryParagraphs() const { return free_paragraphs_; }
  std::map<uint16_t, std::vector<uint8_t>>& MemoryBlocks() { return memory_blocks_; }
  void ClearCommands() { commands_.clear(); }
  // The drive DOS 4 and later report as the one it started from (int 21h 3305h); 0 for
  // none. Default 'C'. DOS 3 and earlier report nothing whatever is set.
  void SetBootDrive(char letter) { boot_drive_ = letter; }
  char BootDrive() const { return boot_drive_; }
  // The current drive and directory ("C:\").
  char CurrentDrive() const { return current_drive_; }
  void SetCurrentDrive(char letter) { current_drive_ = letter; }

  // ---- running the program
  // One run of KARDOLEN.EXE with `tail` (as DOS puts it in the PSP: the blank after the
  // program's name included, e.g. " Stage_2"; cut to 127 bytes).
  RunResult Run(const std::string& tail);
  // What a run of KARDOLEN.EXE executes: ProgramEntry, or a stand-in for tests of the
  // sim itself (an empty function puts ProgramEntry back).
  void SetProgram(std::function<void()> body) { program_ = std::move(body); }
  // Runs `body` as a program would run (the shared console and exit chain reset, the ends
  // caught), for unit tests of core functions. The console is reset, not taken: a body that
  // writes to the screen calls InitConsole() first, as ProgramEntry does.
  RunResult Call(const std::function<void()>& body, const std::string& tail = "");
  // Power on / restart: POST (screen cleared, vectors reset, kBootMs pass), under DOS 7
  // MSDOS.SYS read (BootGUI=0 stays in DOS; else "windir" is set after AUTOEXEC.BAT; DOS 7
  // always sets lower-case "winbootdir"), then AUTOEXEC.BAT line by line: "@Echo Off",
  // "Echo ...", "Cls", "Rem ..." handled; a line whose first word is "Kardolen" or
  // "KARDOLEN.EXE" (any case, a drive or path before it allowed) runs the program with the
  // rest of the line as its tail; every other line is recorded in IgnoredLines. A run that
  // restarts boots again, up to `max_restarts` times.
  BootLog Boot(uint32_t max_restarts = 8);
  // Run(tail), and when that run restarts the machine, Boot(max_restarts). The log starts
  // with the first run.
  BootLog RunAndFollow(const std::string& tail, uint32_t max_restarts = 8);
  // The environment each boot starts from, before DOS 7 adds its own entries; starts as
  // the constructor's environment. AUTOEXEC's programs and later Runs see the booted one.
  EnvironmentBlock& BootEnvironment() { return boot_environment_; }

  // ---- time
  // Moves simulated time on by `ms`, delivering every timer tick on the way.
  void AdvanceTime(uint64_t ms);
  uint64_t TicksDelivered() const { return ticks_delivered_; }
  // A read of the clock or the tick count. Time stands still between waits, so a program
  // that polls for the time to change would hang: after kPollsBeforeTimeMoves reads with no
  // wait, each further read lets 1 ms pass, as the real clock would.
  void NoteClockPoll();
  static constexpr uint32_t kPollsBeforeTimeMoves = 10000;

  // ---- power cut and write counting
  // Writes to the disk counted so far (file writes, creates, deletes, renames, attribute
  // changes; an interpreter's ren is one write, its copy one write of the target).
  uint64_t WriteCount() const { return writes_; }
  // The power fails during write number `n` (counted from 1 over the machine's life, as
  // WriteCount counts): that write fares as `effect` says, nothing after it happens, and
  // the run ends with RunEnd::PowerCut. Boot() then powers the machine on again.
  void CutPowerAtWrite(uint64_t n, CutEffect effect = CutEffect::Lost);
  void CancelPowerCut() {
    cut_at_ = 0;
    clock_cut_at_ = 0;
  }
  // Changes of the clock (DOS's set-date and set-time calls, refused ones included),
  // counted apart from the writes over the machine's life.
  uint64_t ClockChangeCount() const { return clock_changes_; }
  // The power fails just before clock change number `n`: it and everything after it never
  // happen, and the run ends with RunEnd::PowerCut.
  void CutPowerAtClockChange(uint64_t n) { clock_cut_at_ = n; }
  // The drive fails as `fault` says from write number `n` (counted as WriteCount counts:
  // the write about to be made when WriteCount() is n - 1; reads and opens are not
  // counted) to the end of the run it strikes in; that write and everything after it on
  // the drive meet the fault. The drive is whole again once the run ends, so the next
  // boot finds it working. A write that never comes leaves the fault waiting.
  void FailDriveAtWrite(uint64_t n, DriveFault fault, char letter = 'C');
  void CancelDriveFault() { drive_fault_at_ = 0; }
  // The write count at which the scheduled drive fault struck (WriteCount() + 1 then), or
  // 0 while it has not.
  uint64_t DriveFaultStruckAt() const { return drive_fault_struck_at_; }
  // The change it struck in: "create", "write", "delete", "attributes" or "command".
  const std::string& DriveFaultStruckIn() const { return drive_fault_struck_in_; }

  // ---- restarts
  uint32_t Restarts() const { return restarts_; }         // RestartMachine calls
  bool CachesFlushed() const { return caches_flushed_; }  // at the last RestartMachine
  uint16_t ResetFlag() const { return reset_flag_; }      // word at 0040:0072

  // ---- interrupt vectors (1Ch is the one the program hooks)
  FarPointer Vector(uint8_t number) const;
  void SetVector(uint8_t number, FarPointer handler) { vectors_[number] = handler; }
  bool TimerHooked() const;  // vector 1Ch points at the program's tick entry

  // ---- what the platform layer calls (not for tests)
  // RestartMachine: DOS buffers and the write-behind cache flushed, 0 at 0040:0072.
  [[noreturn]] void Restart();
  struct TickBinding {
    void (*Handler)() = nullptr;
    FarPointer Chain = kBiosTickVector;
  };
  TickBinding& Tick() { return tick_; }
  // Counts a write; returns the effect when this is the write the power fails in.
  enum class WriteFate : uint8_t { Proceed, Lost, Partial };
  WriteFate NextWrite();
  // The error a change to `drive` meets now, before it is counted: a scheduled drive fault
  // strikes here at its write; then 152 when the drive is not ready, 150 when it is
  // write-protected, 0 when the change may go ahead.
  // `change` names the kind of change for DriveFaultStruckIn.
  [[nodiscard]] uint16_t WriteRefusal(Drive& drive, const char* change);
  [[noreturn]] void FailPower();
  // Counts a clock change; the power fails here when it is the one CutPowerAtClockChange
  // named.
  void NextClockChange();
  std::string& PspTail() { return tail_; }
  struct OpenFile {
    char DriveLetter;
    std::string Name;
    uint32_t Position = 0;
    OpenMode Mode = OpenMode::Read;
    bool Changed = false;  // written since it was opened: closing it updates the directory
  };
  std::map<FileHandle, OpenFile>& OpenFiles() { return open_files_; }
  void RecordCommand(CommandRun run) { commands_.push_back(std::move(run)); }
  // Resolves "C:\NAME", "C:NAME", "\NAME" or "NAME" to a drive and canonical name; error 3
  // (path not found) for subdirectories and drives that do not exist, 2 for bad names.
  struct ResolvedPath {
    Drive* OnDrive = nullptr;
    std::string Name;
    uint16_t Error = 0;
  };
  ResolvedPath Resolve(const std::string& path);
  void AddDrive(char letter);

 private:
  RunResult RunBody(const std::function<void()>& body, const std::string& tail);
  void DeliverTick();
  void PowerOnSelfTest();
  void StartDos(BootLog& log);
  void RunAutoexec(BootLog& log, bool& restarted);

  std::function<void()> program_;
  RealTimeClock clock_;
  std::map<char, std::unique_ptr<Drive>> drives_;
  TextScreen screen_;
  KeyScript keys_;
  Printer printer_;
  EnvironmentBlock environment_;
  EnvironmentBlock boot_environment_;
  DosVersion dos_{6, 22};
  std::string interpreter_ = "C:\\COMMAND.COM";
  std::vector<CommandRun> commands_;
  bool copy_asks_ = false;
  bool input_redirected_ = false;
  uint32_t free_paragraphs_ = 30000;
  std::map<uint16_t, std::vector<uint8_t>> memory_blocks_;
  char current_drive_ = 'C';
  char boot_drive_ = 'C';
  std::string tail_;
  std::map<uint8_t, FarPointer> vectors_;
  TickBinding tick_;
  uint64_t ticks_delivered_ = 0;
  int tick_depth_ = 0;
  uint32_t polls_ = 0;
  uint64_t writes_ = 0;
  uint64_t cut_at_ = 0;
  uint64_t clock_changes_ = 0;
  uint64_t clock_cut_at_ = 0;
  CutEffect cut_effect_ = CutEffect::Lost;
  bool power_failed_ = false;
  uint64_t drive_fault_at_ = 0;
  DriveFault drive_fault_ = DriveFault::NotReady;
  char drive_fault_letter_ = 'C';
  uint64_t drive_fault_struck_at_ = 0;
  std::string drive_fault_struck_in_;
  // What the struck drive was before the fault, put back when the run ends.
  struct StruckDrive {
    char Letter = 0;
    bool WasNotReady = false, WasWriteProtected = false;
    std::optional<uint64_t> FreeBefore;
  };
  std::optional<StruckDrive> struck_drive_;
  void EndDriveFault();
  uint32_t restarts_ = 0;
  bool caches_flushed_ = false;
  uint16_t reset_flag_ = 0x1234;
  std::map<FileHandle, OpenFile> open_files_;
  bool running_ = false;
};

}  // namespace sim
