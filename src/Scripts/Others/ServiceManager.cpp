/*
 * Gives the game its games service and device through two shared slots, each filled with a local
 * default on first use. The singleton instance activates the service and sees that it is polled,
 * either by service_polling or by its own update. Sign-in also needs the instance, because it runs
 * as a routine on it.
 */
#include "Scripts/Others/ServiceManager.h"

#include <engine/core/StaticState.h>
#include <engine/routine/Routine.h>
#include <engine/scene/GameObject.h>
#include <engine/services/DesktopDevice.h>
#include <engine/services/LocalGamesService.h>

#include "Scripts/Datas/GameSettings.h"
#include "Scripts/Others/ServicePolling.h"
#include "Scripts/Others/TestUser.h"
#include "Scripts/Others/WaitTask.h"

namespace {
std::shared_ptr<engine::IGamesService>& GamesServiceSlot() {
  static std::shared_ptr<engine::IGamesService> service;
  return service;
}
std::shared_ptr<engine::IDevice>& DeviceSlot() {
  static std::shared_ptr<engine::IDevice> device;
  return device;
}

// The task and callback are held by value so that they live across the waits. The callback runs at
// the end of a frame and gets true only if the task completed.
engine::Routine IESignIn(engine::Task<engine::Unit> task, std::function<void(bool)> callback) {
  co_await WaitTask(task);
  co_await engine::Wait::EndOfFrame();
  if (callback) callback(task.IsCompleted());
}
}  // namespace

// Install a service before the instance is created: OnCreate activates and polls the one it finds,
// and a later replacement gets neither from it.
void ServiceManager::UseGamesService(std::shared_ptr<engine::IGamesService> service) {
  GamesServiceSlot() = std::move(service);
}

void ServiceManager::UseDevice(std::shared_ptr<engine::IDevice> device) { DeviceSlot() = std::move(device); }

engine::IGamesService& ServiceManager::GamesService() {
  auto& service = GamesServiceSlot();
  if (!service) service = std::make_shared<engine::LocalGamesService>();
  return *service;
}

engine::IDevice& ServiceManager::Device() {
  auto& device = DeviceSlot();
  if (!device) device = std::make_shared<engine::DesktopDevice>();
  return *device;
}

// In test mode the user comes from TestUser alone, and the games service is not asked.
LocalUser ServiceManager::GetUser() {
  if (GameSettings::TestService()) {
    const TestUser& user = TestUser::instance();
    return {user.authenticated(), user.userName(), user.id()};
  }
  const engine::IGamesService& service = GamesService();
  return {service.IsAuthenticated(), service.UserName(), service.UserId()};
}

void ServiceManager::CreateInstance() { EnsureInstance("Service-System"); }

void ServiceManager::OnCreate() {
  // The base has to run first, since IsDuplicate relies on it; a duplicate then leaves without
  // touching the service.
  PersistentSingleton::OnCreate();
  if (IsDuplicate()) return;
  // Called for its side effect: it fills an empty slot, so polled_ cannot be null below.
  GamesService();
  polled_ = GamesServiceSlot();  // kept alive while it is polled
  polled_->Activate();
  pumped_ = service_polling::Start(polled_.get());
}

void ServiceManager::OnUpdate() {
  // Polls here only when service_polling did not take the job, so the service is not polled from
  // both places.
  if (!pumped_ && polled_) polled_->Poll();
}

void ServiceManager::OnDestroy() {
  // A duplicate never started polling, so it must not stop the real instance's.
  if (IsDuplicate()) return;
  // Polling stops while polled_ still holds the service, because service_polling was given only a
  // raw pointer.
  if (pumped_) service_polling::Stop(polled_.get());
  PersistentSingleton::OnDestroy();
}

// Being authenticated is not enough: without a connection the player counts as signed out.
bool ServiceManager::IsSignIn() { return Device().IsInternetReachable() && GetUser().authenticated; }

bool ServiceManager::IsSignInService() { return Instance() && IsSignIn(); }

void ServiceManager::SignInService(std::function<void(bool)> callback) {
  if (ServiceManager* service = Instance()) {
    service->SignIn(std::move(callback));
    return;
  }
  // Without an instance the callback still gets its answer, at once and inside this call.
  if (callback) callback(false);
}

void ServiceManager::SignIn(std::function<void(bool)> callback) {
  engine::IGamesService& service = GamesService();
  // Offline or before activation no attempt is made, and the callback gets false before SignIn
  // returns; otherwise it runs later, from the routine.
  if (!Device().IsInternetReachable() || !service.IsActivated()) {
    if (callback) callback(false);
    return;
  }
  StartRoutine(IESignIn(service.Authenticate(), std::move(callback)));
}

namespace {
// Registers a reset that drops both slots; the next use creates the local defaults again.
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("ServiceManager", [] {
  ServiceManager::UseGamesService(nullptr);
  ServiceManager::UseDevice(nullptr);
});
}  // namespace
