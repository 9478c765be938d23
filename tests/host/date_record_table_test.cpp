// The date store's record, compared with the sample records the emulated-PC tests' encoder is held
// to as well (tests/host/data/date_records.txt): each line's fields encode to its bytes, and
// its bytes decode to its fields.
#include <gtest/gtest.h>

#include <stdint.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "checker/date_stamp.hpp"
#include "millennium/records.hpp"
#include "sim_fixture.hpp"

namespace {

constexpr char kTable[] = KARDOLEN_SOURCE_DIR "/tests/host/data/date_records.txt";
// The emulated-PC tests' own names for the marks of the test's steps.
constexpr char kNodeFixture[] = KARDOLEN_SOURCE_DIR "/tests/dos/fixture.mjs";

struct SampleRecord {
  std::string Line;  // as the file gives it, with its number, for a failure message
  DateStamp Stamp;
  std::string Hex;
  std::string Mark;  // the day number as written: a number or a step's name
};

struct StepName {
  const char* Name;
  TestStep Step;
};
constexpr StepName kStepNames[] = {
    {"Started", TestStep::Started},
    {"ClockMoved", TestStep::ClockMoved},
    {"ClockBackPassed", TestStep::ClockBackPassed},
    {"ClockBackFailed", TestStep::ClockBackFailed},
    {"ClockBack", TestStep::ClockBack},
    {"ClockMoving", TestStep::ClockMoving},
    {"ClockSetBack", TestStep::ClockSetBack},
    {"SecondMoving", TestStep::SecondMoving},
    {"SecondMoved", TestStep::SecondMoved},
    {"SecondBackFailed", TestStep::SecondBackFailed},
    {"SecondNotMade", TestStep::SecondNotMade},
};

// A day number as the file writes it: a number, or the step whose records it marks.
bool ReadDayNumber(const std::string& word, int32_t& day_number) {
  for (const StepName& step : kStepNames) {
    if (word == step.Name) {
      day_number = DayNumberOfStep(step.Step);
      return true;
    }
  }
  std::istringstream number(word);
  long long value = 0;
  if (!(number >> value) || !number.eof()) return false;
  day_number = static_cast<int32_t>(value);
  return true;
}

std::vector<SampleRecord> ReadSampleRecords() {
  std::vector<SampleRecord> records;
  std::ifstream file(kTable);
  EXPECT_TRUE(file.good()) << kTable << " is missing";
  std::string text;
  for (int number = 1; std::getline(file, text); ++number) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.find_first_not_of(' ') == std::string::npos || text[0] == '#') continue;
    const std::string line = "line " + std::to_string(number) + ": " + text;
    const size_t bar = text.find('|');
    std::istringstream fields(text.substr(0, bar));
    unsigned day, month, year, hour, minute, second;
    std::string mark;
    int32_t day_number = 0;
    if (bar == std::string::npos || !(fields >> day >> month >> year >> hour >> minute >> second >> mark) ||
        !ReadDayNumber(mark, day_number)) {
      ADD_FAILURE() << "cannot read " << line;
      continue;
    }
    const std::string hex = text.substr(text.find_first_not_of(' ', bar + 1));
    records.push_back({line,
                       {static_cast<uint16_t>(day), static_cast<uint16_t>(month),
                        static_cast<uint16_t>(year), static_cast<uint16_t>(hour),
                        static_cast<uint16_t>(minute), static_cast<uint16_t>(second), day_number},
                       hex.substr(0, hex.find_last_not_of(' ') + 1), mark});
  }
  return records;
}

std::string Hex(const uint8_t* bytes, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    char byte[4];
    std::snprintf(byte, sizeof byte, "%s%02X", i ? " " : "", bytes[i]);
    out += byte;
  }
  return out;
}

bool FromHex(const std::string& hex, uint8_t bytes[kDateStampSize]) {
  std::istringstream in(hex);
  int count = 0;
  for (unsigned value; in >> std::hex >> value; ++count) {
    if (count == kDateStampSize || value > 0xFF) return false;
    bytes[count] = static_cast<uint8_t>(value);
  }
  return count == kDateStampSize && in.eof();
}

TEST(DateRecordTable, EverySampleEncodesToItsBytes) {
  const std::vector<SampleRecord> records = ReadSampleRecords();
  ASSERT_FALSE(records.empty()) << "no records in " << kTable;
  for (const SampleRecord& record : records) {
    uint8_t bytes[kDateStampSize];
    EncodeDateStamp(record.Stamp, bytes);
    EXPECT_EQ(Hex(bytes, kDateStampSize), record.Hex) << record.Line;
  }
}

TEST(DateRecordTable, EverySamplesBytesDecodeToItsFields) {
  for (const SampleRecord& record : ReadSampleRecords()) {
    uint8_t bytes[kDateStampSize];
    ASSERT_TRUE(FromHex(record.Hex, bytes)) << "not 16 bytes in hex: " << record.Line;
    EXPECT_TRUE(SameStamp(DecodeDateStamp(bytes), record.Stamp)) << record.Line;
  }
}

// Each step of the test, from the first to the last the program defines, has one name in
// this file, one sample record, and one mark in the emulated-PC tests; a step added to the
// program and to none of them fails here.
const char* NameOf(TestStep step) {
  const char* found = nullptr;
  for (const StepName& name : kStepNames) {
    if (name.Step != step) continue;
    EXPECT_EQ(found, nullptr) << "two names for step " << static_cast<int>(step);
    found = name.Name;
  }
  return found;
}

TEST(DateRecordTable, EveryStepOfTheTestHasANameASampleAndItsOwnMark) {
  const std::vector<SampleRecord> records = ReadSampleRecords();
  int steps = 0;
  for (int place = static_cast<int>(kFirstStep); place <= static_cast<int>(kLastStep); ++place) {
    const TestStep step = static_cast<TestStep>(place);
    ++steps;
    const char* name = NameOf(step);
    ASSERT_NE(name, nullptr) << "step " << place << " has no name here";
    EXPECT_EQ(StepOfDayNumber(DayNumberOfStep(step)), step) << name;
    bool sampled = false;
    for (const SampleRecord& record : records) sampled = sampled || record.Mark == name;
    EXPECT_TRUE(sampled) << name << " has no sample record in " << kTable;
  }
  EXPECT_EQ(steps, static_cast<int>(sizeof kStepNames / sizeof kStepNames[0]))
      << "a name here for no step of the program's";
  // The numbers next to the marks are no step's.
  EXPECT_EQ(StepOfDayNumber(DayNumberOfStep(kFirstStep) + 1), TestStep::NotTheTests);
  EXPECT_EQ(StepOfDayNumber(DayNumberOfStep(kLastStep) - 1), TestStep::NotTheTests);
}

TEST(DateRecordTable, TheEmulatedPcTestsMarkEveryStepAsTheProgramDoes) {
  std::ifstream file(kNodeFixture);
  ASSERT_TRUE(file.good()) << kNodeFixture << " is missing";
  std::stringstream text;
  text << file.rdbuf();
  const std::string all = text.str();
  const size_t start = all.find("TEST_STEP_DAY_NUMBERS = {");
  ASSERT_NE(start, std::string::npos) << "no TEST_STEP_DAY_NUMBERS in " << kNodeFixture;
  const std::string table = all.substr(start, all.find("};", start) - start);
  const std::regex entry(R"((\w+):\s*(-?\d+))");
  int marks = 0;
  for (std::sregex_iterator it(table.begin(), table.end(), entry), end; it != end; ++it) {
    const std::string name = (*it)[1];
    const long long number = std::stoll((*it)[2]);
    ++marks;
    bool known = false;
    for (const StepName& step : kStepNames) {
      if (name != step.Name) continue;
      known = true;
      EXPECT_EQ(number, DayNumberOfStep(step.Step)) << name;
    }
    EXPECT_TRUE(known) << name << " in " << kNodeFixture << " is no step of the program's";
  }
  EXPECT_EQ(marks, static_cast<int>(kLastStep) - static_cast<int>(kFirstStep) + 1)
      << "steps missing from " << kNodeFixture;
}

}  // namespace
