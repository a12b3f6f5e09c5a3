#pragma once
// A daytime service that never answers: the game's online time is then the
// device's (fixed) wall clock, which tests and test clients set.
#include <optional>
#include <string>

#include <engine/services/INetworkTime.h>

namespace testsupport {

class NoNetworkTime : public engine::INetworkTime {
 public:
  std::optional<std::string> ReadBlocking(std::string* error) override {
    if (error) *error = "no network time here";
    return std::nullopt;
  }
  engine::Task<std::string> ReadAsync(Callback callback) override {
    if (callback) callback(std::nullopt);
    return engine::Task<std::string>::FromError("no network time here");
  }
  void Poll() override {}
};

}  // namespace testsupport
