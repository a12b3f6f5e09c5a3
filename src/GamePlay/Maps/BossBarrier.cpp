/*
 * Takes the map's box and half the fence's size at the start hook, then uses both to pull a
 * requested centre far enough inward. ActiveBarrier hands the corrected centre back through its
 * argument, so the caller and the fence share one position.
 */
#include "GamePlay/Maps/BossBarrier.h"

#include <algorithm>

#include <engine/core/Log.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Maps/BarrierSettings.h"
#include "GamePlay/Maps/Map.h"

void BossBarrier::OnCreate() {
  SceneSingleton::OnCreate();
  if (engine::GameObject* b = barrier.get()) settings = b->GetComponentInChildren<BarrierSettings>(true);
}

void BossBarrier::OnDestroy() {
  SceneSingleton::OnDestroy();
}

void BossBarrier::OnStart() {
  if (Map* map = Map::Instance()) bounds = map->bounds();
  else engine::Log::Error("BossBarrier: the stage has no map");
  if (settings) extents = settings->size * 0.5f;
}

// For a map from x = -20 to 20 and a fence 16 wide, the centre may lie from -12 to 12, so 15
// becomes 12. The z is left as given.
engine::Vector3 BossBarrier::GetPosInBound(engine::Vector3 pos) const {
  const float minX = bounds.center.x - bounds.extents.x + extents.x;
  const float maxX = bounds.center.x + bounds.extents.x - extents.x;
  const float minY = bounds.center.y - bounds.extents.y + extents.y;
  const float maxY = bounds.center.y + bounds.extents.y - extents.y;
  // A fence wider than the map: the lower limit wins, as for the hero.
  pos.x = std::max(std::min(pos.x, maxX), minX);
  pos.y = std::max(std::min(pos.y, maxY), minY);
  return pos;
}

// The position is corrected when hiding too, and even when there is no fence object.
void BossBarrier::ActiveBarrier(bool value, engine::Vector3& pos) {
  engine::GameObject* fence = barrier.get();
  if (fence) fence->SetActive(value);
  pos = GetPosInBound(pos);
  if (fence) fence->transform().position(pos);
}

// Without settings the width and height stay 0.
BossBarrierData BossBarrier::data() const {
  BossBarrierData d;
  if (engine::GameObject* fence = barrier.get()) {
    const engine::Vector3 p = fence->transform().position();
    d.position = {p.x, p.y};
  }
  if (settings) {
    d.width = settings->size.x;
    d.height = settings->size.y;
  }
  return d;
}
