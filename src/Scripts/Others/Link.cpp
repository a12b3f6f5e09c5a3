#include "Scripts/Others/Link.h"

#include <fstream>
#include <optional>
#include <sstream>

#include <engine/core/Log.h>
#include <engine/core/Paths.h>
#include <nlohmann/json.hpp>

#include "Scripts/Others/ServiceManager.h"

namespace {
struct Settings {
  std::string linkGame = "https://store.topdownheroes.example/details?id=com.topdownheroes.game";
  std::string linkCrossGame = "https://store.topdownheroes.example/details?id=com.topdownheroes.second";
  std::string linkPrivacy = "https://topdownheroes.example/privacy";
  std::string communityAppLink = "https://community.topdownheroes.example/app/group/topdownheroes";
  std::string communityWebLink = "https://community.topdownheroes.example/groups/topdownheroes";
  std::string communityAppPackage = "com.community.app";
};

std::optional<Settings>& Slot() {
  static std::optional<Settings> settings;
  return settings;
}

const Settings& Get() {
  auto& slot = Slot();
  if (slot) return *slot;
  slot.emplace();
  const std::string path = engine::Paths::AssetFile(Link::kAssetFile);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Warning(std::string(Link::kAssetFile) + ": missing; the built-in addresses apply");
    return *slot;
  }
  std::stringstream text;
  text << in.rdbuf();
  const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (!doc.is_object()) {
    engine::Log::Warning(std::string(Link::kAssetFile) + ": not a JSON object; the built-in addresses apply");
    return *slot;
  }
  auto read = [&](const char* key, std::string& into) {
    const auto it = doc.find(key);
    if (it == doc.end()) return;
    if (it->is_string())
      into = it->get<std::string>();
    else
      engine::Log::Warning(std::string(Link::kAssetFile) + ": " + key + " is not a text; the built-in address applies");
  };
  read("linkGame", slot->linkGame);
  read("linkCrossGame", slot->linkCrossGame);
  read("linkPrivacy", slot->linkPrivacy);
  read("communityAppLink", slot->communityAppLink);
  read("communityWebLink", slot->communityWebLink);
  read("communityAppPackage", slot->communityAppPackage);
  return *slot;
}
}  // namespace

const std::string& Link::linkGame() { return Get().linkGame; }
const std::string& Link::linkCrossGame() { return Get().linkCrossGame; }
const std::string& Link::linkPrivacy() { return Get().linkPrivacy; }
const std::string& Link::communityAppLink() { return Get().communityAppLink; }
const std::string& Link::communityWebLink() { return Get().communityWebLink; }
const std::string& Link::communityAppPackage() { return Get().communityAppPackage; }

bool Link::Open(const std::string& url) { return ServiceManager::Device().OpenUrl(url); }

void Link::OpenGroupFacebook() { Open(IsFacebookAppInstalled() ? communityAppLink() : communityWebLink()); }

bool Link::IsFacebookAppInstalled() { return ServiceManager::Device().IsAppInstalled(communityAppPackage()); }

void Link::Reset() { Slot().reset(); }
