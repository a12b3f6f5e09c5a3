/*
 * Converts seconds to ticks, and spans to text and back. Both text directions work on whole ticks
 * in integers, so no rounding enters there. The reader consumes its view from the front:
 * TakeNumber bites off a number, then the expected separator is checked and removed, and the first
 * mismatch ends with nothing.
 */
#include "Scripts/Others/TimeSpan.h"

#include <engine/math/Saturate.h>

#include <cmath>

// Rounds the product before the cast: 1.5 seconds become 15,000,000 ticks.
TimeSpan TimeSpan::FromSeconds(double seconds) {
  // A span beyond the tick range (a saved or outside number) stops at its end.
  return TimeSpan(engine::SatCast<std::int64_t>(std::round(seconds * static_cast<double>(TicksPerSecond))));
}

namespace {
// The value must be 0 to 99, since a larger one would give a first character past '9'. The callers
// pass hours below 24 and minutes and seconds below 60.
void TwoDigits(std::string& out, std::int64_t value) {
  out.push_back(static_cast<char>('0' + value / 10));
  out.push_back(static_cast<char>('0' + value % 10));
}

// The digits at the front of `text`, consumed; nothing when there are none or too many.
std::optional<std::int64_t> TakeNumber(std::string_view& text, std::size_t maxDigits) {
  std::size_t n = 0;
  std::int64_t value = 0;
  while (n < text.size() && text[n] >= '0' && text[n] <= '9') {
    // Counts the digit before using it, so one digit too many fails the whole number instead of
    // being left in the text. The limit also keeps the value far from overflow.
    if (++n > maxDigits) return std::nullopt;
    value = value * 10 + (text[n - 1] - '0');
  }
  if (n == 0) return std::nullopt;
  text.remove_prefix(n);
  return value;
}
}  // namespace

std::string TimeSpan::ToConstantText() const {
  std::string out;
  // The magnitude as unsigned: the most negative span has no positive twin.
  const bool negative = ticks_ < 0;
  // Unsigned subtraction wraps around, which gives the right magnitude for the most negative span
  // too.
  std::uint64_t rest = negative ? 0u - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
  if (negative) out.push_back('-');
  const std::uint64_t days = rest / TicksPerDay;
  rest %= TicksPerDay;
  if (days > 0) out += std::to_string(days) + ".";
  TwoDigits(out, static_cast<std::int64_t>(rest / TicksPerHour));
  out.push_back(':');
  TwoDigits(out, static_cast<std::int64_t>(rest % TicksPerHour / TicksPerMinute));
  out.push_back(':');
  TwoDigits(out, static_cast<std::int64_t>(rest % TicksPerMinute / TicksPerSecond));
  if (const std::uint64_t fraction = rest % TicksPerSecond; fraction > 0) {
    std::string digits = std::to_string(fraction);
    // Pads on the left to seven places: 5 ms is 50,000 ticks and is written as ".0050000".
    out += "." + std::string(7 - digits.size(), '0') + digits;
  }
  return out;
}

std::optional<TimeSpan> TimeSpan::FromConstantText(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  std::int64_t days = 0;
  // This number may be days or hours, and only a following dot tells which. Hence the seven digits
  // allowed here; if it proves to be hours, the range test below still refuses more than 23.
  auto first = TakeNumber(text, 7);
  if (!first) return std::nullopt;
  std::optional<std::int64_t> hours = first;
  if (!text.empty() && text.front() == '.') {
    days = *first;
    text.remove_prefix(1);
    hours = TakeNumber(text, 2);
  }
  if (!hours || text.empty() || text.front() != ':') return std::nullopt;
  text.remove_prefix(1);
  const auto minutes = TakeNumber(text, 2);
  if (!minutes || text.empty() || text.front() != ':') return std::nullopt;
  text.remove_prefix(1);
  const auto seconds = TakeNumber(text, 2);
  if (!seconds || *hours > 23 || *minutes > 59 || *seconds > 59) return std::nullopt;
  std::int64_t fraction = 0;
  if (!text.empty() && text.front() == '.') {
    text.remove_prefix(1);
    const std::size_t before = text.size();
    const auto digits = TakeNumber(text, 7);
    if (!digits) return std::nullopt;
    fraction = *digits;
    // Scales a short fraction up to ticks: ".5" reads one digit and is multiplied by ten six
    // times, giving 5,000,000.
    for (std::size_t i = before - text.size(); i < 7; ++i) fraction *= 10;
  }
  // Leftover characters, even a trailing space, reject the whole text.
  if (!text.empty()) return std::nullopt;
  // At most 7 digits of days: inside the tick range.
  const std::int64_t ticks =
      days * TicksPerDay + *hours * TicksPerHour + *minutes * TicksPerMinute + *seconds * TicksPerSecond + fraction;
  // The sign covers the whole span: "-1.02:00:00" is minus 26 hours, not minus one day plus two
  // hours.
  return TimeSpan(negative ? -ticks : ticks);
}
