#include "GamePlay/Items/SupportItemStage.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Shield.h"
#include "GamePlay/Character/Hero/Hero_Heal.h"
#include "GamePlay/Character/Hero/Hero_Immune.h"
#include "GamePlay/Character/Hero/Hero_Speedup.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "Scripts/Datas/Items/AngelDatabase.h"
#include "Scripts/Datas/Items/ItemDatabase.h"
#include "Scripts/Datas/Items/SpeedupDatabase.h"
#include "Scripts/Others/AudioManager.h"

namespace {

engine::GameObject* Hero() {
  GamePlay_LoadCharacter* loader = GamePlay_LoadCharacter::Instance();
  return loader ? loader->hero() : nullptr;
}

}  // namespace

void SupportItemStage::OnCreate() {
  SceneSingleton::OnCreate();
  ItemDatabase::UseStage(this);
}

void SupportItemStage::OnDestroy() {
  if (ItemDatabase::Stage() == this) ItemDatabase::UseStage(nullptr);
  SceneSingleton::OnDestroy();
}

// The meteor's and the sound wave's areas are not in the stage yet (their
// templates are still to come): until they are, these items cannot be applied
// and the panel keeps them in stock.
bool SupportItemStage::UseMeteor(const MeteorDatabase&) { return false; }
bool SupportItemStage::UseSoundWave(const SoundWaveDatabase&) { return false; }

bool SupportItemStage::UseSpeedup(const SpeedupDatabase& item) {
  engine::GameObject* hero = Hero();
  if (!hero) return false;
  // A missing state skips its part only.
  if (auto* speedup = hero->GetComponent<Hero_Speedup>()) speedup->Speedup(item.TimeSpeedup());
  if (auto* immune = hero->GetComponent<Hero_Immune>()) immune->Immunity(item.TimeSpeedup());
  return true;
}

bool SupportItemStage::UseAngel(const AngelDatabase& item) {
  engine::GameObject* hero = Hero();
  if (!hero) return false;
  if (auto* heal = hero->GetComponent<Hero_Heal>()) heal->Heal(item.DamageHeal());
  AudioManager::PlaySoundStatic("heal");
  if (auto* shield = hero->GetComponent<Base_Shield>()) shield->Shield(item.TimeShield());
  return true;
}
