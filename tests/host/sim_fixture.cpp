#include "sim_fixture.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>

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
  return std::string(reinterpret_cast<const char*>(bytes), kDateStampSize);
}

std::string TestRecordBytes(const DateStamp& when, TestStep step) {
  DateStamp stamp = when;
  stamp.DayNumber = DayNumberOfStep(step);
  return StoreBytes(stamp);
}

const std::vector<sim::ScriptedKey>& MenuPath() {
  using Kind = sim::ScriptedKey::Kind;
  constexpr uint8_t kPageDownScan = 81;
  static const std::vector<sim::ScriptedKey> keys = {
      {Kind::Character, 13, 0},           {Kind::Extended, kPageDownScan, 0},
      {Kind::Extended, kPageDownScan, 0}, {Kind::Extended, kPageDownScan, 0},
      {Kind::Character, 13, 0}};
  return keys;
}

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
  std::ifstream in(path, std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << "no expected screen " << path;
  std::stringstream content;
  content << in.rdbuf();
  std::string text = content.str();
  const size_t attributes = text.find("--attributes--");
  if (attributes != std::string::npos) text.erase(attributes);
  ::testing::AssertionResult result = snapshot::MatchesText(screen, text, ignore);
  if (!result) return ::testing::AssertionFailure() << path << ": " << result.message();
  return result;
}

std::string Printable(const std::string& s) {
  std::string out;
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
