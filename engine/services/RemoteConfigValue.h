#pragma once
// One remote-configuration value, readable as boolean, number or text whatever
// form it came in. A key that nobody set reads as false, 0 and "".
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

enum class RemoteConfigSource { Static, Default, Remote };

class RemoteConfigValue {
 public:
  RemoteConfigValue() = default;
  RemoteConfigValue(nlohmann::json raw, RemoteConfigSource source) : raw_(std::move(raw)), source_(source) {}

  // Booleans as they are; numbers: not zero; texts: "1", "true", "t", "yes",
  // "y", "on" in any case are true, anything else false.
  bool AsBool() const;
  // Numbers as they are; booleans 1 or 0; texts that are a number (surrounding
  // spaces allowed); anything else 0.
  double AsNumber() const;
  std::int64_t AsInt() const;
  // Texts as they are; anything else as its JSON text ("true", "20").
  std::string AsString() const;

  RemoteConfigSource Source() const { return source_; }
  const nlohmann::json& Raw() const { return raw_; }

 private:
  nlohmann::json raw_;
  RemoteConfigSource source_ = RemoteConfigSource::Static;
};

}  // namespace engine
