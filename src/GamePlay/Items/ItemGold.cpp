/*
 * Adds the item's gold to the stage's gold and plays a sound.
 */
#include "GamePlay/Items/ItemGold.h"

#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Others/AudioManager.h"

void ItemGold::Use() {
  GamePlay_Data::Gold(GamePlay_Data::Gold() + gold);
  AudioManager::PlaySoundStatic("gold");
}
