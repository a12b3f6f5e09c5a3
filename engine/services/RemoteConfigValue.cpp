/*
 * Converts one raw JSON value to the type the reader asks for, giving a fixed fallback instead of
 * an error when the form does not fit. AsInt takes integers directly and leaves other forms to
 * AsNumber.
 */
#include "engine/services/RemoteConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

std::string Trimmed(const std::string& text) {
  std::size_t a = 0, b = text.size();
  while (a < b && std::isspace(static_cast<unsigned char>(text[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(text[b - 1]))) --b;
  return text.substr(a, b - a);
}

}  // namespace

bool RemoteConfigValue::AsBool() const {
  if (raw_.is_boolean()) return raw_.get<bool>();
  if (raw_.is_number()) return raw_.get<double>() != 0.0;
  if (!raw_.is_string()) return false;
  std::string t = Trimmed(raw_.get<std::string>());
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return t == "1" || t == "true" || t == "t" || t == "yes" || t == "y" || t == "on";
}

double RemoteConfigValue::AsNumber() const {
  if (raw_.is_boolean()) return raw_.get<bool>() ? 1.0 : 0.0;
  if (raw_.is_number()) return raw_.get<double>();
  if (!raw_.is_string()) return 0.0;
  const std::string t = Trimmed(raw_.get<std::string>());
  double value = 0.0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // The text must be used up: "12px" stops early, and "inf" parses but is not finite, so both give
  // 0.
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) return 0.0;
  return value;
}

std::int64_t RemoteConfigValue::AsInt() const {
  // Integers skip the detour through double, which would lose digits above 2^53.
  if (raw_.is_number_integer()) return raw_.get<std::int64_t>();
  if (raw_.is_string()) {
    const std::string t = Trimmed(raw_.get<std::string>());
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec == std::errc() && end == t.data() + t.size()) return value;
  }
  // Fractions, booleans and texts such as "2.9" get here; the cast below drops the fraction,
  // giving 2.
  const double d = AsNumber();
  // Out-of-range values would be undefined to convert; clamp them.
  if (d >= 9.2e18) return INT64_MAX;
  if (d <= -9.2e18) return INT64_MIN;
  return static_cast<std::int64_t>(d);
}

std::string RemoteConfigValue::AsString() const {
  if (raw_.is_string()) return raw_.get<std::string>();
  if (raw_.is_null()) return {};
  // The replace handler substitutes invalid UTF-8, where the default handler would throw.
  return raw_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
