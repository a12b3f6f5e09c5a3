#pragma once
// A length of time in 100-ns ticks, the unit of DateTime.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  static constexpr TimeSpan Zero() { return TimeSpan(); }
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  // Rounded to the nearest tick.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.0); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600.0); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400.0); }

  constexpr std::int64_t Ticks() const { return ticks_; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / static_cast<double>(TicksPerSecond); }
  double TotalMinutes() const { return TotalSeconds() / 60.0; }
  double TotalHours() const { return TotalSeconds() / 3600.0; }
  double TotalDays() const { return TotalSeconds() / 86400.0; }

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  TimeSpan& operator+=(TimeSpan o) {
    ticks_ += o.ticks_;
    return *this;
  }
  TimeSpan& operator-=(TimeSpan o) {
    ticks_ -= o.ticks_;
    return *this;
  }
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // The span as online records store it: [-][d.]hh:mm:ss[.fffffff], the days
  // only when there are any, the seven fraction digits only when there is a
  // fraction ("00:23:05", "1.02:03:04.5000000").
  std::string ToConstantText() const;
  // Reads that text back; also takes one to seven fraction digits and a
  // missing day part. Nothing for any other text or a span beyond the ticks.
  static std::optional<TimeSpan> FromConstantText(std::string_view text);

 private:
  std::int64_t ticks_ = 0;
};
