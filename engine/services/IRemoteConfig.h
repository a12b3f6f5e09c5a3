#pragma once
// Remote configuration: defaults set by the game, values fetched from a source
// and made visible only by Activate, so that a fetch never changes values in
// the middle of a session. A fetch that fails leaves the values as they were.
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Task.h"
#include "engine/services/Pollable.h"
#include "engine/services/RemoteConfigValue.h"

namespace engine {

class IRemoteConfig : public Pollable {
 public:
  virtual Task<Unit> SetDefaults(const std::map<std::string, nlohmann::json>& defaults) = 0;
  // Fetches unless the last successful fetch is younger than `cacheAgeSeconds`
  // (then it completes without asking the source). Ends on a later poll.
  virtual Task<Unit> Fetch(double cacheAgeSeconds) = 0;
  // Makes the last fetched values visible; true when there were new ones.
  virtual Task<bool> Activate() = 0;

  // Every key with a default or an active value.
  virtual std::map<std::string, RemoteConfigValue> All() const = 0;
  virtual RemoteConfigValue Get(const std::string& key) const = 0;

  bool GetBool(const std::string& key) const { return Get(key).AsBool(); }
  double GetNumber(const std::string& key) const { return Get(key).AsNumber(); }
  std::string GetString(const std::string& key) const { return Get(key).AsString(); }
};

}  // namespace engine
