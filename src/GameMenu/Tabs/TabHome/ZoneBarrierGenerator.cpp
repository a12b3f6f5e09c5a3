/*
 * Puts a copy of the barrier template at each boundary between groups of five stage nodes and
 * tells it which zone it guards. The nodes are looked up through SelectStage, so they must exist
 * when Setup runs; a boundary with a missing node is skipped.
 */
#include "GameMenu/Tabs/TabHome/ZoneBarrierGenerator.h"

#include <engine/scene/GameObject.h>
#include <engine/ui/RectTransform.h>

#include "GameMenu/Tabs/TabHome/SelectStage.h"
#include "GameMenu/Tabs/TabHome/StageItem.h"
#include "GameMenu/Tabs/TabHome/ZoneBarrier.h"

namespace {
engine::Vector2 Place(engine::GameObject* o) {
  if (auto* rect = o->GetComponent<engine::ui::RectTransform>()) return rect->anchoredPosition();
  const engine::Vector3 p = o->transform().localPosition();
  return {p.x, p.y};
}
}  // namespace

void ZoneBarrierGenerator::Setup() {
  SelectStage* map = SelectStage::Instance();
  if (!map || !barrierSource) return;
  const int n = map->GetCountStage();
  if (n - 1 < 5) return;
  // With 11 nodes (11 - 1) / 5 = 2, so barriers stand between 5 and 6 and between 10 and 11. With
  // 10 nodes only the first is made, since there is no node 11 to lead to.
  for (int k = 1; k <= (n - 1) / 5; ++k) {
    StageItem* last = map->GetStageItem(5 * k);
    StageItem* next = map->GetStageItem(5 * k + 1);
    if (!last || !next) continue;
    engine::GameObject* barrier = engine::Instantiate(barrierSource, transform());
    // Across the map, halfway between the zone's last node and the next zone's first.
    const engine::Vector2 a = Place(last->gameObject()), b = Place(next->gameObject());
    if (auto* rect = engine::ui::EnsureRect(barrier)) rect->anchoredPosition({0, (a.y + b.y) * 0.5f});
    // The barrier after zone k guards the zone that follows: the one between nodes 5 and 6 is set
    // up for zone 2.
    if (auto* zone = barrier->GetComponent<ZoneBarrier>()) zone->Setup(k + 1);
  }
}
