/*
 * Turns the pickup into a heal of the hero; the sound plays even when there is no hero to heal.
 */
#include "GamePlay/Items/ItemMeat.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Hero/Hero_Heal.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "Scripts/Others/AudioManager.h"

void ItemMeat::Use() {
  auto* loader = GamePlay_LoadCharacter::Instance();
  if (engine::GameObject* hero = loader ? loader->hero() : nullptr) {
    auto* heal = hero->GetComponent<Hero_Heal>();
    auto* data = hero->GetComponent<Base_Data>();
    // A share of the maximum, not of the current health: maxHp 200 heals 60.
    if (heal && data) heal->Heal(0.3f * data->maxHp);
  }
  AudioManager::PlaySoundStatic("heal");
}
