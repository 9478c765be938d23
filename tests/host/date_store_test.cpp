#include <gtest/gtest.h>

#include "checker/date_stamp.hpp"

namespace {

TEST(DateStampBytes, Are16LittleEndianFieldsInTheirFixedOrder) {
  const DateStamp stamp = {15, 3, 1999, 14, 30, 5, 8813};
  const uint8_t expected[kDateStampSize] = {0x0F, 0x00, 0x03, 0x00, 0xCF, 0x07, 0x0E, 0x00,
                                            0x1E, 0x00, 0x05, 0x00, 0x6D, 0x22, 0x00, 0x00};
  uint8_t bytes[kDateStampSize];
  EncodeDateStamp(stamp, bytes);
  for (int i = 0; i < kDateStampSize; ++i) EXPECT_EQ(bytes[i], expected[i]) << "byte " << i;

  const DateStamp back = DecodeDateStamp(expected);
  EXPECT_EQ(back.Day, 15);
  EXPECT_EQ(back.Month, 3);
  EXPECT_EQ(back.Year, 1999);
  EXPECT_EQ(back.Hour, 14);
  EXPECT_EQ(back.Minute, 30);
  EXPECT_EQ(back.Second, 5);
  EXPECT_EQ(back.DayNumber, 8813);
}

TEST(DateStampBytes, KeepANegativeDayNumberWithItsSign) {
  const DateStamp stamp = {31, 10, 2064, 0, 0, 0, -32768};
  uint8_t bytes[kDateStampSize];
  EncodeDateStamp(stamp, bytes);
  EXPECT_EQ(bytes[12], 0x00);
  EXPECT_EQ(bytes[13], 0x80);
  EXPECT_EQ(bytes[14], 0xFF);
  EXPECT_EQ(bytes[15], 0xFF);
  EXPECT_EQ(DecodeDateStamp(bytes).DayNumber, -32768);
}

}  // namespace
