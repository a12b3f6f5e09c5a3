/*
 * Shows one hero record as a row and passes clicks up to the parent BoardReborn, which is handed
 * the row itself; Setup leaves the row unselected.
 */
#include "GamePlay/Boards/HeroRebornItem.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Boards/BoardReborn.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"

void HeroRebornItem::Setup(const HeroDatabase* record) {
  database = record;
  if (icon && record) {
    icon->sprite(record->icon);
    icon->SetNativeSize();
  }
  if (engine::GameObject* lock = lockObj.get()) lock->SetActive(locked());
  Select(false);
}

// The null test comes first because the others read the record; an empty row counts as locked.
bool HeroRebornItem::locked() const { return !database || database->commingSoon || !database->unlocked(); }

void HeroRebornItem::Select() {
  if (BoardReborn* board = GetComponentInParent<BoardReborn>(true)) board->SelectHero(this);
}

void HeroRebornItem::Select(bool value) {
  if (engine::GameObject* marker = selectedObj.get()) marker->SetActive(value);
}
