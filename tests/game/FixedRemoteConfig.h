/*
 * Stands in for a remote config service with values given at construction, so that a test can fix
 * what the client reads. Every task is already finished when returned, so no waiting or polling is
 * needed.
 */
#pragma once
// Remote values as the client holds them after activation, fixed by the test.
#include <map>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include <engine/services/IRemoteConfig.h>

namespace gametest {

class FixedRemoteConfig : public engine::IRemoteConfig {
 public:
  explicit FixedRemoteConfig(std::map<std::string, nlohmann::json> values) : values_(std::move(values)) {}
  // The defaults are ignored, so a key the test did not give stays unset.
  engine::Task<engine::Unit> SetDefaults(const std::map<std::string, nlohmann::json>&) override {
    return engine::Task<engine::Unit>::FromResult({});
  }
  engine::Task<engine::Unit> Fetch(double) override { return engine::Task<engine::Unit>::FromResult({}); }
  // False although values are there: they are readable without activation.
  engine::Task<bool> Activate() override { return engine::Task<bool>::FromResult(false); }
  std::map<std::string, engine::RemoteConfigValue> All() const override { return {}; }
  // A known key is marked as Remote; an unknown one gives a default-constructed value.
  engine::RemoteConfigValue Get(const std::string& key) const override {
    auto it = values_.find(key);
    return it == values_.end() ? engine::RemoteConfigValue()
                               : engine::RemoteConfigValue(it->second, engine::RemoteConfigSource::Remote);
  }
  void Poll() override {}

 private:
  std::map<std::string, nlohmann::json> values_;
};

}  // namespace gametest
