/*
 * Produces a repeatable stream of 64-bit numbers from four shared state words and maps it to
 * integers, floats and points. Every draw ends in NextU64, which seeds the state from g_seed if
 * InitState has not run yet. The stream is shared, so one extra draw anywhere shifts all the later
 * ones.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {
std::uint64_t g_seed = 0x5EEDu;
std::uint64_t g_s[4];
bool g_init = false;

// Advances x through the reference, so successive calls mix different inputs. The mixing is
// one-to-one, so the four state words differ and cannot all be zero, a state xoshiro would never
// leave.
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
// k must be 1 to 63, because shifting a 64-bit value by 64 is undefined.
std::uint64_t Rotl(std::uint64_t v, int k) { return (v << k) | (v >> (64 - k)); }
void EnsureInit() {
  if (!g_init) Random::InitState(g_seed);
}
}  // namespace

void Random::InitState(std::uint64_t seed) {
  g_seed = seed;
  std::uint64_t x = seed;
  for (auto& s : g_s) s = SplitMix(x);
  g_init = true;
}

std::uint64_t Random::Seed() { return g_seed; }

std::uint64_t Random::NextU64() {
  EnsureInit();
  const std::uint64_t result = Rotl(g_s[1] * 5, 7) * 9;
  const std::uint64_t t = g_s[1] << 17;
  g_s[2] ^= g_s[0];
  g_s[3] ^= g_s[1];
  g_s[1] ^= g_s[2];
  g_s[0] ^= g_s[3];
  g_s[2] ^= t;
  g_s[3] = Rotl(g_s[3], 45);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened before subtracting, since the span from INT_MIN to INT_MAX does not fit an int.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps the draw unbiased.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  // limit is a multiple of span: for span 10 it ends in ...610 and the draws ...610 to ...615 are
  // repeated. One call can therefore use up more than one number of the stream.
  do r = NextU64();
  while (r >= limit);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(r % span));
}

float Random::value() {
  // 24 random bits over 2^24 - 1 so that both ends can come up.
  const auto bits = static_cast<std::uint32_t>(NextU64() >> 40);
  return static_cast<float>(bits) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

Vector2 Random::insideUnitCircle() {
  // Area grows with the square of the radius; without the root, points would crowd the centre.
  const float r = std::sqrt(value());
  const float a = value() * 2.0f * Mathf::PI;
  return {r * std::cos(a), r * std::sin(a)};
}

Vector2 Random::onUnitCircle() {
  const float a = value() * 2.0f * Mathf::PI;
  return {std::cos(a), std::sin(a)};
}

}  // namespace engine
