/*
 * Sets up the simulated machine for the tests and checks what a run left on it. The setters of
 * SimTest change the machine and return the fixture, so that a test can chain them before it
 * starts a run. The free functions build date records and key sequences, and lay out the disk and
 * clock of a test that was interrupted. The checks return an assertion result that says what
 * differs, so a failure can be understood without running it again.
 */
#include "sim_fixture.hpp"

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include "base/boot_files.hpp"

SimTest& SimTest::File(const std::string& name, const std::string& bytes, uint8_t attributes) {
  machine.Disk().Put(name, bytes, attributes);
  return *this;
}

SimTest& SimTest::NoFile(const std::string& name) {
  machine.Disk().Remove(name);
  return *this;
}

SimTest& SimTest::Clock(int year, int month, int day, int hour, int minute, int second,
                        int hundredths) {
  machine.Clock().Set(year, month, day, hour, minute, second, hundredths);
  return *this;
}

SimTest& SimTest::Model(sim::CenturyModel model) {
  machine.Clock().SetModel(model);
  return *this;
}

SimTest& SimTest::Dos(uint8_t major, uint8_t minor) {
  machine.SetDosVersion(major, minor);
  return *this;
}

// Sets the value in both environments, the current one and the one used for booting, so it holds
// for a run started now and is still there after a boot. NoEnv has to undo both for the same
// reason.
SimTest& SimTest::Env(const std::string& name, const std::string& value) {
  machine.Environment().Set(name, value);
  machine.BootEnvironment().Set(name, value);
  return *this;
}

SimTest& SimTest::NoEnv(const std::string& name) {
  machine.Environment().Remove(name);
  machine.BootEnvironment().Remove(name);
  return *this;
}

std::string StoreBytes(const DateStamp& stamp) {
  uint8_t bytes[kDateStampSize];
  EncodeDateStamp(stamp, bytes);
  // The length is passed because an encoded record may contain zero bytes, which would otherwise
  // end the string early.
  return std::string(reinterpret_cast<const char*>(bytes), kDateStampSize);
}

// The step of the test is carried in the record's DayNumber. Whatever day number the caller passed
// in is overwritten, in a copy, so the caller's stamp does not change.
std::string TestRecordBytes(const DateStamp& when, TestStep step) {
  DateStamp stamp = when;
  stamp.DayNumber = DayNumberOfStep(step);
  return StoreBytes(stamp);
}

// Enter, three times Page Down, Enter. The list is static, so the reference stays good after the
// call.
const std::vector<sim::ScriptedKey>& MenuPath() {
  using Kind = sim::ScriptedKey::Kind;
  constexpr uint8_t kPageDownScan = 81;
  static const std::vector<sim::ScriptedKey> keys = {
      {Kind::Character, 13, 0},           {Kind::Extended, kPageDownScan, 0},
      {Kind::Extended, kPageDownScan, 0}, {Kind::Extended, kPageDownScan, 0},
      {Kind::Character, 13, 0}};
  return keys;
}

// Turns a recorded key back into a call on the script. Only a wait uses WaitMs, and Ctrl-Break
// uses neither that nor the code.
sim::KeyScript& PressKey(sim::KeyScript& script, const sim::ScriptedKey& key) {
  switch (key.What) {
    case sim::ScriptedKey::Kind::Character: return script.Press(key.Code);
    case sim::ScriptedKey::Kind::Extended: return script.Extended(key.Code);
    case sim::ScriptedKey::Kind::CtrlBreak: return script.CtrlBreak();
    case sim::ScriptedKey::Kind::Wait: return script.Wait(key.WaitMs);
  }
  return script;
}

sim::KeyScript& GoToMenu(sim::KeyScript& script) {
  for (const sim::ScriptedKey& key : MenuPath()) PressKey(script, key);
  return script;
}

::testing::AssertionResult ScreenTextMatches(const sim::TextScreen& screen,
                                             const std::string& expected_file,
                                             const std::vector<snapshot::CellRange>& ignore) {
  const std::string path = std::string(KARDOLEN_SOURCE_DIR) + "/tests/screens/" + expected_file;
  // Opened as binary so that the line ends reach the comparison as they are in the file, the same
  // on each host.
  std::ifstream in(path, std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << "no expected screen " << path;
  std::stringstream content;
  content << in.rdbuf();
  std::string text = content.str();
  // An expected file may hold the colours after the text, behind this marker. Only the text is
  // compared here, so the rest is cut off; a file without the marker is used whole.
  const size_t attributes = text.find("--attributes--");
  if (attributes != std::string::npos) text.erase(attributes);
  ::testing::AssertionResult result = snapshot::MatchesText(screen, text, ignore);
  if (!result) return ::testing::AssertionFailure() << path << ": " << result.message();
  return result;
}

std::string Printable(const std::string& s) {
  std::string out;
  // The bytes are taken as unsigned so that those above 127 give two hex digits and no negative
  // number. A line end, for example, comes out as <0D><0A>.
  for (unsigned char c : s) {
    if (c >= 32 && c < 127) {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      snprintf(hex, sizeof hex, "<%02X>", c);
      out += hex;
    }
  }
  return out;
}

::testing::AssertionResult SameStamp(const DateStamp& got, const DateStamp& want) {
  struct Field {
    const char* name;
    int32_t got, want;
  };
  const Field fields[] = {{"Day", got.Day, want.Day},          {"Month", got.Month, want.Month},
                          {"Year", got.Year, want.Year},       {"Hour", got.Hour, want.Hour},
                          {"Minute", got.Minute, want.Minute}, {"Second", got.Second, want.Second},
                          {"DayNumber", got.DayNumber, want.DayNumber}};
  std::string differ;
  // Goes through all the fields and does not stop at the first difference, so one failure shows,
  // for example, both a wrong day and a wrong DayNumber.
  for (const Field& f : fields) {
    if (f.got == f.want) continue;
    differ += std::string(" ") + f.name + " " + std::to_string(f.got) + " (want " +
              std::to_string(f.want) + ")";
  }
  if (differ.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the records differ:" << differ;
}

DateStamp StampOf(const StampFields& fields, int32_t day_number) {
  // The values are matched to the members of DateStamp by position, so this order must follow the
  // order in which they are declared.
  return {fields.Day, fields.Month, fields.Year, fields.Hour, fields.Minute, fields.Second,
          day_number};
}

::testing::AssertionResult UserBootFilesBack(sim::Machine& m, bool msdos) {
  struct UserFile {
    const char* name;
    const std::string& bytes;
  };
  std::vector<UserFile> files = {{"AUTOEXEC.BAT", kUserAutoexec}, {"CONFIG.SYS", kUserConfig}};
  if (msdos) files.push_back({"MSDOS.SYS", kUserMsdos});
  std::string faults;
  for (const UserFile& file : files) {
    // An empty optional means that the file is missing, which is reported apart from a file that
    // is there but empty.
    const std::optional<std::string> now = m.Disk().TryContents(file.name);
    if (!now) {
      faults += std::string("\n") + file.name + " is missing";
    } else if (*now != file.bytes) {
      // Ends as the offset of the first byte that differs. If the file is only cut short, at
      // equals its size, and substr then gives an empty text instead of failing.
      size_t at = 0;
      while (at < now->size() && at < file.bytes.size() && (*now)[at] == file.bytes[at]) ++at;
      faults += std::string("\n") + file.name + ": " + std::to_string(now->size()) +
                " bytes (want " + std::to_string(file.bytes.size()) + "), from byte " +
                std::to_string(at) + " " + Printable(now->substr(at, 40));
    }
  }
  if (faults.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the user's boot files are not back:" << faults << "\n"
                                       << m.Disk().Listing();
}

::testing::AssertionResult NoBootFileCopies(sim::Machine& m) {
  std::string standing;
  // Looks for the copy of each boot file and names every one still on the disk, not just the
  // first.
  for (const BootFile* file : {&kAutoexecBootFile, &kConfigBootFile, &kMsdosBootFile})
    if (m.Disk().Has(file->Copy)) standing += std::string(" ") + file->Copy;
  if (standing.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "copies left:" << standing << "\n" << m.Disk().Listing();
}

void PutInterruptedTest(sim::Machine& m, const InterruptedTest& test) {
  // The day number of 0 only fills the place: TestRecordBytes replaces it with the number of the
  // step.
  const DateStamp recorded = {15, 3, 1999, 14, 30, 5, 0};
  m.Disk().Put("AUTOEXEC.BAT", kTestAutoexecFile);
  m.Disk().Put("CONFIG.SYS", kTestConfigFile);
  m.Disk().Put("AUTOEXEC.Y2K", kUserAutoexec);
  // A copy of CONFIG.SYS or MSDOS.SYS is put down only if the user had that file, while the test's
  // own CONFIG.SYS is there in either case. A missing copy is thus the sign that there was no such
  // file before.
  if (test.UserConfig) m.Disk().Put("CONFIG.Y2K", kUserConfig);
  if (test.UserMsdos) {
    m.Disk().Put("MSDOS.SYS", TestMsdosSysFile(), 7);
    m.Disk().Put("MSDOS.Y2K", kUserMsdos);
  }
  // The attributes 7 are read-only, hidden and system together, 1 + 2 + 4, the same as for
  // MSDOS.SYS above.
  m.Disk().Put(kDateStoreFileName, TestRecordBytes(recorded, test.Step), 7);
  // At the first step the clock still shows the recorded time. At any later one it stands a second
  // before the end of 1999, so the next boot or wait can carry it across the roll.
  if (test.Step == TestStep::Started) {
    m.Clock().Set(recorded.Year, recorded.Month, recorded.Day, recorded.Hour, recorded.Minute,
                  recorded.Second);
  } else {
    m.Clock().Set(1999, 12, 31, 23, 59, 59);
  }
}
