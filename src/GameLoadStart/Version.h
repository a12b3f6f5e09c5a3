#pragma once
// A version text: two to four non-negative decimal integers joined by "."
// (major, minor, and optionally build and revision: 1.4, 1.4.2, 1.4.2.7).
// Compared component by component; a component that is absent is lower than
// any present one, 0 included, so 1.4 < 1.4.0 < 1.4.1, and 1.10 > 1.9.
#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

class Version {
 public:
  // Nothing for anything but a version text.
  static std::optional<Version> Parse(std::string_view text);

  int Component(int index) const { return parts_[static_cast<std::size_t>(index)]; }
  int ComponentCount() const { return count_; }
  // The present components joined by ".".
  std::string ToString() const;

  std::strong_ordering operator<=>(const Version& other) const;
  bool operator==(const Version& other) const { return (*this <=> other) == 0; }

 private:
  std::array<int, 4> parts_{};
  int count_ = 0;
};

// Any version is higher than no version.
std::strong_ordering CompareVersions(const std::optional<Version>& a, const std::optional<Version>& b);
