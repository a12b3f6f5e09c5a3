#pragma once
// What a read of the cloud tree returns. A node that does not exist reads as a
// snapshot without a value and with an empty raw text. A string node's raw JSON
// is the quoted text ("\"25-01-02\"").
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

struct CloudSnapshot {
  std::string key;  // the node's last path segment; empty for the root
  std::optional<nlohmann::json> value;
  std::string rawJson;

  bool Exists() const { return value.has_value(); }
};

}  // namespace engine
