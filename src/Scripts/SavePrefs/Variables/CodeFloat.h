#pragma once
// A float kept in memory only in its encoded form; see CodeInt.
#include <string>

class CodeFloat {
 public:
  CodeFloat() = default;  // no text: reads as 0
  CodeFloat(float number);  // NOLINT: converts implicitly

  float value() const;
  void value(float number);
  operator float() const { return value(); }  // NOLINT

  // Division follows float rules (x / 0 is infinite or NaN).
  friend CodeFloat operator+(const CodeFloat& a, const CodeFloat& b) { return CodeFloat(a.value() + b.value()); }
  friend CodeFloat operator-(const CodeFloat& a, const CodeFloat& b) { return CodeFloat(a.value() - b.value()); }
  friend CodeFloat operator*(const CodeFloat& a, const CodeFloat& b) { return CodeFloat(a.value() * b.value()); }
  friend CodeFloat operator/(const CodeFloat& a, const CodeFloat& b) { return CodeFloat(a.value() / b.value()); }
  CodeFloat& operator++();
  CodeFloat operator++(int);
  CodeFloat& operator--();
  CodeFloat operator--(int);
  friend bool operator==(const CodeFloat& a, const CodeFloat& b) { return a.value() == b.value(); }
  // Mixed forms, so that `speed * 2.0f` is not ambiguous with the built-in operators.
  friend CodeFloat operator+(const CodeFloat& a, float b) { return a + CodeFloat(b); }
  friend CodeFloat operator+(float a, const CodeFloat& b) { return CodeFloat(a) + b; }
  friend CodeFloat operator-(const CodeFloat& a, float b) { return a - CodeFloat(b); }
  friend CodeFloat operator-(float a, const CodeFloat& b) { return CodeFloat(a) - b; }
  friend CodeFloat operator*(const CodeFloat& a, float b) { return a * CodeFloat(b); }
  friend CodeFloat operator*(float a, const CodeFloat& b) { return CodeFloat(a) * b; }
  friend CodeFloat operator/(const CodeFloat& a, float b) { return a / CodeFloat(b); }
  friend CodeFloat operator/(float a, const CodeFloat& b) { return CodeFloat(a) / b; }
  friend bool operator==(const CodeFloat& a, float b) { return a.value() == b; }

  bool Equals(const CodeFloat& other) const { return *this == other; }
  std::size_t GetHashCode() const;
  std::string ToString() const;

  std::string valueSave;
};
