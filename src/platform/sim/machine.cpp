// The Machine: its parts, the current-machine pointer, runs of the program, simulated time
// with the timer tick, write counting for the power cut, and path resolution.
#include "platform/sim/machine.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/common/internal.hpp"

namespace sim {

namespace {
Machine* g_current = nullptr;
// Machines alive, oldest first: when the current one goes, the newest left takes over.
std::vector<Machine*>& LiveMachines() {
  // Built on first use, so a Machine constructed during static initialisation finds the list
  // ready.
  static std::vector<Machine*> live;
  return live;
}

bool SamePointer(FarPointer a, FarPointer b) {
  return a.Offset == b.Offset && a.Segment == b.Segment;
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
}  // namespace

const char* RunEndName(RunEnd end) {
  switch (end) {
    case RunEnd::Exited:
      return "exited";
    case RunEnd::Restarted:
      return "restarted the machine";
    case RunEnd::PowerCut:
      return "lost the power";
    case RunEnd::Returned:
      return "returned without ending";
  }
  return "?";
}

const char* DriveFaultName(DriveFault fault) {
  switch (fault) {
    case DriveFault::NotReady:
      return "not ready";
    case DriveFault::WriteProtected:
      return "write-protected";
    case DriveFault::Full:
      return "full";
  }
  return "?";
}

std::string RunResult::Describe() const {
  std::string text = "tail \"" + Tail + "\": " + RunEndName(Ended);
  if (Ended == RunEnd::Exited) text += " with " + std::to_string(ExitCode);
  if (TimerLeftHooked) text += ", timer left hooked";
  if (FilesLeftOpen) text += ", " + std::to_string(FilesLeftOpen) + " files left open";
  return text;
}

std::string BootLog::Describe() const {
  std::string text = std::to_string(Boots) + " boot(s)";
  if (WindowsStarted) text += ", Windows started";
  if (StoppedAtLimit) text += ", stopped at the restart limit";
  if (PowerCut) text += ", power cut";
  text += "\n";
  for (const RunResult& run : Runs) text += "  run " + run.Describe() + "\n";
  for (const std::string& line : IgnoredLines) text += "  ignored: " + line + "\n";
  return text;
}

Machine::Machine() {
  drives_['C'] = std::make_unique<Drive>('C');
  Disk().Put("COMMAND.COM", std::string(54645, '\x90'));
  Disk().Put("KARDOLEN.EXE", std::string(32768, '\x90'));
  environment_.Set("COMSPEC", "C:\\COMMAND.COM").Set("PATH", "C:\\DOS").Set("PROMPT", "$P$G");
  boot_environment_ = environment_;
  LiveMachines().push_back(this);
  g_current = this;
}

Machine::~Machine() {
  std::vector<Machine*>& live = LiveMachines();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  // This machine has already left the list, so back() is the newest one still alive, never the one
  // being destroyed.
  if (g_current == this) g_current = live.empty() ? nullptr : live.back();
}

void Machine::MakeCurrent() { g_current = this; }

Machine& Machine::Current() {
  if (!g_current) throw std::logic_error("sim: a platform call with no Machine");
  return *g_current;
}

Drive& Machine::Disk(char letter) {
  letter = Upper(letter);
  // Guarantees a non-null entry, since operator[] alone would insert a null pointer for a new
  // letter.
  AddDrive(letter);
  return *drives_[letter];
}

bool Machine::HasDrive(char letter) const { return drives_.count(Upper(letter)) != 0; }

void Machine::AddDrive(char letter) {
  letter = Upper(letter);
  if (!drives_.count(letter)) drives_[letter] = std::make_unique<Drive>(letter);
}

RunResult Machine::Run(const std::string& tail) {
  if (program_) return RunBody(program_, tail);
  return RunBody([] { ProgramEntry(); }, tail);
}

RunResult Machine::Call(const std::function<void()>& body, const std::string& tail) {
  return RunBody(body, tail);
}

// Resets what must not leak from an earlier run, calls the body, and turns the exception that ends
// it into a RunEnd. Files on the drives and unread keys carry over.
RunResult Machine::RunBody(const std::function<void()>& body, const std::string& tail) {
  MakeCurrent();
  RunResult result;
  tail_ = tail.substr(0, 127);
  result.Tail = tail_;
  open_files_.clear();
  // A run that ended between the 0 and the scan code of an extended key would otherwise hand that
  // scan code to this one.
  keys_.DropPendingScan();
  ResetSharedPlatformState();
  running_ = true;
  // Shared by the normal and the rethrow path. The order matters: the hook is noted before the
  // vector is put back, and the open files are counted before they are cleared.
  auto finish = [this, &result] {
    running_ = false;
    EndDriveFault();
    result.TimerLeftHooked = TimerHooked();
    // DOS does not put 1Ch back: a hook left behind would call into a program that is gone.
    if (result.TimerLeftHooked) vectors_[kTimerTickInterrupt] = tick_.Chain;
    result.FilesLeftOpen = static_cast<uint32_t>(open_files_.size());
    open_files_.clear();
  };
  try {
    body();
    result.Ended = RunEnd::Returned;
  } catch (const ProgramTerminated& end) {
    result.Ended = RunEnd::Exited;
    result.ExitCode = end.Code;
  } catch (const MachineRestarted&) {
    result.Ended = RunEnd::Restarted;
  } catch (const PowerFailed&) {
    result.Ended = RunEnd::PowerCut;
  } catch (...) {
    // Anything else, such as KeysExhausted, still gets the cleanup before it goes on to the
    // caller, so the machine stays usable.
    finish();
    throw;
  }
  finish();
  return result;
}

void Machine::NoteClockPoll() {
  if (++polls_ > kPollsBeforeTimeMoves) AdvanceTime(1);
}

void Machine::AdvanceTime(uint64_t ms) {
  polls_ = 0;
  // With nothing hooked the ticks reach only the BIOS's empty handler: count them and
  // move on a day at a time.
  while (ms > 0 && !TimerHooked()) {
    // Stops at midnight because the tick count starts again there; a plain after-minus-before
    // across it would wrap around. With 40 ticks of the day left, before is kTicksPerDay - 40 and
    // 40 are added.
    uint32_t to_midnight = kMsPerDay - clock_.MsOfDay();
    uint32_t before = clock_.Ticks();
    if (ms >= to_midnight) {
      clock_.Advance(to_midnight);
      ticks_delivered_ += kTicksPerDay - before;
      ms -= to_midnight;
    } else {
      clock_.Advance(static_cast<uint32_t>(ms));
      ticks_delivered_ += clock_.Ticks() - before;
      ms = 0;
    }
  }
  while (ms > 0) {
    // Moves from tick to tick so the handler runs at each one. If the next tick is 30 ms away and
    // later ones 55 ms apart, 120 ms gives ticks at 30 and 85, then 35 ms without one.
    uint32_t to_tick = clock_.MsToNextTick();
    if (ms < to_tick) {
      clock_.Advance(static_cast<uint32_t>(ms));
      return;
    }
    clock_.Advance(to_tick);
    ms -= to_tick;
    // Comes after the clock has moved, so a handler that reads the time sees the time of its own
    // tick.
    DeliverTick();
  }
}

void Machine::DeliverTick() {
  ++ticks_delivered_;
  FarPointer target = Vector(kTimerTickInterrupt);
  // The one tick entry calls its handler and then the vector it chains to; the chain is
  // followed once, so an entry chained to itself cannot loop.
  if (SamePointer(target, kTickEntryAddress) && tick_.Handler && tick_depth_ == 0) {
    // Brings the depth back down even when the handler throws to end the program; left raised, it
    // would keep later ticks from calling a handler. While it is raised, ticks caused by the
    // handler's own waits are counted but do not enter it again.
    struct Depth {
      int& d;
      explicit Depth(int& depth) : d(depth) { ++d; }
      ~Depth() { --d; }
    } depth(tick_depth_);
    tick_.Handler();
  }
}

FarPointer Machine::Vector(uint8_t number) const {
  auto it = vectors_.find(number);
  if (it != vectors_.end()) return it->second;
  if (number == kTimerTickInterrupt) return kBiosTickVector;
  return {0, 0xF000};
}

bool Machine::TimerHooked() const {
  return SamePointer(Vector(kTimerTickInterrupt), kTickEntryAddress);
}

// The fields are set first because the throw leaves at once; RunBody catches it and reports
// Restarted.
void Machine::Restart() {
  ++restarts_;
  caches_flushed_ = true;
  reset_flag_ = 0;
  throw MachineRestarted{};
}

// The match in NextWrite is exact: after 5 writes, 6 strikes the next one, while 5 or less never
// strikes. 0 disarms it.
void Machine::CutPowerAtWrite(uint64_t n, CutEffect effect) {
  cut_at_ = n;
  cut_effect_ = effect;
}

Machine::WriteFate Machine::NextWrite() {
  ++writes_;
  if (cut_at_ != 0 && writes_ == cut_at_) {
    // Disarmed before returning, so the cut strikes once. This only reports the fate; FailPower is
    // what ends the run.
    cut_at_ = 0;
    return cut_effect_ == CutEffect::Lost ? WriteFate::Lost : WriteFate::Partial;
  }
  if (power_failed_) return WriteFate::Lost;
  return WriteFate::Proceed;
}

void Machine::FailDriveAtWrite(uint64_t n, DriveFault fault, char letter) {
  drive_fault_at_ = n;
  drive_fault_ = fault;
  drive_fault_letter_ = Upper(letter);
  // Forgets the previous strike, so DriveFaultStruckAt speaks only of the fault scheduled here.
  drive_fault_struck_at_ = 0;
  drive_fault_struck_in_.clear();
}

// Looks at writes_ + 1 because the change is not counted yet: with 4 writes made, a fault set for
// 5 strikes now.
uint16_t Machine::WriteRefusal(Drive& drive, const char* change) {
  if (drive_fault_at_ != 0 && writes_ + 1 == drive_fault_at_ && drive.Letter() == drive_fault_letter_) {
    // Disarmed at the strike: a refused change may leave the count as it was, and a second strike
    // would save the failed state as the one to put back.
    drive_fault_at_ = 0;
    drive_fault_struck_at_ = writes_ + 1;
    drive_fault_struck_in_ = change;
    // Saved before the fault changes the drive, for EndDriveFault to restore.
    struck_drive_ =
        StruckDrive{drive.Letter(), drive.NotReady(), drive.WriteProtected(), drive.FreeBytes()};
    if (drive_fault_ == DriveFault::NotReady)
      drive.SetNotReady(true);
    else if (drive_fault_ == DriveFault::WriteProtected)
      drive.SetWriteProtected(true);
    else
      drive.SetFreeBytes(0);
  }
  // A drive in both states reports not ready. A Full fault is no refusal here: it only takes the
  // free space away, and the change may go ahead.
  if (drive.NotReady()) return kErrorDriveNotReady;
  if (drive.WriteProtected()) return kErrorWriteProtected;
  return 0;
}

void Machine::EndDriveFault() {
  // A fault that is scheduled but has not struck stays armed for a later run.
  if (!struck_drive_) return;
  Drive& drive = Disk(struck_drive_->Letter);
  drive.SetNotReady(struck_drive_->WasNotReady);
  drive.SetWriteProtected(struck_drive_->WasWriteProtected);
  // The free space is put back only after a Full fault, as the other kinds never touched it.
  if (drive_fault_ == DriveFault::Full) drive.SetFreeBytes(struck_drive_->FreeBefore);
  struck_drive_.reset();
}

void Machine::NextClockChange() {
  ++clock_changes_;
  if (clock_cut_at_ == 0 || clock_changes_ != clock_cut_at_) return;
  // Cleared before FailPower throws, so the cut does not repeat. The change it prevents has
  // already been counted.
  clock_cut_at_ = 0;
  FailPower();
}

void Machine::FailPower() {
  // Set before the throw, so NextWrite answers Lost to later writes for as long as the flag
  // stands.
  power_failed_ = true;
  throw PowerFailed{};
}

// Takes the path apart from the left: drive, leading slash, name. "c:\autoexec.bat" gives letter C
// and the rest "autoexec.bat", which CanonicalName then turns into the stored form.
Machine::ResolvedPath Machine::Resolve(const std::string& path) {
  ResolvedPath resolved;
  char letter = current_drive_;
  std::string rest = path;
  if (rest.size() >= 2 && rest[1] == ':') {
    letter = Upper(rest[0]);
    rest = rest.substr(2);
  }
  // Must come before the lookup below, where operator[] would add a null drive for an unknown
  // letter and then dereference it.
  if (!HasDrive(letter)) {
    resolved.Error = kErrorPathNotFound;
    return resolved;
  }
  if (drives_[letter]->NotReady()) {
    resolved.Error = kErrorDriveNotReady;
    return resolved;
  }
  // Only one leading slash is taken off; any other left in the rest means a folder, so "\SUB\NAME"
  // ends in path not found.
  if (!rest.empty() && (rest[0] == '\\' || rest[0] == '/')) rest = rest.substr(1);
  if (rest.find('\\') != std::string::npos || rest.find('/') != std::string::npos) {
    resolved.Error = kErrorPathNotFound;  // only the root folder exists
    return resolved;
  }
  resolved.Name = CanonicalName(rest);
  if (resolved.Name.empty()) {
    resolved.Error = kErrorFileNotFound;
    return resolved;
  }
  // Set only on success, so OnDrive stays null whenever Error is set. The machine keeps ownership
  // of the drive.
  resolved.OnDrive = drives_[letter].get();
  return resolved;
}

}  // namespace sim
