/*
 * Turns version texts into up to four numbers and back, and orders them. Parse sets the component
 * count, which ToString and the comparison use to tell an absent component from a stored 0.
 */
#include "GameLoadStart/Version.h"

#include <charconv>
#include <limits>

std::optional<Version> Version::Parse(std::string_view text) {
  Version v;
  std::size_t at = 0;
  while (true) {
    // Reached only when a dot followed the fourth component, so "1.2.3.4.5" is refused.
    if (v.count_ == 4) return std::nullopt;
    const std::size_t dot = text.find('.', at);
    const std::string_view part = text.substr(at, dot == std::string_view::npos ? std::string_view::npos : dot - at);
    // Catches empty text, a leading or trailing dot and doubled dots.
    if (part.empty()) return std::nullopt;
    for (const char c : part)
      if (c < '0' || c > '9') return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (ec != std::errc() || end != part.data() + part.size()) return std::nullopt;  // too large
    v.parts_[static_cast<std::size_t>(v.count_++)] = value;
    if (dot == std::string_view::npos) break;
    at = dot + 1;
  }
  // A lone number such as "7" is not a version.
  if (v.count_ < 2) return std::nullopt;
  return v;
}

std::string Version::ToString() const {
  std::string out;
  for (int i = 0; i < count_; ++i) {
    if (i) out += '.';
    out += std::to_string(parts_[static_cast<std::size_t>(i)]);
  }
  return out;
}

std::strong_ordering Version::operator<=>(const Version& other) const {
  for (int i = 0; i < 4; ++i) {
    const bool mine = i < count_, theirs = i < other.count_;
    if (!mine || !theirs) {
      // The first gap decides: 1.4 against 1.4.0 differs at index 2, where only the latter has a
      // component and so ranks higher.
      if (mine != theirs) return mine ? std::strong_ordering::greater : std::strong_ordering::less;
      return std::strong_ordering::equal;
    }
    const auto c = parts_[static_cast<std::size_t>(i)] <=> other.parts_[static_cast<std::size_t>(i)];
    if (c != 0) return c;
  }
  return std::strong_ordering::equal;
}

std::strong_ordering CompareVersions(const std::optional<Version>& a, const std::optional<Version>& b) {
  if (a && b) return *a <=> *b;
  if (a) return std::strong_ordering::greater;
  if (b) return std::strong_ordering::less;
  return std::strong_ordering::equal;
}
