#include "Scripts/Others/ServiceManager.h"

#include <engine/services/DesktopDevice.h>
#include <engine/services/LocalGamesService.h>

#include "Scripts/Datas/GameSettings.h"

namespace {
std::shared_ptr<engine::IGamesService>& GamesServiceSlot() {
  static std::shared_ptr<engine::IGamesService> service;
  return service;
}
std::shared_ptr<engine::IDevice>& DeviceSlot() {
  static std::shared_ptr<engine::IDevice> device;
  return device;
}
}  // namespace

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

LocalUser ServiceManager::GetUser() {
  if (GameSettings::TestService()) return {true, Device().DeviceName(), Device().DeviceId()};
  const engine::IGamesService& service = GamesService();
  return {service.IsAuthenticated(), service.UserName(), service.UserId()};
}
