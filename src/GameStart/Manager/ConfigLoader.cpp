/*
 * Makes sure a remote config client exists, decides who polls it, and then runs the load as one
 * routine. The routine's waits end only if the client is polled, so OnUpdate does that when the
 * shared polling did not start.
 */
#include "GameStart/Manager/ConfigLoader.h"

#include <map>
#include <memory>
#include <string>

#include <engine/core/Log.h>
#include <engine/services/RemoteConfig.h>
#include <nlohmann/json.hpp>

#include "Scripts/Datas/RemoteConfigID.h"
#include "Scripts/Others/RemoteConfigClient.h"
#include "Scripts/Others/ServicePolling.h"
#include "Scripts/Others/WaitTask.h"

void ConfigLoader::OnStart() {
  // A client installed earlier is kept.
  if (!RemoteConfigClient::Get()) RemoteConfigClient::Use(std::make_shared<engine::RemoteConfig>(engine::RemoteConfigSettings{}));
  pollSelf_ = !service_polling::Start(RemoteConfigClient::Get());
  StartRoutine(IELoad());
}

void ConfigLoader::OnUpdate() {
  if (pollSelf_)
    if (engine::IRemoteConfig* client = RemoteConfigClient::Get()) client->Poll();
}

engine::Routine ConfigLoader::IELoad() {
  co_await engine::Wait::EndOfFrame();
  engine::IRemoteConfig* client = RemoteConfigClient::Get();
  // Without a client there is nothing to load, and the routine ends.
  if (!client) co_return;

  std::map<std::string, nlohmann::json> defaults;
  for (const auto& [id, name] : kRemoteConfigIDNames) defaults.emplace(std::string(name), RemoteConfigDefault(id));
  // The order matters: defaults go in before the fetch, and Activate follows the Fetch whose
  // values it puts to use.
  co_await WaitTask(client->SetDefaults(defaults));
  co_await WaitTask(client->Fetch(0.0));
  co_await WaitTask(client->Activate());

  const auto values = client->All();
  engine::Log::Info(std::to_string(values.size()) + " remote values");
  for (const auto& [key, value] : values) engine::Log::Debug(key + ": " + value.AsString());
}
