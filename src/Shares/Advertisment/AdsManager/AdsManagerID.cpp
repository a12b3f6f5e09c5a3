/*
 * Loads the advert settings from a JSON file on first use into one lazily filled slot that the
 * getters share. The reset is also registered with the engine's StaticState, and after it the next
 * getter reads the file again.
 */
#include "Shares/Advertisment/AdsManager/AdsManagerID.h"

#include <optional>

#include <engine/core/StaticState.h>

#include "Scripts/Others/SettingsFile.h"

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
  // Filled before the read so that ReadTexts has fields to write into. It stays filled if the read
  // fails, so the file is not tried again until Reset.
  slot.emplace();
  SettingsFile::ReadTexts("data/AdsManagerID.json", {{"sdkKey", &slot->sdkKey},
                                                     {"rewardedUnitId", &slot->rewarded},
                                                     {"interstitialUnitId", &slot->interstitial},
                                                     {"appOpenUnitId", &slot->appOpen},
                                                     {"mediationPlatform", &slot->platform}});
  return *slot;
}
}  // namespace

const std::string& AdsManagerID::sdkKey() { return Get().sdkKey; }
const std::string& AdsManagerID::rewardedUnitId() { return Get().rewarded; }
const std::string& AdsManagerID::interstitialUnitId() { return Get().interstitial; }
const std::string& AdsManagerID::appOpenUnitId() { return Get().appOpen; }
const std::string& AdsManagerID::mediationPlatform() { return Get().platform; }
// Getters return references into the slot, so one kept across this call dangles.
void AdsManagerID::Reset() { Slot().reset(); }

namespace {
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("AdsManagerID", [] { AdsManagerID::Reset(); });
}  // namespace
