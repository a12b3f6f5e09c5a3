#pragma once
// Composite formatting of language texts: "{0}", "{1}", ... are replaced by
// the values in order; "{{" and "}}" stand for single braces. A placeholder
// with no value (or any other brace text) is left as written, so a text that
// asks for more values than the code gives shows the gap instead of failing.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class StringFormat {
 public:
  static std::string Format(std::string_view text, const std::vector<std::string>& values);
  static std::string Format(std::string_view text, std::initializer_list<std::string> values) {
    return Format(text, std::vector<std::string>(values));
  }
};
