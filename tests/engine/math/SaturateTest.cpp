// Saturating arithmetic: the ends of the type instead of overflow, and real
// numbers beyond the type's range (or NaN) cast without undefined behaviour.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/math/Saturate.h"

namespace {

using I32 = std::numeric_limits<std::int32_t>;
using I64 = std::numeric_limits<std::int64_t>;

// Runs the engine's saturating helpers on edge values and compares exact results: first sums,
// differences and products, then integer narrowing, then casts from floating point. The tests
// share no state.
TEST(SaturateTest, SumsDifferencesAndProductsStopAtTheEnds) {
  // Each row holds all three results for one pair. For min and -1 the true product is 2^31, one
  // past max, so max is expected; min + max fits and stays -1.
  const struct {
    std::int32_t a, b, sum, difference, product;
  } rows[] = {
      {2, 3, 5, -1, 6},
      {I32::max(), 1, I32::max(), I32::max() - 1, I32::max()},
      {I32::min(), -1, I32::min(), I32::min() + 1, I32::max()},
      {I32::min(), 1, I32::min() + 1, I32::min(), I32::min()},
      {I32::max(), I32::max(), I32::max(), 0, I32::max()},
      {I32::min(), I32::max(), -1, I32::min(), I32::min()},
      {-7, 0, -7, -7, 0},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(engine::SatAdd(r.a, r.b), r.sum) << r.a << " + " << r.b;
    EXPECT_EQ(engine::SatSub(r.a, r.b), r.difference) << r.a << " - " << r.b;
    EXPECT_EQ(engine::SatMul(r.a, r.b), r.product) << r.a << " * " << r.b;
  }
  EXPECT_EQ(engine::SatAdd(I64::max(), std::int64_t{1}), I64::max());
  EXPECT_EQ(engine::SatSub(I64::min(), std::int64_t{1}), I64::min());
}

TEST(SaturateTest, NarrowingKeepsWhatFitsAndTakesTheNearestEnd) {
  EXPECT_EQ(engine::SatNarrow<std::int32_t>(std::int64_t{123}), 123);
  // Keeping only the low 32 bits of 2^40 would give 0, so a plain cast cannot pass here.
  EXPECT_EQ(engine::SatNarrow<std::int32_t>(std::int64_t{1} << 40), I32::max());
  EXPECT_EQ(engine::SatNarrow<std::int32_t>(-(std::int64_t{1} << 40)), I32::min());
  // All 64 bits are set; read as signed this would be -1, so the source must be compared as
  // unsigned.
  EXPECT_EQ(engine::SatNarrow<std::int32_t>(std::uint64_t{~0ull}), I32::max());
  EXPECT_EQ(engine::SatNarrow<std::uint8_t>(-5), 0);
}

TEST(SaturateTest, RealNumbersTruncateAndStopAtTheEnds) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    std::int32_t expected;
  } rows[] = {{2.9, 2},        {-2.9, -2},        {1e300, I32::max()}, {-1e300, I32::min()},
              {inf, I32::max()}, {-inf, I32::min()}, {2147483647.5, I32::max()}, {-2147483648.9, I32::min()}};
  for (const auto& r : rows) EXPECT_EQ(engine::SatCast<std::int32_t>(r.value), r.expected) << r.value;
  EXPECT_EQ(engine::SatCast<std::int32_t>(std::nan("")), 0);
  // The second argument replaces the 0 that NaN gives by default.
  EXPECT_EQ(engine::SatCast<std::int32_t>(std::nanf(""), I32::min()), I32::min());
  EXPECT_EQ(engine::SatCast<std::int64_t>(1e30f), I64::max());
  // Just past the end: the smallest 64-bit value is about -9.22e18.
  EXPECT_EQ(engine::SatCast<std::int64_t>(-9.3e18), I64::min());
}

}  // namespace
