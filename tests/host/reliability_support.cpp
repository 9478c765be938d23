#include "boot_file_samples.hpp"
#include "checker/day_number.hpp"
#include "millennium/records.hpp"
#include "reliability_support.hpp"
#include "sim_fixture.hpp"

#include <algorithm>
#include <cstdio>
#include <cctype>
#include <cstdio>
#include <functional>

namespace reliability {

using sim::RunEnd;

namespace {

const std::string kStaleAutoexec = "@ECHO OFF\r\nREM the AUTOEXEC.BAT of last spring\r\n";
const std::string kStaleConfig = "FILES=20\r\n";
const std::string kMinimalAutoexec = "@Echo Off\r\nCls\r\n";

constexpr int kStartYear = 1999, kStartMonth = 3, kStartDay = 15;
constexpr int kStartHour = 14, kStartMinute = 30, kStartSecond = 5;
constexpr int64_t kClockToleranceMs = 60 * 1000;

using Keys = std::vector<sim::ScriptedKey>;

sim::ScriptedKey Char(char c) {
  return {sim::ScriptedKey::Kind::Character, static_cast<uint8_t>(c), 0};
}
sim::ScriptedKey Ext(uint8_t scan) { return {sim::ScriptedKey::Kind::Extended, scan, 0}; }
const sim::ScriptedKey kEnter = Char('\r'), kEscape = Char(27), kDown = Ext(80), kUp = Ext(72);

void Load(sim::KeyScript& script, const Keys& keys) {
  script.Clear();
  for (const sim::ScriptedKey& key : keys) PressKey(script, key);
}

// Menu item 2 up to the restart warning: C at the disclaimer, Y at the DOS version.
Keys ToRestartWarning() {
  Keys keys = MenuPath();
  keys.insert(keys.end(), {kDown, kEnter, Char('c'), Char('y')});
  return keys;
}

// What the user types in each run. Screens that want "a key" take whatever comes next;
// spare keys at the end are never read on the expected path.
Keys KeysFor(Job job, const std::string& tail, bool first_run) {
  if (tail.empty() && !first_run) {
    // The program came up again by itself (a part-written line "Kardolen" at boot): the
    // user leaves it at the operating instructions.
    return {kEscape};
  }
  if (tail.empty()) {
    if (job == Job::MenuInstall) {
      Keys keys = MenuPath();
      // Item 3; Y to create a missing AUTOEXEC.BAT, Y to restart; Up and Enter leave the
      // menu (item 5) when the installation came back to it.
      keys.insert(keys.end(), {kDown, kDown, kEnter, Char('y'), Char('y'), kUp, kEnter});
      return keys;
    }
    Keys keys = ToRestartWarning();
    keys.push_back(kEnter);
    return keys;
  }
  if (tail == " Stage_2") {
    // Enter at the warning before the second restart, which only a first point passed
    // brings (the verdict's first screen takes nothing but space). Passed: space, Enter.
    // Failed: space, Enter, then Enter installs or Esc declines.
    return {kEnter, Char(' '), kEnter, job == Job::TestFailedInstall ? kEnter : kEscape,
            Char('x'), Char('x')};
  }
  if (tail == " DateChk") return {kEnter, Char('x')};
  if (tail == " Recover") return {Char('x'), Char('x')};
  return {};
}

struct UserFile {
  std::string Name;
  std::string Bytes;
};

std::string AutoexecOf(const StartState& s) {
  return s.AutoexecBytes ? std::string(s.AutoexecBytes) : kUserAutoexec;
}
std::string ConfigOf(const StartState& s) {
  return s.ConfigBytes ? std::string(s.ConfigBytes) : kUserConfig;
}

// The store's record of 1 June 1999, as the boot-time check or a finished test left it.
std::string StoreBytesOf(StoreAtStart store) {
  if (store == StoreAtStart::EarlierTest)
    return TestRecordBytes({1, 6, 1998, 10, 15, 0}, TestStep::ClockBackPassed);
  return StoreBytes({1, 6, 1998, 10, 15, 0, 8526});  // 8526: 1 June 1998
}

std::vector<UserFile> FilesOf(const StartState& s) {
  std::vector<UserFile> files;
  if (s.Autoexec) files.push_back({"AUTOEXEC.BAT", AutoexecOf(s)});
  if (s.Config) files.push_back({"CONFIG.SYS", ConfigOf(s)});
  if (s.Msdos) files.push_back({"MSDOS.SYS", kUserMsdos});
  if (s.StaleCopies) {
    files.push_back({"AUTOEXEC.Y2K", kStaleAutoexec});
    files.push_back({"CONFIG.Y2K", kStaleConfig});
  }
  return files;
}

void Prepare(sim::Machine& m, const StartState& s, Job job) {
  m.SetDosVersion(s.DosMajor, s.DosMinor);
  m.Clock().Set(kStartYear, kStartMonth, kStartDay, kStartHour, kStartMinute, kStartSecond);
  m.Clock().SetModel(job == Job::TestFailedInstall   ? sim::CenturyModel::ResetTo1980
                     : job == Job::TestLeapDayFailed ? sim::CenturyModel::SkipsLeapDay2000
                                                     : sim::CenturyModel::Correct);
  if (s.Autoexec) m.Disk().Put("AUTOEXEC.BAT", AutoexecOf(s), s.AutoexecAttributes);
  if (s.Config) m.Disk().Put("CONFIG.SYS", ConfigOf(s));
  if (s.Store == StoreAtStart::Directory) m.Disk().Put("DATETIME.Y2K", "", kAttrDirectory);
  if (s.Store == StoreAtStart::Checker || s.Store == StoreAtStart::EarlierTest)
    m.Disk().Put("DATETIME.Y2K", StoreBytesOf(s.Store), 7);
  if (s.FromSubdirectory) m.Environment().SetProgramPath("C:\\UTILS\\KARDOLEN.EXE");
  if (s.Msdos) m.Disk().Put("MSDOS.SYS", kUserMsdos, 7);
  if (s.StaleCopies) {
    m.Disk().Put("AUTOEXEC.Y2K", kStaleAutoexec);
    m.Disk().Put("CONFIG.Y2K", kStaleConfig);
  }
  m.Disk().SetFreeBytes(s.FreeBytes);
}

// Days from 1 Jan 1970 of a civil date.
int64_t DayCount(int y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

int64_t ClockMs(const sim::RealTimeClock& clock) {
  const sim::CivilDate date = clock.Date();
  return DayCount(date.Year, date.Month, date.Day) * sim::kMsPerDay + clock.MsOfDay();
}

bool IsCopyName(const std::string& name) {
  return name == "AUTOEXEC.Y2K" || name == "CONFIG.Y2K" || name == "MSDOS.Y2K";
}

// The copies of boot files that stand on the disk now and did not at the start (or not
// with these bytes): a test was interrupted and left them.
bool NewCopiesStand(sim::Machine& m, const std::vector<UserFile>& start) {
  for (const std::string& name : m.Disk().Names()) {
    if (!IsCopyName(name)) continue;
    const auto was = std::find_if(start.begin(), start.end(),
                                  [&](const UserFile& f) { return f.Name == name; });
    if (was == start.end() || was->Bytes != m.Disk().Contents(name)) return true;
  }
  return false;
}

// The program as the machine runs it: the user's keys for this run, the fault where it
// belongs, and a record of the run.
class Driver {
 public:
  Driver(sim::Machine& m, Job job) : m_(m), job_(job) {
    m_.SetProgram([this] { RunOnce(); });
  }
  ~Driver() { m_.SetProgram({}); }

  void Arm(const Fault& fault) {
    fault_ = fault;
    runs_ = 0;
    armed_ = true;
    records_.clear();
  }
  void Disarm() { armed_ = false; }
  // The next run gets these keys instead of the job's.
  void UseKeysOnce(const Keys& keys) {
    once_ = keys;
    use_once_ = true;
  }
  std::vector<RunRecord>& Records() { return records_; }
  // What every run left on the screen, the user's follow-up included.
  const std::vector<std::string>& EndScreens() const { return end_screens_; }

 private:
  void RunOnce() {
    const uint32_t index = runs_++;
    const std::string tail = m_.PspTail();
    Keys keys = use_once_ ? once_ : KeysFor(job_, tail, armed_ && index == 0);
    use_once_ = false;
    const bool here = armed_ && index == fault_.RunIndex;
    if (here && fault_.What == Interruption::CtrlBreak) {
      keys.resize(std::min<size_t>(keys.size(), fault_.KeyIndex));
      keys.push_back({sim::ScriptedKey::Kind::CtrlBreak, 0, 0});
    }
    const bool protect = here && fault_.What == Interruption::WriteProtected;
    if (protect) m_.Disk().SetWriteProtected(true);
    Load(m_.Keys(), keys);
    const size_t given = m_.Keys().Remaining();
    const bool fault_waiting = m_.DriveFaultStruckAt() == 0;
    auto record = [&] {
      end_screens_.push_back(m_.Screen().Dump());
      if (protect) m_.Disk().SetWriteProtected(false);
      if (!armed_) return;
      RunRecord r;
      r.Tail = tail;
      r.KeysTaken = static_cast<uint32_t>(given - m_.Keys().Remaining());
      r.ScreenAtEnd = m_.Screen().Dump();
      r.CursorHidden = m_.Screen().CursorHidden();
      r.DriveFaultStruck = fault_waiting && m_.DriveFaultStruckAt() != 0;
      if (r.DriveFaultStruck) r.DriveFaultStruckIn = m_.DriveFaultStruckIn();
      records_.push_back(r);
    };
    try {
      ProgramEntry();
    } catch (...) {
      record();
      throw;
    }
    record();
  }

  sim::Machine& m_;
  Job job_;
  Fault fault_;
  bool armed_ = false;
  uint32_t runs_ = 0;
  std::vector<RunRecord> records_;
  Keys once_;
  bool use_once_ = false;
  std::vector<std::string> end_screens_;
};

void Append(std::vector<sim::RunResult>& to, const sim::BootLog& log) {
  to.insert(to.end(), log.Runs.begin(), log.Runs.end());
}

// The file as it stands, against what it may be.
void CheckUserFile(sim::Machine& m, const UserFile& file, const std::vector<std::string>& allowed,
                   Outcome& out) {
  const std::optional<std::string> now = m.Disk().TryContents(file.Name);
  if (now && std::find(allowed.begin(), allowed.end(), *now) != allowed.end()) return;
  for (const std::string& name : m.Disk().Names()) {
    const std::string bytes = m.Disk().Contents(name);
    if (std::find(allowed.begin(), allowed.end(), bytes) != allowed.end()) {
      out.NotBack.push_back(file.Name + " survives only as " + name +
                            (now ? " (" + std::to_string(now->size()) + " other bytes stand in its place)"
                                 : " (no " + file.Name + ")"));
      return;
    }
  }
  out.Lost.push_back(file.Name + (now ? " holds " + std::to_string(now->size()) + " other bytes"
                                      : " is gone"));
}

// A first part of a batch file the program writes, cut before any line that names the
// program: it runs nothing at boot.
bool IsInertFirstPart(const std::string& bytes) {
  for (const std::string& whole :
       {kTestAutoexecFile, kMinimalAutoexec, kCheckerPrefixFile + kMinimalAutoexec}) {
    if (bytes.size() >= whole.size() || whole.compare(0, bytes.size(), bytes) != 0) continue;
    std::string upper = bytes;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper.find("KARDOLEN") == std::string::npos) return true;
  }
  return false;
}

void CheckFiles(sim::Machine& m, const StartState& s, Job job, Outcome& out) {
  const std::vector<UserFile> start = FilesOf(s);
  for (const UserFile& file : start) {
    std::vector<std::string> allowed = {file.Bytes};
    if (file.Name == "AUTOEXEC.BAT" && (job == Job::TestFailedInstall || job == Job::MenuInstall))
      allowed.push_back(kCheckerPrefixFile + file.Bytes);
    CheckUserFile(m, file, allowed, out);
  }
  auto had = [&](const std::string& name) {
    return std::any_of(start.begin(), start.end(), [&](const UserFile& f) { return f.Name == name; });
  };
  if (!s.Autoexec && m.Disk().Has("AUTOEXEC.BAT")) {
    const std::string now = m.Disk().Contents("AUTOEXEC.BAT");
    const bool asked_for =
        job == Job::MenuInstall &&
        (now == kMinimalAutoexec || now == kCheckerPrefixFile + kMinimalAutoexec);
    const std::string problem =
        "an AUTOEXEC.BAT the user never had stands (" + std::to_string(now.size()) + " bytes)";
    if (!asked_for && IsInertFirstPart(now))
      out.Leftovers.push_back(problem);
    else if (!asked_for)
      out.Other.push_back(problem);
  }
  if (!s.Config && m.Disk().Has("CONFIG.SYS")) {
    // Without a copy beside it, a first part of the test's CONFIG.SYS may be the user's:
    // it is left, and it sets nothing at boot that DOS would not.
    const std::string now = m.Disk().Contents("CONFIG.SYS");
    if (now.size() < kTestConfigFile.size() && kTestConfigFile.compare(0, now.size(), now) == 0)
      out.Leftovers.push_back("a CONFIG.SYS the user never had stands (" +
                              std::to_string(now.size()) + " bytes)");
    else
      out.Other.push_back("a CONFIG.SYS the user never had stands");
  }
  if (s.DosMajor == 7 && !s.Msdos && m.Disk().Has("MSDOS.SYS"))
    out.Other.push_back("an MSDOS.SYS the user never had stands");
  // The user's AUTOEXEC.BAT keeps its read-only, hidden and system bits (DOS sets the
  // archive bit as it likes).
  if (s.Autoexec && m.Disk().Has("AUTOEXEC.BAT") &&
      (m.Disk().AttributesOf("AUTOEXEC.BAT") & 7) != (s.AutoexecAttributes & 7))
    out.Other.push_back("AUTOEXEC.BAT has attributes " +
                        std::to_string(m.Disk().AttributesOf("AUTOEXEC.BAT")) + ", not " +
                        std::to_string(s.AutoexecAttributes));
  if (s.Msdos && m.Disk().Has("MSDOS.SYS") && m.Disk().AttributesOf("MSDOS.SYS") != 7)
    out.Other.push_back("MSDOS.SYS has attributes " +
                        std::to_string(m.Disk().AttributesOf("MSDOS.SYS")) + ", not 7");
  for (const std::string& name : m.Disk().Names())
    if (IsCopyName(name) && !had(name)) out.Other.push_back(name + " is left behind");
}

// The store is as the user had it, or holds one record of a run that may write it: the
// test's own (any step) after a test that started, the installation's after an
// installation. A run that was refused, or that changed nothing, leaves it alone.
void CheckStore(sim::Machine& m, const StartState& s, Job job, const Fault& fault, Outcome& out) {
  const std::optional<std::string> before =
      s.Store == StoreAtStart::Checker || s.Store == StoreAtStart::EarlierTest
          ? std::optional<std::string>(StoreBytesOf(s.Store))
          : std::nullopt;
  const std::optional<std::string> now = m.Disk().TryContents("DATETIME.Y2K");
  if (s.Store == StoreAtStart::Directory) {
    if (!now || m.Disk().AttributesOf("DATETIME.Y2K") != kAttrDirectory)
      out.Other.push_back("the directory DATETIME.Y2K is gone or changed");
    return;
  }
  if (now == before && (!now || m.Disk().AttributesOf("DATETIME.Y2K") == 7)) return;
  const bool refused = s.FromSubdirectory || s.StaleCopies;
  // A cut or a failing drive may leave a store half made by any run that writes it.
  const bool torn_allowed = !refused && fault.What != Interruption::None &&
                            fault.What != Interruption::CtrlBreak;
  if (torn_allowed) return;
  bool fits = false;
  if (now && now->size() == 16 && m.Disk().AttributesOf("DATETIME.Y2K") == 7 && !refused) {
    int32_t day_number = 0;
    for (int i = 0; i < 4; ++i)
      day_number |= static_cast<int32_t>(static_cast<uint8_t>((*now)[12 + i])) << (8 * i);
    // A break at the second restart's warning ends the test with a record of its own.
    const bool tests = (day_number <= DayNumberOfStep(TestStep::Started) &&
                        day_number >= DayNumberOfStep(TestStep::ClockBack)) ||
                       day_number == DayNumberOfStep(TestStep::SecondNotMade) ||
                       day_number == DayNumberOfStep(TestStep::SecondBackFailed);
    fits = job == Job::MenuInstall || tests || job == Job::TestFailedInstall;
  }
  if (!fits)
    out.Other.push_back(now ? "DATETIME.Y2K holds " + std::to_string(now->size()) +
                                  " bytes no run of this job may leave"
                            : "DATETIME.Y2K is gone");
}

// What a file holds, in the words of the emulated PC's sweep table: a user's boot file,
// the test's replacement of one, a first part of either, empty, or something else.
std::string KindOf(const std::string& bytes, const StartState& s) {
  if (bytes.empty()) return "empty";
  const auto starts = [&](const std::string& whole) { return whole.compare(0, bytes.size(), bytes) == 0 && bytes.size() <= whole.size(); };
  for (const UserFile& f : FilesOf(s))
    if (starts(f.Bytes)) return (bytes.size() == f.Bytes.size() ? "user " : "part of user ") + f.Name;
  const std::pair<const char*, std::string> tests[] = {{"AUTOEXEC.BAT", kTestAutoexecFile},
                                                       {"CONFIG.SYS", kTestConfigFile},
                                                       {"MSDOS.SYS", TestMsdosSysFile()}};
  for (const auto& [name, whole] : tests)
    if (starts(whole)) return std::string(bytes.size() == whole.size() ? "test " : "part of test ") + name;
  return "other";
}

// A verdict belongs only to a test whose clock change took place: on a clock that rolls
// correctly no screen may say it failed, on one that does not none may say it passed.
void CheckVerdicts(const std::vector<std::string>& screens, Job job, Outcome& out) {
  const char* false_verdict =
      job == Job::TestPassed                                           ? "BIOS Test Failed"
      : job == Job::TestFailedInstall || job == Job::TestLeapDayFailed ? "All Tests Passed"
                                                                       : nullptr;
  if (!false_verdict) return;
  for (const std::string& screen : screens)
    if (screen.find(false_verdict) != std::string::npos ||
        (job == Job::TestPassed && screen.find("failed the millennium test") != std::string::npos)) {
      out.Other.push_back(std::string("a run shows \"") + false_verdict + "\"");
      return;
    }
}

void CheckClock(sim::Machine& m, int64_t start_ms, uint64_t start_since_power_on, Outcome& out) {
  const int64_t real = start_ms + static_cast<int64_t>(m.Clock().MsSincePowerOn() - start_since_power_on);
  const int64_t shown = ClockMs(m.Clock());
  const int64_t off = shown - real;
  if (off > kClockToleranceMs || off < -kClockToleranceMs)
    out.Other.push_back("the clock shows " + m.Clock().Describe() + ", " +
                        std::to_string(off / 1000) + " s off the real time");
}

// The power failed at one of the first stage's two clock calls (the date, then the time):
// the clock never held the last second of 1999 by the test's hand.
bool CutBeforeTheClockWasSet(const Fault& fault, const Outcome& out) {
  return fault.What == Interruption::PowerCut && fault.ClockChange != 0 && !out.JobRuns.empty() &&
         out.JobRuns.front().Tail.empty() && out.JobRuns.front().Result.Ended == RunEnd::PowerCut;
}

void CheckNoVerdict(const std::vector<std::string>& screens, Outcome& out) {
  for (const std::string& screen : screens)
    for (const char* verdict : {"All Tests Passed", "BIOS Test Failed"})
      if (screen.find(verdict) != std::string::npos)
        out.Other.push_back(std::string("a run shows \"") + verdict +
                            "\" on a clock the test did not finish setting");
}

sim::CivilDate DayBefore(sim::CivilDate d) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (--d.Day >= 1) return d;
  if (--d.Month < 1) {
    d.Month = 12;
    --d.Year;
  }
  const bool leap = (d.Year % 4 == 0 && d.Year % 100 != 0) || d.Year % 400 == 0;
  d.Day = d.Month == 2 && leap ? 29 : kDays[d.Month - 1];
  return d;
}

std::string DateText(sim::CivilDate d) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%04d", d.Day, d.Month, d.Year);
  return text;
}

// The date guard after the job: the store the next boot's check meets vouches for a date
// no earlier than the one the user's store vouched for and no later than the real day; a
// clock one day behind it gets it proposed, a clock on it is asked nothing.
void CheckKnownGoodDate(sim::Machine& m, Driver& driver, const StartState& s,
                        const std::string& store, int64_t start_ms, Outcome& out) {
  if (store.empty() || store.size() % 16 != 0) return;  // a torn store: CheckStore's part
  auto word = [&](size_t at) {
    return static_cast<uint8_t>(store[store.size() - 16 + at]) |
           static_cast<uint8_t>(store[store.size() - 16 + at + 1]) << 8;
  };
  const sim::CivilDate known{word(4), word(2), word(0)};
  auto number = [](sim::CivilDate d) {
    return DayNumberOf(static_cast<uint16_t>(d.Year), static_cast<uint16_t>(d.Month),
                       static_cast<uint16_t>(d.Day));
  };
  int32_t stored_number = 0;
  for (int i = 0; i < 4; ++i)
    stored_number |= static_cast<int32_t>(static_cast<uint8_t>(store[store.size() - 4 + i])) << (8 * i);
  // A record half written over another carries one date and the other's number: the check
  // goes by the number then.
  const bool whole = stored_number == 0 || stored_number < -32768 || stored_number == number(known);
  const int32_t vouched = whole ? number(known) : stored_number;
  const std::string where = "the store vouches for " + DateText(known);
  if (s.Store == StoreAtStart::Checker || s.Store == StoreAtStart::EarlierTest) {
    if (vouched < number({1998, 6, 1})) out.Other.push_back(where + ", before the user's 01:06:1998");
  }
  if (DayCount(known.Year, known.Month, known.Day) > start_ms / sim::kMsPerDay + 1)
    out.Other.push_back(where + ", after the real day");
  if (!whole) return;

  struct Boot {
    sim::CivilDate clock;
    bool proposes;
  };
  const sim::CivilDate before = DayBefore(known);
  const bool numbers_differ = number(before) != number(known);
  for (const Boot& boot : {Boot{known, false}, Boot{before, numbers_differ}}) {
    m.Disk().Put("DATETIME.Y2K", store, 7);
    m.Clock().Set(boot.clock.Year, boot.clock.Month, boot.clock.Day, 12, 0, 0);
    driver.Arm(Fault{});
    const sim::RunResult run = m.Run(" DateChk");
    const bool asked = driver.Records().empty() || driver.Records().back().KeysTaken != 0;
    driver.Disarm();
    const std::string at = where + "; DateChk on " + DateText(boot.clock) + " ";
    if (run.Ended != RunEnd::Exited || run.ExitCode != 0) out.Other.push_back(at + run.Describe());
    if (asked != boot.proposes)
      out.Other.push_back(at + (boot.proposes ? "proposes nothing" : "asks a question"));
    if (boot.proposes && !(m.Clock().Date() == known))
      out.Other.push_back(at + "leaves the clock on " + DateText(m.Clock().Date()));
  }
}

// The user switches on once more: the machine must come up in the user's own files.
void CheckFinalBoot(sim::Machine& m, Outcome& out) {
  const sim::BootLog log = m.Boot();
  out.Trace += "final boot: " + log.Describe();
  if (log.StoppedAtLimit) out.Other.push_back("the final boot keeps restarting");
  for (const sim::RunResult& run : log.Runs) {
    if (run.Tail == " Stage_2") out.Other.push_back("the final boot runs the second stage again");
    if (run.Ended != RunEnd::Exited || run.ExitCode != 0)
      out.Other.push_back("the final boot's run " + run.Describe());
  }
}

}  // namespace

const std::vector<StartState>& StartStates() {
  static const std::vector<StartState> states = {
      {"no boot files", 6, 22, false, false, false, 0, false, std::nullopt},
      {"AUTOEXEC.BAT only", 6, 22, true, false, false, 0, false, std::nullopt},
      {"both boot files", 6, 22, true, true, false, 0, false, std::nullopt},
      {"DOS 7 with MSDOS.SYS", 7, 10, true, true, true, 0, false, std::nullopt},
      {"DOS 7 without AUTOEXEC.BAT", 7, 10, false, true, true, 0, false, std::nullopt},
      {"read-only AUTOEXEC.BAT", 6, 22, true, true, false, kAttrReadOnly, false, std::nullopt},
      {"stale .Y2K copies", 6, 22, true, true, false, 0, true, std::nullopt},
      {"full disk", 6, 22, true, true, false, 0, false, uint64_t{40}},
      {"full disk under DOS 7", 7, 10, true, true, true, 0, false, uint64_t{200}},
      {"a store left by the checker", 6, 22, true, true, false, 0, false, std::nullopt,
       StoreAtStart::Checker},
      {"a store left by an earlier test", 7, 10, true, true, true, 0, false, std::nullopt,
       StoreAtStart::EarlierTest},
      {"a directory named DATETIME.Y2K", 6, 22, true, true, false, 0, false, std::nullopt,
       StoreAtStart::Directory},
      {"empty boot files", 6, 22, true, true, false, 0, false, std::nullopt,
       StoreAtStart::None, "", ""},
      {"AUTOEXEC.BAT of @Echo Off and Cls", 6, 22, true, false, false, 0, false, std::nullopt,
       StoreAtStart::Checker, "@Echo Off\r\nCls\r\n"},
      {"started from C:\\UTILS", 6, 22, true, true, false, 0, false, std::nullopt,
       StoreAtStart::Checker, nullptr, nullptr, true},
  };
  return states;
}

const std::vector<Job>& Jobs() {
  static const std::vector<Job> jobs = {Job::TestPassed, Job::TestFailedInstall,
                                        Job::TestLeapDayFailed, Job::MenuInstall, Job::Recover};
  return jobs;
}

const char* JobName(Job job) {
  switch (job) {
    case Job::TestPassed:
      return "millennium test, passed";
    case Job::TestFailedInstall:
      return "millennium test, failed, checker installed";
    case Job::TestLeapDayFailed:
      return "millennium test, 29 February 2000 failed, installation declined";
    case Job::MenuInstall:
      return "installation from the menu";
    case Job::Recover:
      return "Recover after an interrupted test";
  }
  return "?";
}

bool Applies(const StartState& state, Job job) {
  // With stale copies, from a subdirectory or beside a store it cannot write, the test
  // refuses to start: there is no interrupted test for Recover to finish.
  const bool test_refused = state.StaleCopies || state.FromSubdirectory ||
                            state.Store == StoreAtStart::Directory;
  return !(test_refused && job == Job::Recover);
}

std::string Fault::Describe() const {
  switch (What) {
    case Interruption::None:
      return "no fault";
    case Interruption::PowerCut:
      if (ClockChange != 0) return "power cut before clock change " + std::to_string(ClockChange);
      // The write the power fails in is lost whole, or half stored.
      if (Effect == sim::CutEffect::Partial)
        return "power cut in the middle of write " + std::to_string(Write);
      return "power cut right after write " + std::to_string(Write - 1) + " (write " +
             std::to_string(Write) + " lost)";
    case Interruption::CtrlBreak:
      return "Ctrl-Break at key wait " + std::to_string(KeyIndex + 1) + " of run " +
             std::to_string(RunIndex + 1);
    case Interruption::WriteProtected:
      return "drive write-protected during run " + std::to_string(RunIndex + 1);
    case Interruption::DriveFault:
      return std::string("drive ") + sim::DriveFaultName(Drive) + " from write " +
             std::to_string(Write) + " on";
  }
  return "?";
}

std::string Outcome::Describe() const {
  std::string text;
  for (const std::string& s : Lost) text += "  LOST: " + s + "\n";
  for (const std::string& s : NotBack) text += "  NOT BACK: " + s + "\n";
  for (const std::string& s : Other) text += "  " + s + "\n";
  for (const std::string& s : Leftovers) text += "  left over, harmless: " + s + "\n";
  return text;
}

std::string CutStateOf(sim::Machine& m, const StartState& s) {
  std::string files;
  for (const std::string& name : m.Disk().Names()) {
    if (name == "KARDOLEN.EXE" || name == "COMMAND.COM" || name == "DATETIME.Y2K" || name == "BOOTLOG.TXT") continue;
    files += (files.empty() ? "" : " ") + name + "=" + KindOf(m.Disk().Contents(name), s);
  }
  std::string record = "none";
  if (const auto store = m.Disk().TryContents("DATETIME.Y2K")) {
    if (store->empty() || store->size() % 16) {
      record = store->size() % 16 ? "torn record" : "torn (empty)";
    } else {
      const std::string last = store->substr(store->size() - 16);
      const auto word = [&](int i) { return static_cast<uint8_t>(last[2 * i]) | static_cast<uint8_t>(last[2 * i + 1]) << 8; };
      int32_t day_number = 0;
      for (int i = 0; i < 4; ++i) day_number |= static_cast<int32_t>(static_cast<uint8_t>(last[12 + i])) << (8 * i);
      record = day_number == 0 ? "day 0" : "checker";
      const std::pair<TestStep, const char*> steps[] = {
          {TestStep::Started, "Started"}, {TestStep::ClockMoved, "ClockMoved"},
          {TestStep::ClockBackPassed, "ClockBackPassed"}, {TestStep::ClockBackFailed, "ClockBackFailed"},
          {TestStep::ClockBack, "ClockBack"}, {TestStep::ClockMoving, "ClockMoving"},
          {TestStep::ClockSetBack, "ClockSetBack"}};
      for (const auto& [step, name] : steps)
        if (day_number == DayNumberOfStep(step)) record = name;
      if (word(0) != kStartDay || word(1) != kStartMonth || word(2) != kStartYear) {
        char day[16];
        std::snprintf(day, sizeof day, " %04d-%02d-%02d", word(2), word(1), word(0));
        record += day;
      }
    }
  }
  return files + " | store " + record;
}

Outcome RunJob(const StartState& state, Job job, const Fault& fault) {
  const StartState& s = state;
  sim::Machine m;
  Prepare(m, state, job);
  const int64_t start_ms =
      DayCount(kStartYear, kStartMonth, kStartDay) * sim::kMsPerDay +
      ((kStartHour * 60 + kStartMinute) * 60 + kStartSecond) * 1000;
  const uint64_t start_since_power_on = m.Clock().MsSincePowerOn();
  const std::vector<UserFile> start = FilesOf(state);
  Driver driver(m, job);
  Outcome out;
  std::vector<sim::RunResult> results;

  if (job == Job::Recover) {
    // The test stops at the restart warning: the user switches off there, and runs
    // Recover once the machine is on again.
    driver.UseKeysOnce(ToRestartWarning());
    try {
      (void)m.Run("");
    } catch (const sim::KeysExhausted&) {
    }
  }
  const uint64_t writes_before = m.WriteCount();
  const uint64_t clock_changes_before = m.ClockChangeCount();
  driver.Arm(fault);
  if (fault.What == Interruption::PowerCut && fault.ClockChange != 0)
    m.CutPowerAtClockChange(clock_changes_before + fault.ClockChange);
  else if (fault.What == Interruption::PowerCut)
    m.CutPowerAtWrite(writes_before + fault.Write, fault.Effect);
  if (fault.What == Interruption::DriveFault) m.FailDriveAtWrite(writes_before + fault.Write, fault.Drive);

  try {
    sim::BootLog log;
    if (job == Job::Recover) {
      log.Runs.push_back(m.Run(" Recover"));
      log.PowerCut = log.Runs.back().Ended == RunEnd::PowerCut;
    } else {
      log = m.RunAndFollow("");
    }
    out.JobWrites = m.WriteCount() - writes_before;
    out.JobClockChanges = m.ClockChangeCount() - clock_changes_before;
    m.CancelPowerCut();
    m.CancelDriveFault();
    Append(results, log);
    out.Trace += "job: " + log.Describe();
    if (log.StoppedAtLimit) out.Other.push_back("the job keeps restarting the machine");
    out.JobRuns = driver.Records();
    for (size_t i = 0; i < out.JobRuns.size() && i < results.size(); ++i)
      out.JobRuns[i].Result = results[i];
    driver.Disarm();

    // The user goes on: power back on after a cut, or after a drive error (the drive put
    // right) that ended the program; Recover where copies stand.
    const bool stopped_by_drive = fault.What == Interruption::DriveFault && !log.Runs.empty() &&
                                  log.Runs.back().Ended == RunEnd::Exited;
    if (stopped_by_drive) {
      const sim::BootLog after = m.Boot();
      out.Trace += "drive put right, switched on again: " + after.Describe();
      if (after.StoppedAtLimit) out.Other.push_back("after the drive error the machine keeps restarting");
    }
    if (log.PowerCut) {
      out.CutState = CutStateOf(m, state);
      const sim::BootLog after = m.Boot();
      out.Trace += "switched on again: " + after.Describe();
      if (after.StoppedAtLimit) out.Other.push_back("after the cut the machine keeps restarting");
    }
    if (NewCopiesStand(m, start)) {
      const sim::RunResult recover = m.Run(" Recover");
      out.Trace += "user runs Recover: " + recover.Describe() + "\n";
    }
    // What the next boot's check will meet.
    const std::optional<std::string> store_for_next_boot = m.Disk().TryContents("DATETIME.Y2K");
    const sim::BootLog restart = m.Boot();
    out.Trace += "user restarts: " + restart.Describe();
    if (restart.StoppedAtLimit) out.Other.push_back("the user's restart keeps restarting");
    CheckFiles(m, state, job, out);
    CheckStore(m, state, job, fault, out);
    CheckClock(m, start_ms, start_since_power_on, out);
    CheckVerdicts(driver.EndScreens(), job, out);
    if (CutBeforeTheClockWasSet(fault, out)) CheckNoVerdict(driver.EndScreens(), out);
    CheckFinalBoot(m, out);
    if (s.Store != StoreAtStart::Directory && store_for_next_boot)
      CheckKnownGoodDate(m, driver, s, *store_for_next_boot, start_ms, out);
  } catch (const sim::KeysExhausted& stuck) {
    out.Other.push_back(std::string("a run waits for a key the user was not expected to give: ") +
                        stuck.what());
  }
  out.Trace += m.Disk().Listing();
  return out;
}

}  // namespace reliability
