#pragma once
// The remote-configuration client the game reads its remote keys from. Until
// the start scene installs one (after setting the defaults), every key reads
// as its built-in default (RemoteConfigDefault).
#include <memory>

#include <engine/services/IRemoteConfig.h>

#include "Scripts/Datas/RemoteConfigID.h"

class RemoteConfigClient {
 public:
  static void Use(std::shared_ptr<engine::IRemoteConfig> client);
  static engine::IRemoteConfig* Get();

  static bool GetBool(RemoteConfigID id);
  static double GetNumber(RemoteConfigID id);
};
