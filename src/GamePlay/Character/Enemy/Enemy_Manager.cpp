/*
 * Keeps two lists in step with the enabled state: the static one of trackers and the wave
 * director's one of game objects. Both removals search first, so an absent entry is harmless.
 */
#include "GamePlay/Character/Enemy/Enemy_Manager.h"

#include <algorithm>

#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"

void Enemy_Manager::OnEnable() {
  actives_.push_back(this);
  if (auto* director = GamePlay_SpawnEnemies::Instance()) director->enemiesActivate.push_back(gameObject());
}

void Enemy_Manager::OnDisable() {
  if (auto it = std::find(actives_.begin(), actives_.end(), this); it != actives_.end()) actives_.erase(it);
  if (auto* director = GamePlay_SpawnEnemies::Instance()) {
    auto& list = director->enemiesActivate;
    if (auto it = std::find(list.begin(), list.end(), gameObject()); it != list.end()) list.erase(it);
  }
  // Without run data the kill is simply not counted.
  if (GamePlay_Data::Instance()) GamePlay_Data::CountEnemiesKilled(GamePlay_Data::CountEnemiesKilled() + 1);
}
