#pragma once
// Integer arithmetic that stops at the ends of the type instead of wrapping or
// overflowing. Counters, money and levels that come from saved or outside data
// go through these: a value edited to the very end of its range must never
// reach undefined behaviour, only the nearest end.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace engine {

// `v` brought into T's range: beyond it, the nearest end.
template <std::integral T, std::integral V>
constexpr T SatNarrow(V v) {
  if (std::cmp_less(v, std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (std::cmp_greater(v, std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(v);
}

template <std::integral T>
constexpr T SatAdd(T a, T b) {
  T r{};
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SatSub(T a, T b) {
  T r{};
  if (!__builtin_sub_overflow(a, b, &r)) return r;
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SatMul(T a, T b) {
  T r{};
  if (!__builtin_mul_overflow(a, b, &r)) return r;
  return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// A real number as T: truncated toward zero; beyond T's range the nearest end;
// NaN gives `nanValue`. (A plain cast of such a value is undefined.)
template <std::integral T, std::floating_point F>
constexpr T SatCast(F value, T nanValue = T{}) {
  if (std::isnan(value)) return nanValue;
  const long double t = std::trunc(static_cast<long double>(value));
  if (t <= static_cast<long double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (t >= static_cast<long double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(t);
}

}  // namespace engine
