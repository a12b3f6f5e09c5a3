#pragma once
// A calendar date and time in 100-ns ticks since 0001-01-01 00:00:00, with a
// kind: a local time (which also keeps its offset from UTC), a UTC time, or a
// time of unspecified kind. Ticks 0 is the zero date, which the save uses for
// "never set"; it lies before any real time.
//
// Comparisons and differences look at the ticks only, whatever the kinds, as
// the saved timers always hold local times. "Now" comes from engine::WallClock,
// so tests set it with a FixedWallClock.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <engine/math/Saturate.h>

#include "Scripts/Others/TimeSpan.h"

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
 public:
  // Ticks of 1970-01-01 00:00:00.
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000LL;
  // Ticks of 9999-12-31 23:59:59.9999999.
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999LL;

  constexpr DateTime() = default;
  // Ticks outside 0..MaxTicks are clamped. offsetSeconds only counts for a local time.
  DateTime(std::int64_t ticks, DateTimeKind kind, std::int32_t offsetSeconds = 0);

  // The zero date.
  static constexpr DateTime MinValue() { return DateTime(); }
  static DateTime Now();     // local, with the wall clock's current offset
  static DateTime UtcNow();  // UTC
  // A date from its parts; nothing when a part is out of range (month 13, 30 February, hour 24 ...).
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour, int minute, int second,
                                           std::int64_t fractionTicks = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified,
                                           std::int32_t offsetSeconds = 0);
  // The local time of a UTC instant given in Unix microseconds, at that offset.
  static DateTime FromUnixMicros(std::int64_t unixMicros, DateTimeKind kind, std::int32_t offsetSeconds = 0);

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  // Local minus UTC for a local time; 0 for the other kinds.
  std::int32_t OffsetSeconds() const { return kind_ == DateTimeKind::Local ? offsetSeconds_ : 0; }
  bool IsZero() const { return ticks_ == 0; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // The part below a whole second, in ticks (0 to 9,999,999).
  std::int64_t FractionTicks() const;

  // The start (00:00) of the same calendar day, of the same kind and offset.
  DateTime Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, offsetSeconds_);
  }

  // The same instant as a UTC time (a time of unspecified kind is taken as local).
  DateTime ToUniversalTime() const;
  // The same instant as a local time at the wall clock's current offset.
  DateTime ToLocalTime() const;

  DateTime AddTicks(std::int64_t ticks) const { return DateTime(engine::SatAdd(ticks_, ticks), kind_, offsetSeconds_); }
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
  DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
  DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
  DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Add(-span); }
  TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

  // The date's text as the save writes it: yyyy-MM-ddTHH:mm:ss, then "." and
  // the fraction (up to seven digits, trailing zeros dropped) when there is
  // one, then +hh:mm / -hh:mm for a local time, Z for UTC, nothing otherwise.
  std::string ToIsoText() const;
  // Reads that text back. A text with an offset becomes a local time at the
  // wall clock's current offset (the same instant); Z gives a UTC time; no
  // suffix an unspecified one. Nothing for any other text.
  static std::optional<DateTime> FromIsoText(std::string_view text);

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
  std::int32_t offsetSeconds_ = 0;
};
