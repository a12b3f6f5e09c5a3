/*
 * Builds the result in one pass from left to right. Inserted values are not scanned again, so
 * braces inside a value come out as they are.
 */
#include "Scripts/Others/StringFormat.h"

#include <cctype>

std::string StringFormat::Format(std::string_view text, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(text.size() + 32);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and not the first
    // value.
    if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c == '{') {
      std::size_t j = i + 1;
      std::size_t index = 0;
      // Reads at most four digits, which keeps the index small: "{12345}" stops at the 5, finds no
      // closing brace there and is copied as written.
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])) && j - i <= 4)
        index = index * 10 + static_cast<std::size_t>(text[j++] - '0');
      if (j > i + 1 && j < text.size() && text[j] == '}' && index < values.size()) {
        out += values[index];
        i = j;
        continue;
      }
    }
    out += c;
  }
  return out;
}
