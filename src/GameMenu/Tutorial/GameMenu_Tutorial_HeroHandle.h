#pragma once
// The hero walk: to the heroes page, its hero board, and one point in the
// damage skill of the hero in use. Nothing to do once that skill has a point.
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

#include "GameMenu/Tutorial/GameMenu_Tutorial_Base.h"

class GameMenu_Tutorial_HeroHandle : public GameMenu_Tutorial_Base {
 public:
  engine::Ref<engine::GameObject> buttonHero;           // the heroes tab button
  engine::Ref<engine::GameObject> buttonUpgrade;        // opens "BoardHeroInfomation"
  engine::Ref<engine::GameObject> buttonUpgradeDamage;  // raises skill 1 on that board

  engine::RoutineHandle Upgrade();

 private:
  engine::Routine IEUpgrade();
};
