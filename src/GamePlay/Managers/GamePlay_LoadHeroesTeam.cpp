/*
 * Creates a companion for each saved team member of the selected hero, using the member's
 * automatic template. The slot number fixes its place, and the same vector serves as starting
 * position and as follow offset.
 */
#include "GamePlay/Managers/GamePlay_LoadHeroesTeam.h"

#include <cmath>

#include <engine/core/Log.h>
#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Hero/Hero_Auto.h"
#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Character/Hero/Hero_TeamAbility.h"
#include "GamePlay/Character/ObjectInit.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"

// Slot 1 gives (3.6, 0), slot 3 turns 90 degrees to (0, 3.6), and slot 5 lands at (-3.6, 0). After
// slot 8 the angles repeat.
engine::Vector3 GamePlay_LoadHeroesTeam::SlotOffset(int slot) {
  const float a = static_cast<float>(slot - 1) * 45.0f * engine::Mathf::Deg2Rad;
  return engine::Vector3{std::cos(a), std::sin(a), 0.0f} * kSlotDistance;
}

void GamePlay_LoadHeroesTeam::LoadSupport() {
  for (const HeroTeamStruct& member : Hero_TeamAbility::Members(GameDatas::GetHeroesTeam(GameSetup::heroSelected()))) {
    const HeroDatabase* record = ResourcesData::GetHeroDatabase(member.heroID);
    const engine::Template* source = record ? engine::Templates::Find(record->sourceAuto) : nullptr;
    if (!source) {
      engine::Log::Error("GamePlay_LoadHeroesTeam: no companion template for " + ToString(member.heroID));
      // A member without a template is skipped, and the others are still created.
      continue;
    }
    const engine::Vector3 p = SlotOffset(member.slot);
    engine::GameObject* companion = engine::Instantiate(source, p, engine::Quaternion::identity());
    if (auto* data = companion->GetComponent<Hero_Data>()) data->database = record;
    if (auto* follow = companion->GetComponent<Hero_Auto>()) {
      // Offset and previous position are set before InitObject, so both hold the slot's vector
      // when it runs.
      follow->offset = p;
      follow->oldPos = p;
    }
    if (auto* init = companion->GetComponent<ObjectInit>()) init->InitObject();
  }
}
