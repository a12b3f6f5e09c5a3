#pragma once
// The player's level, name and experience bar (the experience towards the
// next level), refreshed on PlayerChanged.
#include <engine/scene/Component.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

#include "GameMenu/UIs/EventRefresh.h"

class PlayerExperience : public engine::Component {
 public:
  engine::ui::Label* levelText = nullptr;
  engine::ui::Label* playerNameText = nullptr;
  engine::ui::Image* expBar = nullptr;

  void Setup();

 protected:
  void OnStart() override;

 private:
  EventRefresh events_;
};
