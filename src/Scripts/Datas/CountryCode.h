#pragma once
// The player's country, saved and sent as its integer: none (0), then the
// two-letter country codes 1 to 249 in a fixed order. Only `none` is named
// here; the country list of the online profile adds the members.
#include <string>

enum class CountryCode : int {
  none = 0,
};

inline std::string ToString(CountryCode value) {
  return value == CountryCode::none ? std::string("none") : std::to_string(static_cast<int>(value));
}
