// COMMAND.COM /c with one command: ren, del, copy, as DOS 6 carries them out. Hidden and
// system files are not found. Messages go to the screen through the console, or to the
// redirection target.
#include "platform/sim/interpreter.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

namespace sim {

namespace {

constexpr const char kNotFound[] = "File not found";
constexpr const char kDuplicate[] = "Duplicate file name or file not found";
constexpr const char kAccessDenied[] = "Access denied";
// COMMAND.COM's own critical-error prompt would follow these; the sim answers it with
// Fail, so the command stops quietly after the message and changes nothing more.
constexpr const char kWriteProtect[] = "Write protect error writing drive ";
// The closing blank is for the drive letter added when the message is said.
constexpr const char kNotReadyReading[] = "Not ready reading drive ";
constexpr const char kNotReadyWriting[] = "Not ready writing drive ";
constexpr const char kBadCommand[] = "Bad command or file name";
constexpr const char kMissingParameter[] = "Required parameter missing";
constexpr const char kOntoItself[] = "File cannot be copied onto itself";
constexpr const char kCreationError[] = "File creation error";
constexpr const char kDiskFull[] = "Insufficient disk space";

std::string UpperCase(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// Runs of separators count as one and no empty word comes out: "copy a.txt,b.txt" gives three
// words.
std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> words;
  std::string word;
  for (char c : s) {
    if (c == ' ' || c == '\t' || c == ',' || c == ';' || c == '=') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// Read-only files stay visible, which is why Delete tests for them itself.
bool Visible(const DosFile& f) { return (f.Attributes & (kAttrHidden | kAttrSystem)) == 0; }

// A source argument: drive and pattern; the files it finds, in name order.
struct Source {
  // Stays null when the drive does not exist, is not ready, or the path goes below the root.
  Drive* OnDrive = nullptr;
  std::string Pattern;
  // Copies of the names, so a command can erase and insert files while it walks the list.
  std::vector<std::string> Matches;
  bool NotReady = false;  // the drive could not be read: the message is said, nothing more
};

// Takes off a drive letter and one leading backslash, then tests every file on that drive:
// "a:\*.bat" looks on A for "*.BAT". Failures are told through the fields of Source; the caller
// chooses the message.
Source Find(Machine& m, const std::string& argument) {
  Source source;
  std::string path = argument;
  char letter = m.CurrentDrive();
  if (path.size() >= 2 && path[1] == ':') {
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
    path = path.substr(2);
  }
  if (!path.empty() && path[0] == '\\') path = path.substr(1);
  if (!m.HasDrive(letter) || path.find('\\') != std::string::npos) return source;
  if (m.Disk(letter).NotReady()) {
    source.NotReady = true;
    return source;
  }
  source.OnDrive = &m.Disk(letter);
  source.Pattern = UpperCase(path);
  for (const auto& [name, file] : source.OnDrive->Files()) {
    // Without wildcards the name is cut to 8.3 first, so "config.backup" finds CONFIG.BAC.
    bool hit = HasWildcard(source.Pattern) ? MatchesWildcard(source.Pattern, name)
                                           : name == CanonicalName(source.Pattern);
    if (hit && Visible(file)) source.Matches.push_back(name);
  }
  return source;
}

// Carries out one command for RunInterpreter. Messages are gathered in run_, and RunInterpreter
// decides afterwards where they go. Use a fresh object for each command, because an "All" answer
// lasts as long as the object.
class Command {
 public:
  Command(Machine& m, CommandRun& run) : m_(m), run_(run) {}

  void Say(const std::string& line) { run_.Messages.push_back(line); }

  // Counts the write; a power cut in a directory change loses it.
  void DirectoryWrite() {
    // Must come before the directory is touched. A Partial fate is treated like a lost one, since
    // a directory change is not half done here.
    if (m_.NextWrite() != Machine::WriteFate::Proceed) m_.FailPower();
  }

  void Rename(const std::vector<std::string>& args) {
    if (args.size() < 2) return Say(kMissingParameter);
    Source source = Find(m_, args[0]);
    if (source.NotReady) return NotReadyReading(args[0]);
    std::string target = UpperCase(args[1]);
    // The new name may carry no drive or path: a rename stays on the source's drive.
    if (!source.OnDrive || source.Matches.empty() || target.find_first_of(":\\") != std::string::npos)
      return Say(kDuplicate);
    for (const std::string& name : source.Matches) {
      // For "ren *.bat *.old", AUTOEXEC.BAT yields AUTOEXEC.OLD. A target without wildcards gives
      // each match the same name, so only the first can get it.
      std::string new_name = CanonicalName(ApplyWildcard(target, name));
      // Find ignores attributes, so a hidden file blocks the name too, and so does the file's own
      // old name. The remaining matches are still tried.
      if (new_name.empty() || source.OnDrive->Find(new_name)) {
        Say(kDuplicate);
        continue;
      }
      if (Refused(*source.OnDrive)) return;
      DirectoryWrite();
      // A copy, because Erase destroys the stored file.
      DosFile file = *source.OnDrive->Find(name);
      file.Name = new_name;
      source.OnDrive->Erase(name);
      if (source.OnDrive->RenameLosesFileInFullRoot()) {
        source.OnDrive->FreeRootEntry();
        continue;
      }
      // Erase has just given these bytes back to the free space; taking them again leaves the
      // total as it was.
      source.OnDrive->Reserve(file.Bytes.size());
      source.OnDrive->Insert(new_name) = file;
    }
  }

  void Delete(const std::vector<std::string>& args) {
    if (args.empty()) return Say(kMissingParameter);
    Source source = Find(m_, args[0]);
    if (source.NotReady) return NotReadyReading(args[0]);
    if (!source.OnDrive || source.Matches.empty()) return Say(kNotFound);
    for (const std::string& name : source.Matches) {
      // Find cannot return null: the name came from this drive's list, and each name is erased at
      // most once. A read-only file is passed over and the rest still go.
      if (source.OnDrive->Find(name)->Attributes & kAttrReadOnly) {
        Say(kAccessDenied);
        continue;
      }
      // Asked before each write. A refusal ends the command, leaving earlier deletions in place.
      if (Refused(*source.OnDrive)) return;
      DirectoryWrite();
      source.OnDrive->Erase(name);
    }
  }

  void Copy(const std::vector<std::string>& args) {
    if (args.empty()) return Say(kMissingParameter);
    Source source = Find(m_, args[0]);
    if (source.NotReady) return NotReadyReading(args[0]);
    if (!source.OnDrive || source.Matches.empty()) {
      Say(kNotFound);
      return Copied(0);
    }
    // Without a target the files go to the current drive under their own names, so "copy a:x.txt"
    // needs just one argument.
    std::string target = args.size() > 1 ? args[1] : "";
    char letter = m_.CurrentDrive();
    if (target.size() >= 2 && target[1] == ':') {
      letter = static_cast<char>(std::toupper(static_cast<unsigned char>(target[0])));
      target = target.substr(2);
    }
    // The root is the only folder a drive has, so "\x.txt" and "x.txt" mean the same; a further
    // backslash is an invalid directory.
    if (!target.empty() && target[0] == '\\') target = target.substr(1);
    if (!m_.HasDrive(letter) || target.find('\\') != std::string::npos) {
      Say("Invalid directory");
      return Copied(0);
    }
    Drive& to = m_.Disk(letter);
    // Unlike the other early exits, this one says no count of copied files.
    if (to.NotReady()) {
      Say(kNotReadyReading + std::string(1, to.Letter()));
      return;
    }
    int copied = 0;
    for (const std::string& name : source.Matches) {
      std::string new_name = target.empty() ? name : CanonicalName(ApplyWildcard(target, name));
      if (new_name.empty()) {
        Say(kCreationError);
        continue;
      }
      // Both the drive and the name must agree; the same name on another drive is an ordinary
      // copy.
      if (&to == source.OnDrive && new_name == name) {
        Say(kOntoItself);
        continue;
      }
      // False means a refused drive, a full disk or a full root directory, and ends the loop.
      // Files copied before that stay and are counted.
      if (!CopyOne(*source.OnDrive->Find(name), to, new_name)) break;
      ++copied;
    }
    Copied(copied);
  }

 private:
  // Whether the drive refuses the change about to be made, saying DOS's message if so.
  bool Refused(Drive& drive) {
    // Zero means the write may go ahead. Any error but "drive not ready" is reported as write
    // protection.
    const uint16_t error = m_.WriteRefusal(drive, "command");
    if (error == 0) return false;
    Say(std::string(error == kErrorDriveNotReady ? kNotReadyWriting : kWriteProtect) +
        drive.Letter());
    return true;
  }

  // Works the letter out from the argument again, because Find leaves OnDrive null for such a
  // drive.
  void NotReadyReading(const std::string& argument) {
    char letter = m_.CurrentDrive();
    if (argument.size() >= 2 && argument[1] == ':')
      letter = static_cast<char>(std::toupper(static_cast<unsigned char>(argument[0])));
    Say(kNotReadyReading + std::string(1, letter));
  }

  void Copied(int n) { Say("        " + std::to_string(n) + " file(s) copied"); }

  // Copies in binary, as DOS does from file to file; the target gets attributes 0.
  bool CopyOne(const DosFile& from, Drive& to, const std::string& new_name) {
    std::string bytes = from.Bytes;
    DosFile* existing = to.Find(new_name);
    if (existing && (existing->Attributes & kAttrReadOnlyHiddenSystem)) {
      Say(kAccessDenied);
      return true;
    }
    // Overwriting needs no new directory entry, so a full root stops only new names.
    if (!existing && to.RootDirectoryFull()) {
      Say(kCreationError);
      return false;
    }
    if (Refused(to)) return false;
    if (existing && m_.CopyAsksBeforeOverwriting() && !overwrite_all_) {
      Say("Overwrite " + new_name + " (Yes/No/All)?");
      char answer = AnswerFromKeyboard();
      // Holds for the remaining files of this command.
      if (answer == 'A') overwrite_all_ = true;
      if (answer == 'N') return true;
    }
    // Read before the old contents are cleared below.
    uint64_t old_size = existing ? existing->Bytes.size() : 0;
    Machine::WriteFate fate = m_.NextWrite();
    // Comes before any change to space or contents, so a lost write leaves the old target whole.
    if (fate == Machine::WriteFate::Lost) m_.FailPower();
    // The old copy's space counts toward the new one: with 10 bytes free and a 50-byte old file,
    // 60 bytes fit.
    to.Release(old_size);
    if (existing) existing->Bytes.clear();  // its space is free again
    uint64_t granted = to.Reserve(bytes.size());
    if (granted < bytes.size()) {
      // DOS removes the part-written copy when the disk fills.
      to.Release(granted);
      // The old contents were cleared above, so Erase gives back 0 bytes for them and the old size
      // is not credited twice. For a new name there is nothing to erase.
      to.Erase(new_name);
      Say(kDiskFull);
      if (fate == Machine::WriteFate::Partial) m_.FailPower();
      return false;
    }
    DosFile& file = to.Insert(new_name);
    file.Attributes = 0;
    if (fate == Machine::WriteFate::Partial) {
      // Half is kept, rounded down, and the space for the rest goes back: of 5 bytes, 2 are stored
      // and 3 released.
      to.Release(bytes.size() - bytes.size() / 2);
      file.Bytes = bytes.substr(0, bytes.size() / 2);
      m_.FailPower();
    }
    file.Bytes = bytes;
    return true;
  }

  // Y, N or A, as COPY reads it: other keys are ignored, Enter alone does not answer.
  char AnswerFromKeyboard() {
    for (;;) {
      char key = static_cast<char>(std::toupper(WaitKey()));
      if (key == 'Y' || key == 'N' || key == 'A') return key;
    }
  }

  Machine& m_;
  CommandRun& run_;
  bool overwrite_all_ = false;
};

// Splits "copy a b > nul" into the command and the redirection target.
void SplitRedirection(const std::string& line, std::string& command, std::string& target,
                      bool& append) {
  // The first ">" decides. "del x >> a:log.txt" gives the command "del x ", append true and the
  // target "a:log.txt"; words after the target are dropped.
  size_t at = line.find('>');
  if (at == std::string::npos) {
    command = line;
    // Target and append keep the values the caller gave them, so they must be set beforehand.
    return;
  }
  command = line.substr(0, at);
  append = at + 1 < line.size() && line[at + 1] == '>';
  std::vector<std::string> words = Words(line.substr(at + (append ? 2 : 1)));
  target = words.empty() ? "" : words[0];
}

bool IsNul(const std::string& target) {
  std::string t = UpperCase(target);
  // The drive goes first, then closing colons, so "c:nul" and "NUL:" both count.
  if (t.size() >= 2 && t[1] == ':') t = t.substr(2);
  while (!t.empty() && t.back() == ':') t.pop_back();
  return t == "NUL" || t == "\\DEV\\NUL" || t == "NUL.";
}

}  // namespace

// The path must equal the machine's configured interpreter, apart from case, and the file must be
// there. Once it is deleted or renamed this turns false.
bool NamesInterpreter(Machine& machine, const std::string& path) {
  if (UpperCase(path) != UpperCase(machine.CommandInterpreter())) return false;
  Machine::ResolvedPath p = machine.Resolve(path);
  return p.Error == 0 && p.OnDrive->Find(p.Name) != nullptr;
}

void RunInterpreter(Machine& machine, CommandRun& run) {
  std::string line = Trim(run.Tail);
  // Anything but a leading /c does nothing and says nothing. No blank is needed after it: "/cdel
  // x" works as well.
  if (line.size() < 2 || line[0] != '/' || (line[1] != 'c' && line[1] != 'C')) return;
  std::string command, target;
  bool append = false;
  SplitRedirection(line.substr(2), command, target, append);
  std::vector<std::string> words = Words(command);
  if (words.empty()) return;

  Command doing(machine, run);
  std::string verb = UpperCase(words[0]);
  std::vector<std::string> args(words.begin() + 1, words.end());
  if (verb == "REN" || verb == "RENAME") {
    doing.Rename(args);
  } else if (verb == "DEL" || verb == "ERASE") {
    doing.Delete(args);
  } else if (verb == "COPY") {
    doing.Copy(args);
  } else {
    doing.Say(kBadCommand);
  }

  // The command has been carried out by now; only its output is dropped. The messages stay in
  // `run` for the caller.
  if (!target.empty() && IsNul(target)) return;
  if (!target.empty()) {
    // Output to a file: one more write, through the platform like any program's.
    std::string text;
    for (const std::string& m : run.Messages) text += m + "\r\n";
    Machine::ResolvedPath p = machine.Resolve(target);
    // If the target cannot be resolved or written, the output is lost without a word, but what the
    // command did remains.
    if (p.Error || machine.WriteRefusal(*p.OnDrive, "command") != 0) return;
    if (machine.NextWrite() != Machine::WriteFate::Proceed) machine.FailPower();
    DosFile& file = p.OnDrive->Find(p.Name) ? *p.OnDrive->Find(p.Name) : p.OnDrive->Insert(p.Name);
    // With ">>" the text goes after what the file held; with ">" it replaces it. The attributes
    // are left as they were.
    file.Bytes = append ? file.Bytes + text : text;
    return;
  }
  // Reached when there is no target, also for a ">" with nothing after it.
  for (const std::string& message : run.Messages) {
    WriteString(message.c_str());
    WriteLineEnd();
  }
}

}  // namespace sim
