/*
 * Holds the shared client in one slot and routes each typed read to it by the key's name. While
 * the slot is empty, the reads convert the built-in default instead.
 */
#include "Scripts/Others/RemoteConfigClient.h"
#include <engine/core/StaticState.h>


namespace {
std::shared_ptr<engine::IRemoteConfig>& Slot() {
  static std::shared_ptr<engine::IRemoteConfig> client;
  return client;
}
}  // namespace

// Null is allowed and puts every read back on the defaults.
void RemoteConfigClient::Use(std::shared_ptr<engine::IRemoteConfig> client) { Slot() = std::move(client); }

// Null while no client is installed, so callers have to check.
engine::IRemoteConfig* RemoteConfigClient::Get() { return Slot().get(); }

bool RemoteConfigClient::GetBool(RemoteConfigID id) {
  if (auto* client = Get()) return client->GetBool(ToString(id));
  return engine::RemoteConfigValue(RemoteConfigDefault(id), engine::RemoteConfigSource::Default).AsBool();
}

double RemoteConfigClient::GetNumber(RemoteConfigID id) {
  if (auto* client = Get()) return client->GetNumber(ToString(id));
  return engine::RemoteConfigValue(RemoteConfigDefault(id), engine::RemoteConfigSource::Default).AsNumber();
}

namespace {
// Registers a reset that empties the slot, so a client does not outlast it here.
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("RemoteConfigClient", [] { RemoteConfigClient::Use(nullptr); });
}  // namespace
