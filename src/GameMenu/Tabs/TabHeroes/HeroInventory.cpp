/*
 * Takes a pooled cell for each hero and hands it that hero. A hero whose cell or cell component
 * cannot be had is skipped, so items_ may be shorter than the registry.
 */
#include "GameMenu/Tabs/TabHeroes/HeroInventory.h"

#include "GameMenu/Tabs/TabHeroes/HeroInventoryItem.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void HeroInventory::GenerateHeroList() {
  items_.clear();
  for (const auto& hero : ResourcesData::GetHeroDatabases()) {
    engine::GameObject* cell = PoolingManager::GetObjectPooled(heroInventoryItemSource, heroInventoryItemParent);
    auto* item = cell ? cell->GetComponent<HeroInventoryItem>() : nullptr;
    if (!item) continue;
    item->Setup(hero.get());
    items_.emplace_back(item);
  }
}
