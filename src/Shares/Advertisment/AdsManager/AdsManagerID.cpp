#include "Shares/Advertisment/AdsManager/AdsManagerID.h"

#include <fstream>
#include <optional>
#include <sstream>

#include <engine/core/Log.h>
#include <engine/core/Paths.h>
#include <nlohmann/json.hpp>

namespace {
struct Settings {
  std::string sdkKey, rewarded, interstitial, appOpen, platform;
};

std::optional<Settings>& Slot() {
  static std::optional<Settings> settings;
  return settings;
}

const Settings& Get() {
  auto& slot = Slot();
  if (slot) return *slot;
  slot.emplace();
  const std::string path = engine::Paths::AssetFile("data/AdsManagerID.json");
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  const auto j = nlohmann::json::parse(ss.str(), nullptr, false);
  if (!in || j.is_discarded() || !j.is_object()) {
    engine::Log::Error("AdsManagerID: " + path + " is missing or not an object");
    return *slot;
  }
  auto read = [&](const char* field, std::string& into) {
    if (!j.contains(field)) return;
    if (j[field].is_string())
      into = j[field].get<std::string>();
    else
      engine::Log::Error("AdsManagerID: " + path + " field \"" + field + "\" must be a text");
  };
  read("sdkKey", slot->sdkKey);
  read("rewardedUnitId", slot->rewarded);
  read("interstitialUnitId", slot->interstitial);
  read("appOpenUnitId", slot->appOpen);
  read("mediationPlatform", slot->platform);
  return *slot;
}
}  // namespace

const std::string& AdsManagerID::sdkKey() { return Get().sdkKey; }
const std::string& AdsManagerID::rewardedUnitId() { return Get().rewarded; }
const std::string& AdsManagerID::interstitialUnitId() { return Get().interstitial; }
const std::string& AdsManagerID::appOpenUnitId() { return Get().appOpen; }
const std::string& AdsManagerID::mediationPlatform() { return Get().platform; }
void AdsManagerID::Reset() { Slot().reset(); }
