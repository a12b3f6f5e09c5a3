#pragma once
// One hero or drone cell of a profile: the icon, the level ("Lvl.7") and the
// locked mark of what the player does not own.
#include <string_view>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

class CharacterProfileItem : public engine::Component {
 public:
  engine::ui::Image* preview = nullptr;
  engine::ui::Label* levelText = nullptr;
  engine::GameObject* lockedObj = nullptr;

  // A locked cell shows no level.
  void Setup(std::string_view icon, int level, bool locked);
};
