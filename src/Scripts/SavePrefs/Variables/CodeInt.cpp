/*
 * Keeps an integer as encoded text and does its arithmetic on decoded values. Operators widen to
 * 64 bits, and FromWide brings the result back into the 32-bit range before it is encoded again.
 */
#include "Scripts/SavePrefs/Variables/CodeInt.h"

#include <functional>

#include <engine/math/Saturate.h>

#include "Scripts/SavePrefs/EncodingData.h"

namespace {
// Arithmetic in 64 bits, then back to the 32-bit range as a saved integer reads.
CodeInt FromWide(std::int64_t v) { return CodeInt(engine::SatNarrow<std::int32_t>(v)); }
}  // namespace

CodeInt::CodeInt(std::int32_t number) { value(number); }

std::int32_t CodeInt::value() const { return EncodingData::ToInt(EncodingData::Decode(valueSave)); }

// The number is stored as a float, so beyond 2^24 it may be rounded: 16777217 reads back as
// 16777216.
void CodeInt::value(std::int32_t number) { valueSave = EncodingData::Encode(static_cast<float>(number)); }

CodeInt operator+(const CodeInt& a, const CodeInt& b) {
  // One operand is widened before adding, so 2147483647 + 1 is held at 2147483647 instead of
  // overflowing.
  return FromWide(static_cast<std::int64_t>(a.value()) + b.value());
}
CodeInt operator-(const CodeInt& a, const CodeInt& b) {
  return FromWide(static_cast<std::int64_t>(a.value()) - b.value());
}
CodeInt operator*(const CodeInt& a, const CodeInt& b) {
  return FromWide(static_cast<std::int64_t>(a.value()) * b.value());
}
CodeInt operator/(const CodeInt& a, const CodeInt& b) {
  const std::int64_t divisor = b.value();
  // Integer division by zero is undefined in C++, so it yields 0 here.
  if (divisor == 0) return CodeInt(0);
  // In 64 bits, so that -2^31 / -1 does not overflow.
  return FromWide(static_cast<std::int64_t>(a.value()) / divisor);
}

CodeInt& CodeInt::operator++() { return *this = *this + CodeInt(1); }
CodeInt CodeInt::operator++(int) {
  CodeInt old = *this;
  ++*this;
  return old;
}
CodeInt& CodeInt::operator--() { return *this = *this - CodeInt(1); }
CodeInt CodeInt::operator--(int) {
  CodeInt old = *this;
  --*this;
  return old;
}

// Hashes the decoded integer, so an unset value and an encoded 0 agree.
std::size_t CodeInt::GetHashCode() const { return std::hash<std::int32_t>{}(value()); }
