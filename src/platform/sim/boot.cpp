// Power-on and restart: POST, DOS's start-up (MSDOS.SYS under DOS 7) and AUTOEXEC.BAT line
// by line, running the program again where a line names it.
#include <cctype>

#include "platform/sim/machine.hpp"

namespace sim {

namespace {

std::string UpperCase(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\x1A') break;  // the end-of-file mark ends a batch file
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The value of `key=` in MSDOS.SYS (any case), or `fallback`.
std::string OptionValue(const std::string& msdos_sys, const std::string& key,
                        const std::string& fallback) {
  for (const std::string& raw : Lines(msdos_sys)) {
    std::string line = raw;
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    line = line.substr(first);
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string name = UpperCase(line.substr(0, eq));
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
    if (name != UpperCase(key)) continue;
    std::string value = line.substr(eq + 1);
    size_t b = value.find_first_not_of(" \t");
    size_t e = value.find_last_not_of(" \t");
    return b == std::string::npos ? "" : value.substr(b, e - b + 1);
  }
  return fallback;
}

// Whether `word` names the program: "Kardolen", "KARDOLEN.EXE", "C:\Kardolen", any case.
bool NamesProgram(const std::string& word) {
  std::string name = UpperCase(word);
  size_t slash = name.find_last_of("\\:");
  if (slash != std::string::npos) name = name.substr(slash + 1);
  return name == "KARDOLEN" || name == "KARDOLEN.EXE";
}

}  // namespace

void Machine::PowerOnSelfTest() {
  power_failed_ = false;
  screen_.Reset();
  vectors_.clear();
  tick_ = TickBinding();
  keys_.DropPendingScan();
  open_files_.clear();
  current_drive_ = 'C';
  AdvanceTime(kBootMs);
}

// DOS 7's own start-up variable "winbootdir" is all that AUTOEXEC.BAT's programs see:
// Windows starts only after AUTOEXEC.BAT (log.WindowsStarted says it is to).
void Machine::StartDos(BootLog& log) {
  environment_ = boot_environment_;
  log.WindowsStarted = false;
  if (dos_.Major < 7) return;
  std::string msdos_sys = Disk('C').TryContents("MSDOS.SYS").value_or("");
  environment_.Set("winbootdir", OptionValue(msdos_sys, "WinBootDir", "C:\\WINDOWS"));
  log.WindowsStarted = OptionValue(msdos_sys, "BootGUI", "1") != "0";
}

void Machine::RunAutoexec(BootLog& log, bool& restarted) {
  std::string autoexec = Disk('C').TryContents("AUTOEXEC.BAT").value_or("");
  for (const std::string& raw : Lines(autoexec)) {
    std::string line = raw;
    size_t first = line.find_first_not_of(" \t@");
    if (first == std::string::npos) continue;
    line = line.substr(first);
    size_t end = line.find_first_of(" \t");
    std::string word = line.substr(0, end);
    std::string rest = end == std::string::npos ? "" : line.substr(end);
    std::string verb = UpperCase(word);
    if (verb == "REM") continue;
    if (verb == "ECHO" || verb == "ECHO.") continue;  // the sim never echoes commands
    if (verb == "CLS") {
      screen_.Fill({' ', 0x07});
      screen_.SetCursor(1, 1);
      continue;
    }
    if (NamesProgram(word)) {
      if (!Disk('C').Has("KARDOLEN.EXE")) {
        log.IgnoredLines.push_back(raw + "  [Bad command or file name]");
        continue;
      }
      RunResult run = Run(rest);
      log.Runs.push_back(run);
      if (run.Ended == RunEnd::PowerCut) {
        log.PowerCut = true;
        return;
      }
      if (run.Ended == RunEnd::Restarted) {
        restarted = true;
        return;
      }
      continue;
    }
    log.IgnoredLines.push_back(raw);
  }
}

BootLog Machine::Boot(uint32_t max_restarts) {
  MakeCurrent();
  BootLog log;
  for (uint32_t restarts = 0;; ++restarts) {
    PowerOnSelfTest();
    ++log.Boots;
    // Windows reads its path from MSDOS.SYS as DOS starts, before AUTOEXEC.BAT changes it.
    const std::string msdos_sys = Disk('C').TryContents("MSDOS.SYS").value_or("");
    StartDos(log);
    bool restarted = false;
    RunAutoexec(log, restarted);
    if (log.PowerCut || restarted) log.WindowsStarted = false;
    // Windows' "windir" is there for the programs run once it has started.
    if (log.WindowsStarted)
      environment_.Set("windir", OptionValue(msdos_sys, "WinDir", "C:\\WINDOWS"));
    if (log.PowerCut || !restarted) break;
    if (restarts == max_restarts) {
      log.StoppedAtLimit = true;
      break;
    }
  }
  return log;
}

BootLog Machine::RunAndFollow(const std::string& tail, uint32_t max_restarts) {
  BootLog log;
  RunResult first = Run(tail);
  log.Runs.push_back(first);
  if (first.Ended == RunEnd::PowerCut) log.PowerCut = true;
  if (first.Ended != RunEnd::Restarted) return log;
  BootLog rest = Boot(max_restarts);
  log.Runs.insert(log.Runs.end(), rest.Runs.begin(), rest.Runs.end());
  log.IgnoredLines = rest.IgnoredLines;
  log.Boots = rest.Boots;
  log.WindowsStarted = rest.WindowsStarted;
  log.StoppedAtLimit = rest.StoppedAtLimit;
  log.PowerCut = rest.PowerCut;
  return log;
}

}  // namespace sim
