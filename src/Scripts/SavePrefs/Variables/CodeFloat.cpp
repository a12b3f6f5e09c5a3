/*
 * Keeps a float as encoded text, decoding it for each read and encoding it again for each write,
 * so steps such as ++ pass through both.
 */
#include "Scripts/SavePrefs/Variables/CodeFloat.h"

#include <cstdio>
#include <functional>

#include "Scripts/SavePrefs/EncodingData.h"

CodeFloat::CodeFloat(float number) { value(number); }

float CodeFloat::value() const { return EncodingData::Decode(valueSave); }

void CodeFloat::value(float number) { valueSave = EncodingData::Encode(number); }

CodeFloat& CodeFloat::operator++() { return *this = *this + CodeFloat(1.0f); }
CodeFloat CodeFloat::operator++(int) {
  CodeFloat old = *this;
  ++*this;
  return old;
}
CodeFloat& CodeFloat::operator--() { return *this = *this - CodeFloat(1.0f); }
CodeFloat CodeFloat::operator--(int) {
  CodeFloat old = *this;
  --*this;
  return old;
}

// Hashes the number, not the text, so an unset value and an encoded 0, which compare equal, hash
// alike.
std::size_t CodeFloat::GetHashCode() const { return std::hash<float>{}(value()); }

std::string CodeFloat::ToString() const {
  // Seven significant digits, the general form of a single-precision number.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value()));
  return buffer;
}
