#pragma once
// The simulated real-time clock as DOS sees it: a date (1980-2099) and a time of day in
// milliseconds, the BIOS tick count derived from it, and the century model that decides
// what the date becomes when the clock runs past 31 Dec 1999 23:59:59 (and 28 Feb 2000).
#include <stdint.h>

#include <string>

namespace sim {

enum class CenturyModel : uint8_t {
  Correct,      // rolls to 1 Jan 2000
  ResetTo1980,  // the BIOS reports 1900 after the roll; DOS answers with 1 Jan 1980
  StaysIn1999,  // the year stays 1999: the date becomes 1 Jan 1999
  SkipsLeapDay2000,  // rolls to 1 Jan 2000, but takes 2000 for a year without 29 February
};

struct CivilDate {
  int Year, Month, Day;
  bool operator==(const CivilDate& o) const {
    return Year == o.Year && Month == o.Month && Day == o.Day;
  }
};

using Date = CivilDate;  // the short name tests use

struct TimeOfDay {
  int Hour, Minute, Second, Hundredths;
};

constexpr uint32_t kMsPerDay = 86400000;
constexpr uint32_t kTicksPerDay = 0x1800B0;  // as the BIOS counts them

[[nodiscard]] bool IsLeapYear(int year);
[[nodiscard]] int DaysInMonth(int year, int month);
[[nodiscard]] bool IsValidDosDate(int year, int month, int day);
[[nodiscard]] bool IsValidTime(int hour, int minute, int second, int hundredths);
[[nodiscard]] int DayOfWeek(const CivilDate& date);  // 0 = Sunday
[[nodiscard]] CivilDate NextDay(const CivilDate& date);

class RealTimeClock {
 public:
  // Test control: sets date and time directly; throws std::invalid_argument on a date or
  // time DOS would not accept.
  void Set(int year, int month, int day, int hour = 12, int minute = 0, int second = 0,
           int hundredths = 0);
  void SetModel(CenturyModel model) { model_ = model; }
  CenturyModel Model() const { return model_; }

  CivilDate Date() const { return date_; }
  TimeOfDay Time() const;
  uint32_t MsOfDay() const { return ms_of_day_; }
  // Ticks since midnight, 0 to 1800AFh.
  uint32_t Ticks() const;
  // The milliseconds from now until the tick count next changes (at the latest midnight).
  uint32_t MsToNextTick() const;
  // Moves time on by `ms`, rolling the date at midnight by the century model. Ticks are
  // delivered by the Machine, which moves the clock one tick at a time.
  void Advance(uint32_t ms);
  // The BIOS midnight flag (0040:0070): set at a roll, cleared by DOS on a clock read.
  bool MidnightFlag() const { return midnight_flag_; }
  void ClearMidnightFlag() { midnight_flag_ = false; }
  uint64_t MsSincePowerOn() const { return since_power_on_; }

  // DOS's set-date and set-time: invalid values are refused (false), nothing changes.
  bool WriteDate(int year, int month, int day);
  bool WriteTime(int hour, int minute, int second, int hundredths);

  std::string Describe() const;  // "31/12/1999 23:59:59.00"

 private:
  void RollDay();

  CivilDate date_{1998, 6, 15};
  uint32_t ms_of_day_ = 12 * 3600000u;
  CenturyModel model_ = CenturyModel::Correct;
  bool midnight_flag_ = false;
  uint64_t since_power_on_ = 0;
};

}  // namespace sim
