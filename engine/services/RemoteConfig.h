#pragma once
// Remote configuration read from a JSON object of keys and values: a file
// (a relative name is in the data folder) or an http(s) address.
#include <memory>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/services/IHttpClient.h"
#include "engine/services/IRemoteConfig.h"

namespace engine {

struct RemoteConfigSettings {
  std::string source = "remote-config.json";
  HttpOptions http{5'000, 10'000, 1u << 20};
};

class RemoteConfig : public IRemoteConfig {
 public:
  // `http` serves an address source (polled by its owner); without one the
  // config makes and polls its own client. `clock` times the cache age
  // (a steady clock when not given). Both must outlive this object.
  explicit RemoteConfig(RemoteConfigSettings settings, IHttpClient* http = nullptr, const IClock* clock = nullptr);
  ~RemoteConfig() override;

  Task<Unit> SetDefaults(const std::map<std::string, nlohmann::json>& defaults) override;
  Task<Unit> Fetch(double cacheAgeSeconds) override;
  Task<bool> Activate() override;
  std::map<std::string, RemoteConfigValue> All() const override;
  RemoteConfigValue Get(const std::string& key) const override;
  void Poll() override;

  // Values from the source's text; nothing (and the reason) when it is not a JSON object.
  static std::optional<std::map<std::string, nlohmann::json>> ParseSource(std::string_view text, std::string* error);

 private:
  bool IsAddress() const;
  void EndFetch(std::optional<std::map<std::string, nlohmann::json>> values, const std::string& error,
                bool expected = false);

  RemoteConfigSettings settings_;
  IHttpClient* http_;
  std::unique_ptr<IHttpClient> ownHttp_;
  std::unique_ptr<IClock> ownClock_;
  const IClock* clock_;

  std::map<std::string, nlohmann::json> defaults_;
  std::map<std::string, nlohmann::json> active_;
  std::optional<std::map<std::string, nlohmann::json>> fetched_;  // not yet activated
  std::optional<double> lastFetchAt_;

  struct PendingFetch {
    Task<Unit> task;
    bool fromCache = false;
    bool fileRead = false;
    std::shared_ptr<HttpRequest> request;
  };
  std::optional<PendingFetch> pending_;
  std::vector<Task<Unit>> waiting_;  // fetches issued while one was under way
};

}  // namespace engine
