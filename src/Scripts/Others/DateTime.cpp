/*
 * Converts between tick counts, calendar parts and ISO text. Ticks hold the clock reading of the
 * time's own kind, so a local time already includes its offset, and conversions add or subtract
 * that offset. DaysFromCivil and CivilFromDays are inverse day-count routines beneath FromParts
 * and the date getters. FromIsoText checks the layout, lets FromParts check the ranges, then
 * applies the suffix.
 */
#include "Scripts/Others/DateTime.h"

#include <algorithm>
#include <cstdio>

#include <engine/core/WallClock.h>

namespace {

// Days since 0001-01-01 of a proleptic Gregorian date (after H. Hinnant's days_from_civil).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the year's end.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // March is month 0 here; adding unsigned -3 wraps round to subtract 3. For 1 April the month is
  // 1 and (153 + 2) / 5 gives the 31 days of March.
  const unsigned doy = (153 * (m + (m > 2 ? static_cast<unsigned>(-3) : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years, or 146,097 days. 1970-01-01 has era 4 and doe 135,080, so 584,388 +
  // 135,080 - 719,468 gives 0.
  const std::int64_t fromUnix = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
  return fromUnix + 719162;  // 0001-01-01 is 719,162 days before 1970-01-01
}

struct Civil {
  int year;
  int month;
  int day;
};

Civil CivilFromDays(std::int64_t daysSinceYearOne) {
  // Moves the origin to 1 March of year 0, the start of an era in the March-based count.
  const std::int64_t z = daysSinceYearOne - 719162 + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // The divisions take out leap days before dividing by 365. The last term matters on an era's
  // final day: doe 146,096 gives 145,999 / 365 = 399, where 146,000 would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  // January and February go back to the following calendar year, undoing the shift in
  // DaysFromCivil.
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1 to 12, since it indexes the table.
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

std::int32_t CurrentOffset() { return engine::WallClock::Get().NowLocal().offsetSeconds; }

// Reads `count` digits at `pos`; -1 when they are not all digits.
int Digits(std::string_view text, std::size_t pos, std::size_t count) {
  // Callers ask for at most seven digits, so the value fits an int.
  if (pos + count > text.size()) return -1;
  int v = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

// Clamping means arithmetic past either end stops at the limit. The offset is dropped for other
// kinds.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind, std::int32_t offsetSeconds)
    : ticks_(std::clamp<std::int64_t>(ticks, 0, MaxTicks)),
      kind_(kind),
      offsetSeconds_(kind == DateTimeKind::Local ? offsetSeconds : 0) {}

DateTime DateTime::FromUnixMicros(std::int64_t unixMicros, DateTimeKind kind, std::int32_t offsetSeconds) {
  const std::int64_t local = kind == DateTimeKind::Local ? offsetSeconds : 0;
  // One microsecond is 10 ticks. Zero microseconds as Local with offset 3600 reads 1970-01-01
  // 01:00.
  return DateTime(UnixEpochTicks + unixMicros * 10 + local * TimeSpan::TicksPerSecond, kind, offsetSeconds);
}

DateTime DateTime::Now() {
  const engine::WallTime now = engine::WallClock::Get().NowLocal();
  return FromUnixMicros(now.unixMicros, DateTimeKind::Local, now.offsetSeconds);
}

DateTime DateTime::UtcNow() {
  return FromUnixMicros(engine::WallClock::Get().NowUtc().unixMicros, DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            std::int64_t fractionTicks, DateTimeKind kind,
                                            std::int32_t offsetSeconds) {
  // The order matters: the month is checked before DaysInMonth uses it. 29 February 1900 is
  // refused, as 1900 is not a leap year.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || fractionTicks < 0 ||
      fractionTicks >= TimeSpan::TicksPerSecond)
    return std::nullopt;
  const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  const std::int64_t ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond + fractionTicks;
  return DateTime(ticks, kind, offsetSeconds);
}

int DateTime::Year() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day; }
int DateTime::Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
std::int64_t DateTime::FractionTicks() const { return ticks_ % TimeSpan::TicksPerSecond; }

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // A local time uses the offset it carries, not today's: 12:00 with offset 7200 becomes 10:00 UTC
  // even if the wall clock's offset has changed.
  const std::int32_t offset = kind_ == DateTimeKind::Local ? offsetSeconds_ : CurrentOffset();
  return DateTime(ticks_ - offset * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  // A local time comes back as it is, with its stored offset.
  if (kind_ == DateTimeKind::Local) return *this;
  const std::int32_t offset = CurrentOffset();
  // Unspecified ticks are read as UTC here but as local in ToUniversalTime, so converting one
  // there and back need not return the same ticks.
  return DateTime(ticks_ + offset * TimeSpan::TicksPerSecond, DateTimeKind::Local, offset);
}

std::string DateTime::ToIsoText() const {
  const Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, Hour(), Minute(),
                Second());
  std::string text = buffer;
  if (const std::int64_t fraction = FractionTicks(); fraction != 0) {
    // Padding to seven digits keeps leading zeros: 500,000 ticks become "0500000", then "05" after
    // trimming.
    std::snprintf(buffer, sizeof buffer, "%07lld", static_cast<long long>(fraction));
    std::string digits = buffer;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    text += "." + digits;
  }
  if (kind_ == DateTimeKind::Utc) {
    text += "Z";
  } else if (kind_ == DateTimeKind::Local) {
    // The sign is written separately so the parts stay positive: -5400 seconds is -90 minutes,
    // written "-01:30". Seconds below a whole minute are dropped.
    const std::int32_t minutes = offsetSeconds_ / 60;
    const std::int32_t magnitude = minutes < 0 ? -minutes : minutes;
    std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", minutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    text += buffer;
  }
  return text;
}

std::optional<DateTime> DateTime::FromIsoText(std::string_view text) {
  // yyyy-MM-ddTHH:mm:ss
  if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
  std::size_t pos = 19;
  std::int64_t fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    std::size_t n = 0;
    while (pos + n < text.size() && text[pos + n] >= '0' && text[pos + n] <= '9') ++n;
    // Seven digits is the resolution of a tick; a longer fraction is refused rather than rounded.
    if (n == 0 || n > 7) return std::nullopt;
    fraction = Digits(text, pos, n);
    // Scales to ticks: ".5" reads as 5 and becomes 5,000,000.
    for (std::size_t i = n; i < 7; ++i) fraction *= 10;
    pos += n;
  }
  const auto parts = FromParts(year, month, day, hour, minute, second, fraction);
  if (!parts) return std::nullopt;
  if (pos == text.size()) return parts;
  if (text[pos] == 'Z' && pos + 1 == text.size()) return DateTime(parts->Ticks(), DateTimeKind::Utc);
  // The offset must be exactly six characters and end the text, so "+0200" is refused.
  if ((text[pos] == '+' || text[pos] == '-') && pos + 6 == text.size() && text[pos + 3] == ':') {
    const int oh = Digits(text, pos + 1, 2), om = Digits(text, pos + 4, 2);
    if (oh < 0 || om < 0 || oh > 14 || om > 59) return std::nullopt;
    const std::int64_t offset = (text[pos] == '-' ? -1 : 1) * (oh * 3600LL + om * 60LL);
    // Subtracting the offset gives UTC. "12:00:00+02:00" is 10:00 UTC, and becomes 11:00 when the
    // wall clock is at +01:00.
    const DateTime utc(parts->Ticks() - offset * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
    return utc.ToLocalTime();
  }
  return std::nullopt;
}
