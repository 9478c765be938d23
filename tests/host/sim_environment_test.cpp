// The environment block in DOS's byte form, and the DOS version, as the program reads them.
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.hpp"
#include "sim_fixture.hpp"

namespace {

class SimEnvironmentTest : public SimTest {
 protected:
  // Fetches the block byte by byte in one run, as the program does, so zeros inside it are kept
  // and offsets count from the start of the block.
  std::string BlockAsRead(uint16_t from, uint16_t count) {
    std::string bytes;
    (void)machine.Call([&] {
      for (uint16_t i = 0; i < count; ++i) bytes += static_cast<char>(EnvironmentByte(from + i));
    });
    return bytes;
  }
  std::string Value(const char* name) {
    std::string value;
    (void)machine.Call([&] {
      Text t = ReadEnvironment(name);
      value.assign(t.Chars(), t.Length());
    });
    return value;
  }
};

TEST_F(SimEnvironmentTest, TheBlockHoldsTheEntriesAsZeroEndedStringsClosedByAnEmptyOne) {
  machine.Environment().Clear().Set("COMSPEC", "C:\\COMMAND.COM").Set("windir", "C:\\WINDOWS");
  // The length of 60 must be given, because the text holds zeros and would otherwise end at the
  // first. After the empty string come the two bytes of a count, 1 and 0, and then the program's
  // own path.
  std::string expected("COMSPEC=C:\\COMMAND.COM\0windir=C:\\WINDOWS\0\0\x01\0C:\\KARDOLEN.EXE\0", 60);
  EXPECT_EQ(BlockAsRead(0, 60), expected);
  EXPECT_EQ(BlockAsRead(60, 4), std::string(4, '\0'));
}

TEST_F(SimEnvironmentTest, NamesKeepTheirCaseSoOnlyUpperCaseNamesAreFoundByName) {
  machine.Environment().Clear().Set("windir", "C:\\WINDOWS").Set("ComSpec", "C:\\LOWER.COM");
  EXPECT_EQ(Value("windir"), "") << "the look-up turns the name to upper case";
  EXPECT_EQ(Value("ComSpec"), "");
  // Adds a second entry beside ComSpec. The same look-up now succeeds, because the name it
  // searches for, COMSPEC, is there in upper case.
  machine.Environment().Set("COMSPEC", "C:\\COMMAND.COM");
  EXPECT_EQ(Value("ComSpec"), "C:\\COMMAND.COM");
}

TEST_F(SimEnvironmentTest, AnEntryOf255BytesOrMoreIsKeptWhole) {
  std::string long_value(300, 'v');
  machine.Environment().Clear().Set("PATH", long_value).Set("COMSPEC", "C:\\COMMAND.COM");
  // Starts at 5 to step over the five bytes of PATH= and compare the value alone.
  EXPECT_EQ(BlockAsRead(5, 300), long_value);
  EXPECT_EQ(Value("PATH").size(), 255u) << "a value is cut to the program's text capacity";
  EXPECT_EQ(Value("COMSPEC"), "C:\\COMMAND.COM") << "entries after a long one are found";
}

TEST_F(SimEnvironmentTest, ARawBlockReadsAsGivenThenItsFillUpTo32KbThenZero) {
  machine.Environment().SetRaw("ABC", 'Z');
  EXPECT_EQ(BlockAsRead(0, 5), "ABCZZ");
  // 32767 is the last offset within 32 KB and still reads the fill; the next byte is past the end
  // and reads as zero.
  EXPECT_EQ(BlockAsRead(32767, 2), std::string("Z\0", 2));
  EXPECT_EQ(Value("A"), "");
}

TEST_F(SimEnvironmentTest, AnEmptyEnvironmentIsOneZeroByte) {
  machine.Environment().Clear();
  // With no entries there is a single zero and not two, and the count of 1 follows at once.
  EXPECT_EQ(BlockAsRead(0, 3), std::string("\0\x01\0", 3));
  EXPECT_EQ(Value("COMSPEC"), "");
}

TEST_F(SimEnvironmentTest, TheDosVersionIsWhatTheMachineWasGiven) {
  for (DosVersion v : {DosVersion{3, 30}, DosVersion{6, 22}, DosVersion{7, 10}, DosVersion{255, 0}}) {
    Dos(v.Major, v.Minor);
    DosVersion seen{};
    (void)machine.Call([&seen] { seen = QueryDosVersion(); });
    EXPECT_EQ(seen.Major, v.Major);
    EXPECT_EQ(seen.Minor, v.Minor);
  }
}

TEST_F(SimEnvironmentTest, TheProgramsOwnFileIsOnTheDrive) {
  EXPECT_TRUE(Has("KARDOLEN.EXE"));
  EXPECT_EQ(AttributesOf("KARDOLEN.EXE"), 0);
}

}  // namespace
