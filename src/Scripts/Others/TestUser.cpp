/*
 * One shared user, made on first use; its name and id are asked of ServiceManager's device at each
 * call and not kept here.
 */
#include "Scripts/Others/TestUser.h"

#include "Scripts/Others/ServiceManager.h"

TestUser& TestUser::instance() {
  static TestUser user;
  return user;
}

void TestUser::Authenticate(const std::function<void(bool)>&) {}

std::string TestUser::userName() const { return ServiceManager::Device().DeviceName(); }

std::string TestUser::id() const { return ServiceManager::Device().DeviceId(); }
