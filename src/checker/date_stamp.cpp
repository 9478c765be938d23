/*
 * Turns a date record into its 16 bytes and back, and judges whether its date is one the clock can
 * hold. The encoder and the decoder must keep the same offsets, as each undoes the other. Decoding
 * accepts whatever bytes it is given, so the date has to be tested with HoldsClockDate before use.
 */
#include "checker/date_stamp.hpp"

namespace {

// Low byte first: 2000 (0x07D0) is stored as D0 07.
void PutWord(uint8_t* at, uint16_t word) {
  at[0] = static_cast<uint8_t>(word & 0xFF);
  at[1] = static_cast<uint8_t>(word >> 8);
}

void PutLong(uint8_t* at, uint32_t value) {
  PutWord(at, static_cast<uint16_t>(value & 0xFFFF));
  PutWord(at + 2, static_cast<uint16_t>(value >> 16));
}

uint16_t GetWord(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }

uint32_t GetLong(const uint8_t* at) {
  // The high word is widened before the shift, which a 16-bit int could not hold.
  return static_cast<uint32_t>(GetWord(at)) | static_cast<uint32_t>(GetWord(at + 2)) << 16;
}

}  // namespace

void EncodeDateStamp(const DateStamp& stamp, uint8_t bytes[kDateStampSize]) {
  PutWord(bytes + 0, stamp.Day);
  PutWord(bytes + 2, stamp.Month);
  PutWord(bytes + 4, stamp.Year);
  PutWord(bytes + 6, stamp.Hour);
  PutWord(bytes + 8, stamp.Minute);
  PutWord(bytes + 10, stamp.Second);
  PutLong(bytes + 12, static_cast<uint32_t>(stamp.DayNumber));
}

DateStamp DecodeDateStamp(const uint8_t bytes[kDateStampSize]) {
  DateStamp stamp;
  stamp.Day = GetWord(bytes + 0);
  stamp.Month = GetWord(bytes + 2);
  stamp.Year = GetWord(bytes + 4);
  stamp.Hour = GetWord(bytes + 6);
  stamp.Minute = GetWord(bytes + 8);
  stamp.Second = GetWord(bytes + 10);
  stamp.DayNumber = static_cast<int32_t>(GetLong(bytes + 12));
  return stamp;
}

bool HoldsClockDate(const DateStamp& stamp) {
  constexpr uint16_t kFirstYear = 1980;
  constexpr uint16_t kLastYear = 2099;
  // A month of 0 wraps round to a huge unsigned value, so one comparison refuses both 0 and 13.
  if (stamp.Year < kFirstYear || stamp.Year > kLastYear || stamp.Month - 1u > 11u) return false;
  // 31 days in the odd months up to July and the even ones from August, 30 in the others.
  const unsigned length = stamp.Month == 2 ? (stamp.Year % 4 == 0 ? 29 : 28)
                                           : 30 + ((stamp.Month + stamp.Month / 8) & 1);
  // July gives 30 + (7 & 1) = 31, August 30 + (9 & 1) = 31, September 30 + (10 & 1) = 30. Day 0
  // wraps round and is refused.
  return stamp.Day - 1u < length;
}
