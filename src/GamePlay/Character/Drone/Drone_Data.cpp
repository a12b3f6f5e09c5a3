/*
 * Sets the health twice: first from healthy through the base, then from the record's maxHp, so
 * listeners are notified twice. Without a record the base values stand.
 */
#include "GamePlay/Character/Drone/Drone_Data.h"

#include <engine/core/Log.h>
#include <engine/scene/GameObject.h>

#include "Scripts/Datas/Characters/DroneDatabase.h"

void Drone_Data::OnObjectInited() {
  Base_Data::OnObjectInited();
  if (!database) {
    engine::Log::Error("Drone_Data on " + gameObject()->name() + " has no drone record");
    return;
  }
  currentData = database->GetData();
  if (!currentData) return;
  maxHp = currentData->maxHp;
  hp = currentData->maxHp;
  onHpChanged.Invoke(maxHp, maxHp);
}
