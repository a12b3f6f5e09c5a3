/*
 * Keeps one set of settings in a lazily filled slot and serves every getter from it. The first
 * getter call fills the slot with the built-in values and lets the settings file overwrite them;
 * later calls only return references into it. Opening an address goes through the device, and a
 * refusal turns into a notice for the player.
 */
#include "Scripts/Others/Link.h"

#include <optional>

#include <engine/core/StaticState.h>

#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/ServiceManager.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/SettingsFile.h"

namespace {
// The initializers are the built-in values; a member the file does not supply keeps the one given
// here.
struct Settings {
  std::string linkGame = "https://store.topdownheroes.example/details?id=com.topdownheroes.game";
  std::string linkCrossGame = "https://store.topdownheroes.example/details?id=com.topdownheroes.second";
  std::string linkPrivacy = "https://topdownheroes.example/privacy";
  std::string communityAppLink = "https://community.topdownheroes.example/app/group/topdownheroes";
  std::string communityWebLink = "https://community.topdownheroes.example/groups/topdownheroes";
  std::string communityAppPackage = "com.community.app";
  std::string linkMoreGame = "https://topdownheroes.example/moregame.txt";
  std::string linkNationalFlag = "https://topdownheroes.example/flags/{0}.png";
};

// A static inside a function is built on the first call, so it is ready even when another file's
// static initialization gets here first.
std::optional<Settings>& Slot() {
  static std::optional<Settings> settings;
  return settings;
}

const Settings& Get() {
  auto& slot = Slot();
  if (slot) return *slot;
  // Filled before the read, because ReadTexts writes through pointers to these members. From here
  // on the slot counts as loaded, so a missing file is not tried again until Reset.
  slot.emplace();
  SettingsFile::ReadTexts(Link::kAssetFile, {{"linkGame", &slot->linkGame},
                                             {"linkCrossGame", &slot->linkCrossGame},
                                             {"linkPrivacy", &slot->linkPrivacy},
                                             {"communityAppLink", &slot->communityAppLink},
                                             {"communityWebLink", &slot->communityWebLink},
                                             {"communityAppPackage", &slot->communityAppPackage},
                                             {"linkMoreGame", &slot->linkMoreGame},
                                             {"linkNationalFlag", &slot->linkNationalFlag}});
  return *slot;
}
}  // namespace

// This and the getters below return references into the slot. They last only until Reset, so copy
// the string to keep it longer.
const std::string& Link::linkGame() { return Get().linkGame; }
const std::string& Link::linkCrossGame() { return Get().linkCrossGame; }
const std::string& Link::linkPrivacy() { return Get().linkPrivacy; }
const std::string& Link::communityAppLink() { return Get().communityAppLink; }
const std::string& Link::communityWebLink() { return Get().communityWebLink; }
const std::string& Link::communityAppPackage() { return Get().communityAppPackage; }
const std::string& Link::linkMoreGame() { return Get().linkMoreGame; }
const std::string& Link::linkNationalFlag() { return Get().linkNationalFlag; }

bool Link::Open(const std::string& url) {
  if (ServiceManager::Device().OpenUrl(url)) return true;
  // No browser took it (none installed, no desktop session): the player still learns where it leads.
  GameNotice::PushNotice(
      StringFormat::Format(language::LanguageManager::GetText("notice_cannotOpenLink"), {url}));
  return false;
}

// The result of Open can be dropped here, since a refusal has already shown the notice.
void Link::OpenGroupFacebook() { Open(IsFacebookAppInstalled() ? communityAppLink() : communityWebLink()); }

bool Link::IsFacebookAppInstalled() { return ServiceManager::Device().IsAppInstalled(communityAppPackage()); }

// The next getter call starts again from the built-in values and reads the file anew.
void Link::Reset() { Slot().reset(); }

namespace {
// The constant exists only for its initializer, which registers Reset with StaticState during
// static initialization.
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("Link", [] { Link::Reset(); });
}  // namespace
