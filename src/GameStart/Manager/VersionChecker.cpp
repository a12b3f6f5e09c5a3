/*
 * Asks for the required version when the scene starts and compares it in the callback, which may
 * come much later. Only an older app leads to a confirm box, whose button opens the game's link.
 */
#include "GameStart/Manager/VersionChecker.h"

#include <engine/math/Color.h>
#include <engine/scene/Object.h>

#include "GameLoadStart/GameVersion.h"
#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/Link.h"

void VersionChecker::OnStart() {
  engine::Ref<VersionChecker> self;
  self = this;
  // The start scene may be gone when the answer comes.
  GameVersion::GetVersion([self](std::optional<Version> version) {
    if (VersionChecker* checker = self.get()) checker->OnGetVersion(version);
  });
}

void VersionChecker::OnGetVersion(const std::optional<Version>& version) {
  const std::optional<Version> app = Version::Parse(GameVersion::applicationVersion);
  // No answer means no prompt, and so does an app equal to or newer than the required version.
  if (!version || CompareVersions(app, version) >= 0) return;
  const std::string required =
      GameExtension::ToColor(version->ToString(), engine::Color{1.0f, 0.92156863f, 0.015686275f, 1.0f});
  std::string text = language::LanguageManager::GetText("notice_update_game");
  // Only the first "{0}" is replaced, 3 being its length; a translation without it is shown
  // unchanged.
  if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, required);
  GameNotice::PushConfirm(text, [] { Link::Open(Link::linkGame()); });
}
