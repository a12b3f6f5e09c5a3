/*
 * Keeps one identity for the whole process, which setting replaces and the getters return by
 * reference.
 */
#include "engine/core/AppIdentity.h"

#include <utility>

#include "engine/core/Paths.h"

namespace engine {
namespace {
AppIdentity& Current() {
  static AppIdentity identity;
  return identity;
}
}  // namespace

void App::SetIdentity(AppIdentity identity) {
  Current() = std::move(identity);
  // Reads the stored copy, since the parameter has been moved from.
  Paths::SetAssetsDir(Current().assetsDir);
}

const AppIdentity& App::Identity() { return Current(); }

const std::string& App::UserAgent() {
  const AppIdentity& identity = Current();
  return identity.userAgent.empty() ? identity.name : identity.userAgent;
}

}  // namespace engine
