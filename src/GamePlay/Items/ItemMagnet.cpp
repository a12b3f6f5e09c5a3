/*
 * Sends all active diamonds to the hero when the magnet is used.
 */
#include "GamePlay/Items/ItemMagnet.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Items/ItemDiamond.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "Scripts/Others/AudioManager.h"

// Static, so it works without a magnet. With no loader or no hero it does nothing, though Use has
// already played its sound.
void ItemMagnet::PickAllDiamonds() {
  auto* loader = GamePlay_LoadCharacter::Instance();
  engine::GameObject* hero = loader ? loader->hero() : nullptr;
  if (!hero) return;
  const auto& diamonds = ItemDiamond::Actives();
  // Picking never deactivates, so the list holds still while we walk it.
  for (std::size_t i = 0; i < diamonds.size(); ++i) diamonds[i]->Pick(&hero->transform());
}

void ItemMagnet::Use() {
  AudioManager::PlaySoundStatic("absorb");
  PickAllDiamonds();
}
