/*
 * Holds what the drones' skills share: the drone's data, fetched once when created, and the hero,
 * looked up afresh at each call so that a changed hero is picked up.
 */
#include "GamePlay/Character/Drone/Drone_Skill.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Drone/Drone_Data.h"
#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/AudioManager.h"

void Drone_Skill::OnCreate() { data = GetComponent<Drone_Data>(); }

engine::GameObject* Drone_Skill::Hero() {
  GamePlay_LoadCharacter* loader = GamePlay_LoadCharacter::Instance();
  return loader ? loader->hero() : nullptr;
}

// Stays silent when there is no hero, no hero record or an empty voice name.
void Drone_Skill::Action() {
  if (!GameDatas::IsVoice()) return;
  engine::GameObject* hero = Hero();
  const auto* heroData = hero ? hero->GetComponent<Hero_Data>() : nullptr;
  if (heroData && heroData->database && !heroData->database->voiceSkill.empty())
    AudioManager::PlaySoundStatic(heroData->database->voiceSkill);
}
