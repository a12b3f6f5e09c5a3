#pragma once
// An integer kept in memory only in its encoded form (the stored form of a
// saved number), so that a memory scanner does not find the plain value.
// Every operation decodes its operands and encodes its result; the value
// travels through a binary32, so it is exact up to 2^24.
#include <cstdint>
#include <string>

class CodeInt {
 public:
  CodeInt() = default;  // no text: reads as 0
  CodeInt(std::int32_t number);  // NOLINT: converts implicitly, like the number it stands for

  std::int32_t value() const;
  void value(std::int32_t number);
  operator std::int32_t() const { return value(); }  // NOLINT

  // Division by 0 gives 0; other divisions truncate toward zero (-7 / 2 is -3).
  friend CodeInt operator+(const CodeInt& a, const CodeInt& b);
  friend CodeInt operator-(const CodeInt& a, const CodeInt& b);
  friend CodeInt operator*(const CodeInt& a, const CodeInt& b);
  friend CodeInt operator/(const CodeInt& a, const CodeInt& b);
  CodeInt& operator++();
  CodeInt operator++(int);
  CodeInt& operator--();
  CodeInt operator--(int);
  friend bool operator==(const CodeInt& a, const CodeInt& b) { return a.value() == b.value(); }
  // Mixed forms, so that `count + 1` is not ambiguous with the built-in operators.
  friend CodeInt operator+(const CodeInt& a, std::int32_t b) { return a + CodeInt(b); }
  friend CodeInt operator+(std::int32_t a, const CodeInt& b) { return CodeInt(a) + b; }
  friend CodeInt operator-(const CodeInt& a, std::int32_t b) { return a - CodeInt(b); }
  friend CodeInt operator-(std::int32_t a, const CodeInt& b) { return CodeInt(a) - b; }
  friend CodeInt operator*(const CodeInt& a, std::int32_t b) { return a * CodeInt(b); }
  friend CodeInt operator*(std::int32_t a, const CodeInt& b) { return CodeInt(a) * b; }
  friend CodeInt operator/(const CodeInt& a, std::int32_t b) { return a / CodeInt(b); }
  friend CodeInt operator/(std::int32_t a, const CodeInt& b) { return CodeInt(a) / b; }
  friend bool operator==(const CodeInt& a, std::int32_t b) { return a.value() == b; }

  bool Equals(const CodeInt& other) const { return *this == other; }
  std::size_t GetHashCode() const;
  std::string ToString() const { return std::to_string(value()); }

  std::string valueSave;
};
