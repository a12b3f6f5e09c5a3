#pragma once
#include <map>
#include <string>

namespace language {

class Extension {
 public:
  // Copies each key of `source` that `target` lacks; a key already in `target`
  // is logged and keeps the target's text.
  static void AddRange(std::map<std::string, std::string>& target, const std::map<std::string, std::string>& source);
};

}  // namespace language
