#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace plorvane::update {

// An archive entry's `FileDate`: days since 1899-12-30 00:00 local time, the time of day as the
// fraction.

// The moment a `FileDate` stands for, cut to the 2-second precision of DOS date-times; nothing
// when DOS date-times cannot hold it (before 1980, after 2107, not a number).
std::optional<std::time_t> FileDateToTime(double file_date);

// The `FileDate` of a moment, in local time.
double TimeToFileDate(std::time_t moment);

// Sets the last-access and last-write times (and the creation time where the platform keeps
// one) of a file to its `FileDate`; a date DOS date-times cannot hold leaves them as they are.
// Returns whether the times were set.
bool SetFileTimesFromFileDate(const std::string& path, double file_date);

}  // namespace plorvane::update
