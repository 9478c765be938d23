#pragma once
// The reliability harness: a starting state of the user's PC, a job the program does on it
// (the millennium test, the installation, Recover), and one interruption (a power cut at a
// write, Ctrl-Break at a key wait, a write-protected drive during one run). After the
// interruption the user goes on as a user would: the machine is switched on again (the
// second stage then runs again by itself from the replacement AUTOEXEC.BAT), KARDOLEN
// Recover is run when the test's copies stand there, and the machine is restarted. Then
// the user's boot files, the boot itself and the clock are checked.
#include <stdint.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/sim/machine.hpp"

namespace reliability {

// The date store the user's PC has before the job.
enum class StoreAtStart : uint8_t {
  None,
  Checker,      // the boot-time check's record of a day some weeks before
  EarlierTest,  // the record a finished test of last year left
  Directory,    // a directory of that name: nothing can read or write it
};

// The user's PC before the job.
struct StartState {
  const char* Name;
  uint8_t DosMajor, DosMinor;
  bool Autoexec, Config, Msdos;
  uint8_t AutoexecAttributes;
  bool StaleCopies;                   // AUTOEXEC.Y2K and CONFIG.Y2K of an earlier test
  std::optional<uint64_t> FreeBytes;  // a nearly full disk
  StoreAtStart Store = StoreAtStart::None;
  // The user's own files when they are not the usual ones: an empty file, or the first
  // lines of the test's replacement ("@Echo Off" and "Cls", an everyday AUTOEXEC.BAT).
  const char* AutoexecBytes = nullptr;
  const char* ConfigBytes = nullptr;
  bool FromSubdirectory = false;  // the program is started as C:\UTILS\KARDOLEN.EXE
};
const std::vector<StartState>& StartStates();

enum class Job : uint8_t {
  TestPassed,         // the millennium test on a clock that rolls correctly
  TestFailedInstall,  // a clock that falls back to 1980; the checker installed afterwards
  TestLeapDayFailed,  // a clock that skips 29 February 2000; the installation declined
  MenuInstall,        // the checker installed from the menu, restart with Y
  Recover,            // KARDOLEN Recover after a test interrupted at the restart warning
};
const std::vector<Job>& Jobs();
const char* JobName(Job job);
// Whether the job makes sense in the state: with stale copies the test refuses to start,
// so there is no interrupted test for Recover to finish.
bool Applies(const StartState& state, Job job);

// DriveFault: the boot drive fails (not ready, or write-protected) from one write of the
// job to the end of that run; the user puts it right and switches on again.
enum class Interruption : uint8_t { None, PowerCut, CtrlBreak, WriteProtected, DriveFault };

struct Fault {
  Interruption What = Interruption::None;
  uint64_t Write = 0;  // PowerCut: the write the power fails in, counted from the job's start
                       // (from 1); Lost leaves the disk as it was right after the one before.
                       // DriveFault: the first write that meets the fault, counted the same way
  sim::CutEffect Effect = sim::CutEffect::Lost;
  uint64_t ClockChange = 0;  // PowerCut: when not 0, the power fails just before this clock
                             // change (a set-date or set-time call) of the job instead
  sim::DriveFault Drive = sim::DriveFault::NotReady;  // DriveFault: how the drive fails
  uint32_t RunIndex = 0;                    // CtrlBreak, WriteProtected: the job's n-th run
  uint32_t KeyIndex = 0;                    // CtrlBreak: keys given before the break
  std::string Describe() const;
};

// What one program run did while the job ran (before the user's follow-up).
struct RunRecord {
  std::string Tail;
  sim::RunResult Result;
  uint32_t KeysTaken = 0;  // key entries of the script the run consumed
  bool CursorHidden = false;  // at the end of the run
  bool DriveFaultStruck = false;  // the job's drive fault began in this run
  std::string DriveFaultStruckIn;  // the change it began in (Machine::DriveFaultStruckIn)
  std::string ScreenAtEnd;
};

struct Outcome {
  std::vector<RunRecord> JobRuns;  // the runs of the job itself, in order
  uint64_t JobWrites = 0;          // writes the job made (before the follow-up)
  uint64_t JobClockChanges = 0;    // the clock changes it made
  std::vector<std::string> Lost;   // user files whose bytes are nowhere on the disk
  std::vector<std::string> NotBack;  // user files whose bytes survive only under another name
  std::vector<std::string> Other;  // the boot, the clock, stuck runs, exit codes
  // Not faults, but told: a boot file the user never had, left as a first part of one the
  // program writes, cut short by the power (it holds no line that runs anything).
  std::vector<std::string> Leftovers;
  std::string Trace;               // what happened, for a failure message
  // After a power cut: the disk as the cut left it, named as the emulated PC's sweep
  // table names its states (CutStateOf).
  std::string CutState;
  bool Clean() const { return Lost.empty() && NotBack.empty() && Other.empty(); }
  std::string Describe() const;
};

// Runs the job on a fresh machine in the given state with the fault, follows up as the
// user would and checks the end state.
Outcome RunJob(const StartState& state, Job job, const Fault& fault);

// The disk's state in the words of tests/dos/sweep/states-dos*.txt: the files other than
// the program's with their kinds ("CONFIG.Y2K=user CONFIG.SYS"), then " | store " and the
// store's last record (the test's step that wrote it, or "checker", and its day when that
// is not the test's).
std::string CutStateOf(sim::Machine& m, const StartState& state);

}  // namespace reliability
