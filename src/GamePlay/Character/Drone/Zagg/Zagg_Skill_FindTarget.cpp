/*
 * Centres the search on the hero instead of the drone, looking the hero up at each call so that a
 * change of hero is followed.
 */
#include "GamePlay/Character/Drone/Zagg/Zagg_Skill_FindTarget.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Managers/GamePlay_LoadCharacter.h"

engine::Vector2 Zagg_Skill_FindTarget::posCheck() const {
  GamePlay_LoadCharacter* loader = GamePlay_LoadCharacter::Instance();
  const engine::GameObject* hero = loader ? loader->hero() : nullptr;
  // Without a hero the drone stands in for it.
  const engine::Vector3 p = hero ? hero->transform().position() : transform()->position();
  return {p.x, p.y};
}
