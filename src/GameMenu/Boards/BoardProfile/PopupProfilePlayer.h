#pragma once
// "PopupProfilePlayer": another player's profile, opened from a row of the
// Arena or Tournament lists. It keeps showing the profile it showed last
// until the read answers, and closes when no profile comes back.
#include <string>

#include <engine/scene/Component.h>

#include "GameMenu/Boards/BoardProfile/ProfileTable.h"
#include "Scripts/BoardUIs/IPopup.h"

class PopupProfilePlayer : public engine::Component, public IPopup {
 public:
  static constexpr const char* popupName = "PopupProfilePlayer";

  ProfileTable* table = nullptr;

  void InitPopup() override {}
  // Reads the player's profile and shows it; an empty id does nothing.
  void Setup(const std::string& id);
  // What a row's tap does: opens the popup of the scene and sets it up with `id`.
  static PopupProfilePlayer* Show(const std::string& id);

 private:
  std::string requested_;  // the latest id asked for: an earlier read's reply is dropped
};
