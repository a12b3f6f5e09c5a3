#pragma once
// The games-service sign-in as the game sees it. GetUser works at any time,
// from any scene, before any sign-in, and never fails: with the test switch
// testService on it is the device's test user (always authenticated, the
// device's name and id), otherwise the games service's local user.
#include <memory>

#include <engine/scene/Component.h>
#include <engine/services/IDevice.h>
#include <engine/services/IGamesService.h>

#include "Scripts/Others/LocalUser.h"

class ServiceManager : public engine::Component {
 public:
  static LocalUser GetUser();

  // The services behind it; without them the first use makes the desktop
  // stand-ins (a local identity file and this machine, in the data folder).
  static void UseGamesService(std::shared_ptr<engine::IGamesService> service);
  static void UseDevice(std::shared_ptr<engine::IDevice> device);
  static engine::IGamesService& GamesService();
  static engine::IDevice& Device();
};
