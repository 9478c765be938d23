/*
 * Checks how a date stamp is packed into its 16 bytes and how the store file holding it is
 * created, read and rewritten. The first two tests call the encoder and decoder directly. The
 * others run the store's operations through Run, put any starting file on the simulated disk
 * first, and look at its bytes and attributes afterwards. ProgramState links the two sides:
 * LoadDateStamp fills it and SaveDateStamp writes from it, so the tests set it or copy it out
 * inside the same run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/program_state.hpp"
#include "checker/checker.hpp"
#include "checker/date_stamp.hpp"
#include "platform/sim/machine.hpp"
#include "sim_fixture.hpp"

namespace {

std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  // Bytes are taken as unsigned so that 0xCF gives indexes 12 and 15; as a negative char the shift
  // would index before the table.
  for (unsigned char b : bytes) {
    if (!out.empty()) out += ' ';
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

constexpr uint8_t kProtected = kAttrReadOnly | kAttrHidden | kAttrSystem;
const DateStamp kMarch1999 = {15, 3, 1999, 14, 30, 5, 8813};
// The bytes of kMarch1999, low byte first: 1999 is 0x07CF, so CF 07, and day number 8813 is
// 0x226D, so 6D 22 00 00.
const char kExampleBytes[] = "0F 00 03 00 CF 07 0E 00 1E 00 05 00 6D 22 00 00";

TEST(DateStampBytes, Are16LittleEndianFieldsInTheirFixedOrder) {
  const DateStamp stamp = {15, 3, 1999, 14, 30, 5, 8813};
  const uint8_t expected[kDateStampSize] = {0x0F, 0x00, 0x03, 0x00, 0xCF, 0x07, 0x0E, 0x00,
                                            0x1E, 0x00, 0x05, 0x00, 0x6D, 0x22, 0x00, 0x00};
  uint8_t bytes[kDateStampSize];
  EncodeDateStamp(stamp, bytes);
  for (int i = 0; i < kDateStampSize; ++i) EXPECT_EQ(bytes[i], expected[i]) << "byte " << i;

  // Decodes the literal bytes, not the encoder's output, so that a mistake shared by both
  // directions cannot cancel out.
  EXPECT_TRUE(SameStamp(DecodeDateStamp(expected), stamp));
}

TEST(DateStampBytes, KeepANegativeDayNumberWithItsSign) {
  // As 32 bits, -32768 is FFFF8000. The two FF bytes carry the sign: with zeros there, the record
  // would read back as 32768.
  const DateStamp stamp = {31, 10, 2064, 0, 0, 0, -32768};
  uint8_t bytes[kDateStampSize];
  EncodeDateStamp(stamp, bytes);
  EXPECT_EQ(bytes[12], 0x00);
  EXPECT_EQ(bytes[13], 0x80);
  EXPECT_EQ(bytes[14], 0xFF);
  EXPECT_EQ(bytes[15], 0xFF);
  EXPECT_EQ(DecodeDateStamp(bytes).DayNumber, -32768);
}

// The store's operations run inside the simulated PC, one program run each.
class DateStoreOnTheSim : public SimTest {
 protected:
  // The state is reset inside the run, before the body, so nothing loaded or set by an earlier run
  // can pass for a value read from the disk. The disk itself carries over between the runs of one
  // test.
  sim::RunResult Run(const std::function<void()>& body) {
    return machine.Call([&] {
      ProgramState = ProgramStateRecord();
      body();
    });
  }
  void PutStore(const std::string& bytes, uint8_t attributes = kProtected) {
    Disk().Put(kDateStoreFileName, bytes, attributes);
  }
  std::string Store() { return Disk().Contents(kDateStoreFileName); }
  uint8_t StoreAttributes() { return Disk().AttributesOf(kDateStoreFileName); }

  // What a load put into ProgramState.
  struct Loaded {
    StampFields Stamp;
    int32_t StoredDayNumber;
  };
  // Copies the result out before the run ends, since the next Run clears ProgramState. If the load
  // exits early the copy is not reached: the caller gets zeros, and the check on r.Ended reports
  // the failure.
  Loaded Load() {
    Loaded loaded{};
    sim::RunResult r = Run([&] {
      LoadDateStamp();
      loaded = {ProgramState.Stamp, ProgramState.StoredDayNumber};
    });
    EXPECT_EQ(r.Ended, sim::RunEnd::Returned) << r.Describe();
    EXPECT_EQ(r.FilesLeftOpen, 0u);
    return loaded;
  }
  void Save(const DateStamp& s) {
    sim::RunResult r = Run([&] {
      // 99 and 3 go into the hundredths and the day of the week, which the record has no room for.
      // A save that let them through would differ from the expected bytes.
      ProgramState.Stamp = {s.Hour, s.Minute, s.Second, 99, s.Year, s.Month, s.Day, 3};
      ProgramState.StoredDayNumber = s.DayNumber;
      SaveDateStamp();
    });
    EXPECT_EQ(r.Ended, sim::RunEnd::Returned) << r.Describe();
    EXPECT_EQ(r.FilesLeftOpen, 0u);
  }
};

TEST_F(DateStoreOnTheSim, LoadingWithoutAStoreCreatesAnEmptyHiddenOneAndLoadsZeros) {
  const Loaded loaded = Load();
  EXPECT_TRUE(
      SameStamp(StampOf(loaded.Stamp, loaded.StoredDayNumber), DateStamp{0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Store(), "");
  EXPECT_EQ(StoreAttributes(), kProtected);
}

TEST_F(DateStoreOnTheSim, EnsuringKeepsAnExistingStoreAsItIs) {
  // The four extra bytes make 20, not a whole number of records, and only the hidden attribute is
  // set. Ensuring must accept such a file, keep its bytes and still bring its attributes to
  // kProtected.
  PutStore(StoreBytes(kMarch1999) + "abcd", kAttrHidden);
  EXPECT_EQ(Run([] { EnsureDateStore(); }).Ended, sim::RunEnd::Returned);
  EXPECT_EQ(Store(), StoreBytes(kMarch1999) + "abcd");
  EXPECT_EQ(StoreAttributes(), kProtected);
}

TEST_F(DateStoreOnTheSim, SavingLeavesExactlyOneRecordWithAttributes7WhateverWasThere) {
  struct Case {
    const char* What;
    bool Exists;
    std::string Bytes;
    uint8_t Attributes;
  };
  // The starts differ in length (none, 0, 16, 20 and 32 bytes) and in attributes, so the save has
  // to get past a read-only file and drop whatever the old one held beyond 16 bytes.
  const Case cases[] = {
      {"no store", false, "", 0},
      {"an empty store", true, "", kProtected},
      {"two records", true, std::string(32, '\x11'), kProtected},
      {"a broken 20-byte store", true, std::string(20, '\x22'), 0},
      {"a read-only store", true, std::string(16, '\x33'), kAttrReadOnly},
      {"a hidden store", true, std::string(16, '\x44'), kAttrHidden},
      {"a system store", true, std::string(16, '\x55'), kAttrSystem},
      {"an archived store", true, std::string(16, '\x66'), kAttrArchive},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // The store saved by the previous case is still on the disk; without this, "no store" would
    // not be what it says if the cases were reordered.
    Disk().Remove(kDateStoreFileName);
    if (c.Exists) PutStore(c.Bytes, c.Attributes);
    Save(kMarch1999);
    EXPECT_EQ(Hex(Store()), kExampleBytes);
    EXPECT_EQ(StoreAttributes(), kProtected);
  }
}

TEST_F(DateStoreOnTheSim, LoadingReadsTheExampleRecordIntoTheStampAndLeavesTheRestAlone) {
  PutStore(StoreBytes(kMarch1999));
  StampFields stamp{};
  int32_t number = 0;
  ASSERT_EQ(Run([&] {
              // Set in the same run as the load, because Run clears the state first. Values other
              // than zero show that the load leaves these two fields untouched.
              ProgramState.Stamp.Hundredths = 42;
              ProgramState.Stamp.DayOfWeek = 5;
              LoadDateStamp();
              stamp = ProgramState.Stamp;
              number = ProgramState.StoredDayNumber;
            }).Ended,
            sim::RunEnd::Returned);
  EXPECT_TRUE(SameStamp(StampOf(stamp, number), kMarch1999));
  EXPECT_EQ(stamp.Hundredths, 42) << "hundredths are not stored";
  EXPECT_EQ(stamp.DayOfWeek, 5) << "the day of the week is not stored";
  EXPECT_EQ(StoreAttributes(), kProtected);
}

TEST_F(DateStoreOnTheSim, AStoreOfSeveralRecordsLoadsTheLast) {
  const DateStamp first = {1, 2, 1998, 3, 4, 5, 1111};
  const DateStamp second = {31, 12, 1999, 23, 59, 59, 9104};
  PutStore(StoreBytes(first) + StoreBytes(second));
  const Loaded loaded = Load();
  EXPECT_TRUE(SameStamp(StampOf(loaded.Stamp, loaded.StoredDayNumber), second));
}

TEST_F(DateStoreOnTheSim, AStoreThatIsNotWholeRecordsEndsTheProgramWithTheReadError) {
  // None is a multiple of 16: 1 and 15 fall short of one record, while 20 and 33 have whole
  // records followed by 4 and 1 spare bytes, so a good record in front does not save the load.
  for (size_t length : {size_t{20}, size_t{1}, size_t{15}, size_t{33}}) {
    SCOPED_TRACE(length);
    const std::string bytes(length, '\x07');
    PutStore(bytes);
    sim::RunResult r = Run([] { LoadDateStamp(); });
    EXPECT_EQ(r.Ended, sim::RunEnd::Exited) << r.Describe();
    EXPECT_EQ(r.ExitCode, 100);
    EXPECT_EQ(Store(), bytes) << "the store is kept";
    EXPECT_EQ(StoreAttributes(), kProtected) << "only read: left as it was";
  }
}

TEST_F(DateStoreOnTheSim, SavingRightAfterLoadingWritesTheSameBytesBack) {
  // Joins a leap day with a negative day number, so the round trip would show a lost sign or a
  // corrected date. Load and save share one run, as a second Run would clear the loaded stamp.
  const DateStamp recorded = {29, 2, 2000, 7, 0, 59, -32768};
  PutStore(StoreBytes(recorded), kAttrReadOnly);
  sim::RunResult r = Run([] {
    LoadDateStamp();
    SaveDateStamp();
  });
  EXPECT_EQ(r.Ended, sim::RunEnd::Returned) << r.Describe();
  EXPECT_EQ(Hex(Store()), Hex(StoreBytes(recorded)));
  EXPECT_EQ(StoreAttributes(), kProtected);
}

TEST_F(DateStoreOnTheSim, AWriteProtectedDiskWithoutAStoreEndsTheProgramAndCreatesNothing) {
  // Loading creates a missing store, so even a load needs to write here, and that is the step that
  // fails.
  Disk().SetWriteProtected(true);
  sim::RunResult r = Run([] { LoadDateStamp(); });
  EXPECT_EQ(r.Ended, sim::RunEnd::Exited) << r.Describe();
  EXPECT_EQ(r.ExitCode, 150);
  EXPECT_FALSE(Disk().Has(kDateStoreFileName));
}

TEST_F(DateStoreOnTheSim, AFullDiskEndsTheSaveWithTheShortWriteError) {
  // Eight bytes is half a record, so the save can begin but has no room to finish.
  Disk().SetFreeBytes(8);
  sim::RunResult r = Run([] { SaveDateStamp(); });
  EXPECT_EQ(r.Ended, sim::RunEnd::Exited) << r.Describe();
  EXPECT_EQ(r.ExitCode, 101);
}

}  // namespace
