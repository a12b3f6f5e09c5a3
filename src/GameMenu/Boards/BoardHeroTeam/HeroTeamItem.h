#pragma once
// One choice of the team popup: a hero's icon and level, marked when already a
// member. Choosing it puts the hero into the slot being filled.
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

#include "Scripts/Datas/HeroID.h"

class HeroDatabase;

class HeroTeamItem : public engine::Component {
 public:
  engine::ui::Image* image = nullptr;
  engine::ui::Label* levelText = nullptr;
  engine::Ref<engine::GameObject> selectedObj;
  int slotIndex = 0;
  HeroID heroID = HeroID::none;

  void Setup(const HeroDatabase* hero, int slot, bool selected);
  void Select();
};
