// The replacement boot files, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/boot_files.hpp"
#include "boot_file_samples.hpp"
#include "platform/sim/machine.hpp"

namespace {

std::string BytesOf(const LineList& lines) {
  std::string bytes;
  for (uint8_t i = 0; i < lines.Count; ++i) bytes += std::string(lines.Lines[i]) + "\r\n";
  return bytes;
}

TEST(ReplacementBootFiles, AutoexecIsThirtyFourBytesEndingInTheSecondStage) {
  EXPECT_EQ(BytesOf(kTestAutoexec), "@Echo Off\r\nCls\r\nKardolen Stage_2\r\n");
  EXPECT_EQ(BytesOf(kTestAutoexec).size(), 34u);
}

TEST(ReplacementBootFiles, ConfigIsTwentyTwoBytes) {
  EXPECT_EQ(BytesOf(kTestConfig), "Files=30\r\nBuffers=20\r\n");
  EXPECT_EQ(BytesOf(kTestConfig).size(), 22u);
}

// The MSDOS.SYS the program writes on the simulated PC.
std::string WrittenMsdosSys() {
  sim::Machine m;
  EXPECT_EQ(m.Call([] { WriteTestMsdosSys(); }).Ended, sim::RunEnd::Returned);
  return m.Disk().Contents("MSDOS.SYS");
}

TEST(ReplacementBootFiles, MsdosSysIsThePaddedOptionsFileOf1661Bytes) {
  const std::string expected = TestMsdosSysFile();
  ASSERT_EQ(expected.size(), 1661u);
  EXPECT_EQ(kTestMsdosSys.Count, 34);
  EXPECT_EQ(WrittenMsdosSys(), expected);
}

TEST(ReplacementBootFiles, EveryPaddingLineIsSeventyOneCharacters) {
  const std::string written = WrittenMsdosSys();
  std::vector<std::string> lines;
  for (size_t at = 0; at < written.size();) {
    const size_t end = written.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "every line ends in CR LF";
    lines.push_back(written.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), 34u);
  for (size_t i = 12; i <= 30; ++i) {
    EXPECT_EQ(lines[i].size(), 71u) << "line " << i + 1;
    EXPECT_EQ(lines[i].back(), char('a' + (i - 12))) << "line " << i + 1;
  }
}

TEST(ReplacementBootFiles, AreWrittenOverAFileOfTheSameNameWithOrdinaryAttributes) {
  sim::Machine m;
  m.Disk().Put("AUTOEXEC.BAT", std::string(500, 'u'));
  m.Disk().Put("CONFIG.SYS", "old\r\n");
  EXPECT_EQ(m.Call([] {
              WriteTestAutoexec();
              WriteTestConfig();
              WriteTestMsdosSys();
            }).Ended,
            sim::RunEnd::Returned);
  EXPECT_EQ(m.Disk().Contents("AUTOEXEC.BAT"), BytesOf(kTestAutoexec));
  EXPECT_EQ(m.Disk().Contents("CONFIG.SYS"), BytesOf(kTestConfig));
  EXPECT_EQ(m.Disk().Contents("MSDOS.SYS"), TestMsdosSysFile());
  for (const char* name : {"AUTOEXEC.BAT", "CONFIG.SYS", "MSDOS.SYS"})
    EXPECT_EQ(m.Disk().AttributesOf(name) & 7, 0) << name;
}

TEST(ReplacementBootFiles, StopWithTheDiskFullErrorWhenTheFileDoesNotFit) {
  sim::Machine m;
  m.Disk().SetFreeBytes(1000);
  sim::RunResult run = m.Call([] { WriteTestMsdosSys(); });
  EXPECT_EQ(run.Ended, sim::RunEnd::Exited);
  EXPECT_EQ(run.ExitCode, 101);
}

}  // namespace

namespace {

// Whether a file holds the test's AUTOEXEC.BAT, by how much of it must be there.
TEST(ReplacementBootFiles, AreRecognisedWholeAtTheirStartOrCutShort) {
  struct Case {
    const char* what;
    std::string bytes;
    bool whole, at_start, cut_short;
  } cases[] = {
      {"the whole file", "@Echo Off\r\nCls\r\nKardolen Stage_2\r\n", true, true, true},
      {"its last line end lost", "@Echo Off\r\nCls\r\nKardolen Stage_2", false, false, true},
      {"cut in a line", "@Echo Off\r\nCl", false, false, true},
      {"the empty file", "", false, false, true},
      {"more after it", "@Echo Off\r\nCls\r\nKardolen Stage_2\r\nREM\r\n", false, true, false},
      {"another file", "@ECHO OFF\r\nPATH C:\\DOS\r\n", false, false, false},
      {"a start that differs", "@Echo On", false, false, false},
  };
  for (const Case& c : cases) {
    sim::Machine m;
    m.Disk().Put("AUTOEXEC.BAT", c.bytes);
    bool whole = false, at_start = false, cut_short = false;
    (void)m.Call([&] {
      whole = FileHoldsLines("AUTOEXEC.BAT", kTestAutoexec, LineMatch::WholeFile);
      at_start = FileHoldsLines("AUTOEXEC.BAT", kTestAutoexec, LineMatch::AtStart);
      cut_short = FileHoldsLines("AUTOEXEC.BAT", kTestAutoexec, LineMatch::WholeOrCutShort);
    });
    EXPECT_EQ(whole, c.whole) << c.what;
    EXPECT_EQ(at_start, c.at_start) << c.what;
    EXPECT_EQ(cut_short, c.cut_short) << c.what;
  }
}

TEST(ReplacementBootFiles, AreWrittenInOneWriteEachWhenTheyFitTheBuffer) {
  sim::Machine m;
  const uint64_t before = m.WriteCount();
  (void)m.Call([] { WriteTestAutoexec(); });
  EXPECT_EQ(m.WriteCount() - before, 2u) << "the create and one write: a cut leaves no bare \"Kardolen\"";
  EXPECT_EQ(m.Disk().Contents("AUTOEXEC.BAT"), BytesOf(kTestAutoexec));
  (void)m.Call([] { WriteTestMsdosSys(); });
  EXPECT_EQ(m.Disk().Contents("MSDOS.SYS"), TestMsdosSysFile());
}

}  // namespace
