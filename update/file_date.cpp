/*
 * Converts between `FileDate` values and `std::time_t`, and stamps a file with a `FileDate`.
 * FileDateToTime splits a value into whole days and a time of day, turns the days into a calendar
 * date with CivilFromDays, and lets mktime read that date as local time. TimeToFileDate goes back
 * through localtime and DaysFromCivil.
 */
#include "update/file_date.h"

#include <cmath>
#include <cstdint>
#include <system_error>

#include "common/file_names.h"

#ifdef _WIN32
#include <sys/utime.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace plorvane::update {

namespace {

// Day 0 of `FileDate` (1899-12-30) counted from 1970-01-01.
constexpr int64_t kFileDateEpochOffset = -25569;
// 1980-01-01 and 2108-01-01 as `FileDate` days: the range DOS date-times can hold.
constexpr double kFirstDosDay = 29221;
constexpr double kFirstDayAfterDos = 75971;

struct TCivilDate {
  int64_t year;
  unsigned month;
  unsigned day;
};

// Civil date of a day count from 1970-01-01 (proleptic Gregorian calendar).
TCivilDate CivilFromDays(int64_t z) {
  // Counts from a March-based year, which puts the leap day last in each year, and splits the
  // count into 400-year eras; the adjusted division keeps negative counts in the era below.
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

// Day count from 1970-01-01 of a civil date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

}  // namespace

std::optional<std::time_t> FileDateToTime(double file_date) {
  if (!std::isfinite(file_date) || file_date < kFirstDosDay || file_date >= kFirstDayAfterDos) return std::nullopt;
  const double whole = std::floor(file_date);
  // For 45000.75 the fraction gives 64800000 ms (18:00:00), and the days become 45000 - 25569 =
  // 19431 from 1970-01-01.
  auto milliseconds = static_cast<int64_t>(std::llround((file_date - whole) * 86400000.0));
  int64_t days = static_cast<int64_t>(whole) + kFileDateEpochOffset;
  // Rounding can reach a whole day: a fraction of 0.9999999999 rounds to 86400000 ms and becomes
  // 00:00 of the next day.
  if (milliseconds >= 86400000) {
    milliseconds -= 86400000;
    ++days;
  }
  const TCivilDate date = CivilFromDays(days);
  // That rollover can carry a value just below the upper bound into 2108, which is refused.
  if (date.year >= 2108) return std::nullopt;
  const int64_t seconds = milliseconds / 1000;
  std::tm local{};
  local.tm_year = static_cast<int>(date.year - 1900);
  local.tm_mon = static_cast<int>(date.month) - 1;
  local.tm_mday = static_cast<int>(date.day);
  local.tm_hour = static_cast<int>(seconds / 3600);
  local.tm_min = static_cast<int>(seconds / 60 % 60);
  // Seconds are cut down to an even number, so 59 becomes 58.
  local.tm_sec = static_cast<int>(seconds % 60 / 2 * 2);
  // -1 lets mktime decide whether daylight saving time applies; a date mktime cannot represent
  // returns -1 and yields nothing.
  local.tm_isdst = -1;
  const std::time_t moment = std::mktime(&local);
  if (moment == static_cast<std::time_t>(-1)) return std::nullopt;
  return moment;
}

double TimeToFileDate(std::time_t moment) {
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &moment);
#else
  localtime_r(&moment, &local);
#endif
  // For 1970-01-01 12:00 local time, days is 0 + 25569 and the seconds add 43200 / 86400, giving
  // 25569.5.
  const int64_t days = DaysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                     static_cast<unsigned>(local.tm_mday)) -
                       kFileDateEpochOffset;
  const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
  return static_cast<double>(days) + seconds / 86400.0;
}

bool SetFileTimesFromFileDate(const std::string& path, double file_date) {
  const std::optional<std::time_t> moment = FileDateToTime(file_date);
  if (!moment) return false;
#ifdef _WIN32
  // Modification and access time alike, as below.
  __utimbuf64 times{};
  times.actime = *moment;
  times.modtime = *moment;
  return _wutime64(PathFromUtf8(path).c_str(), &times) == 0;
#else
  // Entry 0 is the access time and entry 1 the modification time, both with zero nanoseconds; flag
  // 0 follows a symbolic link to its file.
  timespec times[2] = {};
  times[0].tv_sec = *moment;
  times[1].tv_sec = *moment;
  return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
#endif
}

}  // namespace plorvane::update
