/*
 * Converts keys and numbers to the Base64 text used in saves and back. A key is reduced to ASCII
 * and then encoded, while a number has its four bytes shifted by position and by K first.
 * TryDecode undoes the number steps in reverse order, so any change to Encode(float) needs the
 * matching change there.
 */
#include "Scripts/SavePrefs/EncodingData.h"

#include <bit>
#include <cmath>
#include <limits>

#include <engine/math/Saturate.h>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet: 'R' gives 17. Anything else gives -1, including '=', which
// Base64Decode handles before calling this.
int Sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// One '?' per character outside ASCII: a UTF-8 lead byte and its continuation bytes.
std::string ToAscii(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    out.push_back('?');
    ++i;
    // Only a lead byte swallows the continuation bytes after it. A stray continuation byte gets a
    // '?' of its own.
    if (c >= 0xC0)
      while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return out;
}

}  // namespace

std::string EncodingData::Base64Encode(const unsigned char* bytes, std::size_t size) {
  std::string out;
  out.reserve((size + 2) / 3 * 4);
  for (std::size_t i = 0; i < size; i += 3) {
    const std::uint32_t b0 = bytes[i];
    // Bytes past the end count as zero and their characters become '='. For "Gold", the first
    // three bytes give "R29s" and the lone 'd' (0x64) gives "ZA==".
    const std::uint32_t b1 = i + 1 < size ? bytes[i + 1] : 0u;
    const std::uint32_t b2 = i + 2 < size ? bytes[i + 2] : 0u;
    const std::uint32_t n = (b0 << 16) | (b1 << 8) | b2;
    out.push_back(kAlphabet[(n >> 18) & 63u]);
    out.push_back(kAlphabet[(n >> 12) & 63u]);
    out.push_back(i + 1 < size ? kAlphabet[(n >> 6) & 63u] : '=');
    out.push_back(i + 2 < size ? kAlphabet[n & 63u] : '=');
  }
  return out;
}

std::optional<std::string> EncodingData::Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int s[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + static_cast<std::size_t>(k)];
      // Padding is accepted only as the third or fourth character of the final group. Elsewhere
      // '=' falls through to Sextet and is refused.
      if (c == '=' && last && k >= 2) {
        s[k] = 0;
        ++pad;
        continue;
      }
      if (pad > 0) return std::nullopt;  // data after padding
      s[k] = Sextet(c);
      if (s[k] < 0) return std::nullopt;
    }
    const auto n = (static_cast<std::uint32_t>(s[0]) << 18) | (static_cast<std::uint32_t>(s[1]) << 12) |
                   (static_cast<std::uint32_t>(s[2]) << 6) | static_cast<std::uint32_t>(s[3]);
    out.push_back(static_cast<char>((n >> 16) & 0xFFu));
    // Each '=' drops one byte: "ZA==" rebuilds 0x640000 and keeps only 0x64, 'd'.
    if (pad < 2) out.push_back(static_cast<char>((n >> 8) & 0xFFu));
    if (pad < 1) out.push_back(static_cast<char>(n & 0xFFu));
  }
  return out;
}

std::string EncodingData::Encode(std::string_view text) {
  const std::string ascii = ToAscii(text);
  return Base64Encode(reinterpret_cast<const unsigned char*>(ascii.data()), ascii.size());
}

std::string EncodingData::Encode(float number) {
  const auto bits = std::bit_cast<std::uint32_t>(number);
  unsigned char bytes[4];
  for (unsigned i = 0; i < 4; ++i) {
    // Shifting takes the low byte first whatever the machine's byte order. For 1.0f (0x3F800000)
    // the stored bytes are K, K + 1, K + 0x82 and K + 0x42, each modulo 256.
    const std::uint32_t p = (bits >> (8 * i)) & 0xFFu;
    bytes[i] = static_cast<unsigned char>((p + i + K) & 0xFFu);
  }
  return Base64Encode(bytes, 4);
}

std::optional<float> EncodingData::TryDecode(std::string_view text) {
  if (text.empty()) return 0.0f;
  const auto bytes = Base64Decode(text);
  if (!bytes || bytes->size() < 4) return std::nullopt;
  std::uint32_t bits = 0;
  for (unsigned i = 0; i < 4; ++i) {
    const std::uint32_t b = static_cast<unsigned char>((*bytes)[i]);
    // Adding 512, a multiple of 256, keeps the difference above zero without changing the masked
    // byte: b = 0, i = 3 and K = 255 give 254.
    const std::uint32_t p = (b + 512u - i - K) & 0xFFu;
    bits |= p << (8 * i);
  }
  return std::bit_cast<float>(bits);
}

// Malformed text and a stored 0 look the same here; TryDecode tells them apart.
float EncodingData::Decode(std::string_view text) { return TryDecode(text).value_or(0.0f); }

std::int32_t EncodingData::ToInt(float value) {
  // Tested before the cast, so positive infinity also reads as the lowest integer, not the
  // highest.
  if (!std::isfinite(value)) return std::numeric_limits<std::int32_t>::min();
  return engine::SatCast<std::int32_t>(value);
}
