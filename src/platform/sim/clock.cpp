/*
 * Keeps a simulated date and time of day and derives BIOS ticks from it. Set, WriteDate and
 * WriteTime check their input with the free calendar functions, and Advance carries the date over
 * midnight through RollDay and NextDay. Time is stored only as milliseconds since midnight, kept
 * below kMsPerDay, so clock fields and tick counts are worked out on demand and cannot disagree.
 */
#include "platform/sim/clock.hpp"

#include <cstdio>
#include <stdexcept>

namespace sim {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDosDate(int year, int month, int day) {
  return year >= 1980 && year <= 2099 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month);
}

bool IsValidTime(int hour, int minute, int second, int hundredths) {
  return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
         hundredths >= 0 && hundredths < 100;
}

int DayOfWeek(const CivilDate& date) {
  // Sakamoto's method; 0 = Sunday.
  static constexpr int kOffset[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count with the year before, so a leap day falls at the end of the counted
  // year. 1 Jan 2000: y = 1999, and 1999 + 499 - 19 + 4 + 0 + 1 = 2484, which leaves 6, a
  // Saturday.
  int y = date.Year - (date.Month < 3 ? 1 : 0);
  return (y + y / 4 - y / 100 + y / 400 + kOffset[date.Month - 1] + date.Day) % 7;
}

CivilDate NextDay(const CivilDate& date) {
  CivilDate next = date;
  if (++next.Day > DaysInMonth(next.Year, next.Month)) {
    next.Day = 1;
    if (++next.Month > 12) {
      next.Month = 1;
      ++next.Year;
    }
  }
  return next;
}

void RealTimeClock::Set(int year, int month, int day, int hour, int minute, int second,
                        int hundredths) {
  if (!IsValidDosDate(year, month, day) || !IsValidTime(hour, minute, second, hundredths))
    throw std::invalid_argument("sim clock: date or time DOS would refuse");
  date_ = {year, month, day};
  ms_of_day_ = static_cast<uint32_t>(((hour * 60 + minute) * 60 + second) * 1000 + hundredths * 10);
}

TimeOfDay RealTimeClock::Time() const {
  uint32_t ms = ms_of_day_;
  return {static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60),
          static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000 / 10)};
}

uint32_t RealTimeClock::Ticks() const {
  // The product needs 64 bits. Rounding down gives 1800AFh for the day's last millisecond.
  return static_cast<uint32_t>(static_cast<uint64_t>(ms_of_day_) * kTicksPerDay / kMsPerDay);
}

uint32_t RealTimeClock::MsToNextTick() const {
  // At midnight `next` is 1 and the rounded-up quotient is 55, so the first tick comes after 55
  // ms. The result is at least 1.
  uint64_t next = Ticks() + 1;
  // First millisecond whose tick count reaches `next`.
  uint64_t at = (next * kMsPerDay + kTicksPerDay - 1) / kTicksPerDay;
  if (at > kMsPerDay) at = kMsPerDay;
  return static_cast<uint32_t>(at - ms_of_day_);
}

void RealTimeClock::Advance(uint32_t ms) {
  since_power_on_ += ms;
  // 64 bits, since a large `ms` plus the time of day can pass the 32-bit range.
  uint64_t total = static_cast<uint64_t>(ms_of_day_) + ms;
  // One pass per midnight crossed. The flag RollDay sets does not count them: two days look like
  // one.
  while (total >= kMsPerDay) {
    total -= kMsPerDay;
    RollDay();
  }
  ms_of_day_ = static_cast<uint32_t>(total);
}

void RealTimeClock::RollDay() {
  midnight_flag_ = true;
  CivilDate next = NextDay(date_);
  // Applies only when the clock itself runs from 1999 into 2000; a date set directly in 2000 is
  // left alone.
  if (date_.Year == 1999 && next.Year == 2000) {
    switch (model_) {
      case CenturyModel::Correct:
      case CenturyModel::SkipsLeapDay2000:
        break;
      case CenturyModel::ResetTo1980:
        next = {1980, 1, 1};
        break;
      case CenturyModel::StaysIn1999:
        next = {1999, 1, 1};
        break;
    }
  }
  if (model_ == CenturyModel::SkipsLeapDay2000 && next == CivilDate{2000, 2, 29})
    next = {2000, 3, 1};
  if (next.Year > 2099) next = {1980, 1, 1};  // DOS's calendar ends with 2099
  date_ = next;
}

bool RealTimeClock::WriteDate(int year, int month, int day) {
  if (!IsValidDosDate(year, month, day)) return false;
  date_ = {year, month, day};
  return true;
}

bool RealTimeClock::WriteTime(int hour, int minute, int second, int hundredths) {
  if (!IsValidTime(hour, minute, second, hundredths)) return false;
  ms_of_day_ = static_cast<uint32_t>(((hour * 60 + minute) * 60 + second) * 1000 + hundredths * 10);
  return true;
}

std::string RealTimeClock::Describe() const {
  TimeOfDay t = Time();
  char text[40];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d.%02d", date_.Day, date_.Month,
                date_.Year, t.Hour, t.Minute, t.Second, t.Hundredths);
  return text;
}

}  // namespace sim
