#pragma once
// The games-service sign-in as the game sees it, on the persistent object
// "Service-System". Nobody is signed in at start: features sign in on demand
// (GameService::SignInService).
//
// GetUser works at any time, from any scene, before any sign-in, and never
// fails: with the test switch testService on it is the device's test user
// (always authenticated, the device's name and id), otherwise the games
// service's local user.
#include <functional>
#include <memory>

#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Singleton.h>
#include <engine/services/IDevice.h>
#include <engine/services/IGamesService.h>

#include "Scripts/Others/LocalUser.h"

class ServiceManager : public engine::PersistentSingleton<ServiceManager> {
 public:
  // Start-up hook: makes "Service-System" unless the service exists.
  static void CreateInstance();

  static LocalUser GetUser();
  // Signed in and online.
  static bool IsSignInService();
  static bool IsSignIn();
  // Without a service the answer is false at once.
  static void SignInService(std::function<void(bool)> callback);
  // Asks the games service to authenticate its user (also in test mode); the
  // answer comes at the end of the frame it arrived in. Offline or without an
  // active platform: false at once.
  void SignIn(std::function<void(bool)> callback);

  // The services behind it; without them the first use makes the desktop
  // stand-ins (a local identity file and this machine, in the data folder).
  static void UseGamesService(std::shared_ptr<engine::IGamesService> service);
  static void UseDevice(std::shared_ptr<engine::IDevice> device);
  static engine::IGamesService& GamesService();
  static engine::IDevice& Device();

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  bool pumped_ = false;
  std::shared_ptr<engine::IGamesService> polled_;
};
