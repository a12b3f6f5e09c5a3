#pragma once
// The reversible encoding of saved keys and numbers.
//
// Keys: Base64 (standard alphabet, "=" padding) of the key's ASCII bytes; a
// character outside ASCII becomes "?". "Gold" -> "R29sZA==".
//
// Numbers: the value as an IEEE binary32, its four little-endian bytes p0..p3,
// byte i stored as (p_i + i + K) mod 256, then Base64: always 8 characters
// ending in "=". K is the low byte of hashCode, the 32-bit FNV-1a hash of the
// application identifier `id`. Every save on every device depends on it: the
// identifier and the hash must never change.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class EncodingData {
 public:
  static constexpr std::string_view id = "com.topdown.heroes";
  static constexpr std::int32_t hashCode = [] {
    std::uint32_t h = 2166136261u;
    for (const char c : id) {
      h ^= static_cast<unsigned char>(c);
      h *= 16777619u;
    }
    return static_cast<std::int32_t>(h);
  }();
  static constexpr std::uint8_t K = static_cast<std::uint8_t>(static_cast<std::uint32_t>(hashCode) & 0xFFu);

  // Base64 of the text's ASCII bytes.
  static std::string Encode(std::string_view text);
  // The stored form of a number.
  static std::string Encode(float number);
  // The number of a stored form; 0 for an empty text and for a text that is
  // not one (not Base64, or fewer than 4 bytes).
  static float Decode(std::string_view text);
  // As Decode, but nothing for a text that is not a stored number (an empty text reads 0).
  static std::optional<float> TryDecode(std::string_view text);

  // A decoded number as an integer: truncated toward zero; beyond the 32-bit
  // range the nearest end; not finite (infinity, NaN) reads as -2^31.
  static std::int32_t ToInt(float value);

  static std::string Base64Encode(const unsigned char* bytes, std::size_t size);
  // Nothing when the text is not standard padded Base64.
  static std::optional<std::string> Base64Decode(std::string_view text);
};
