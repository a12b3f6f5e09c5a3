/*
 * A hit drops a pickup, hides the crate and starts the reload routine, which shows it again
 * elsewhere. The items list links the two: a dropped pickup is added, its onUse call removes it,
 * and the reload waits on the list's size.
 */
#include "GamePlay/Items/ItemBox.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <engine/core/Random.h>
#include <engine/math/Mathf.h>
#include <engine/physics/Collider2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Items/Item.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void ItemBox::OnCreate() {
  if (!col) col = GetComponent<engine::Collider2D>();
  // About 60 in 100 crates start hidden and appear after a shorter first delay than timeReload.
  if (engine::Random::Range(0, 100) < 60) {
    Activate(false);
    StartRoutine(IEReload(static_cast<float>(engine::Random::Range(8, 30))));
  }
}

bool ItemBox::IsVisible() const { return col && col->enabled(); }

void ItemBox::TakeDamage(Damager&) {
  // A hidden crate ignores hits, so it cannot drop twice or start a second reload.
  if (!activate) return;
  if (explosiveSource) PoolingManager::GetObjectPooled(explosiveSource, transform()->position());
  SpawnItem();
  Activate(false);
  StartRoutine(IEReload(timeReload));
}

void ItemBox::SpawnItem() {
  std::int64_t total = 0;
  for (const auto& e : itemsSource) total += e.percentage;
  if (total <= 0) return;
  const int r = engine::Random::Range(0, static_cast<int>(total));
  std::int64_t sum = 0;
  for (const auto& e : itemsSource) {
    sum += e.percentage;
    // Walks the running sum until it passes r: with weights 30 and 70, r 29 takes the first entry
    // and r 30 the second. An entry of weight 0 is never taken.
    if (sum <= r) continue;
    engine::GameObject* o = PoolingManager::GetObjectPooled(e.source, transform()->position());
    if (!o) return;
    // The crate may go before its pickup (the stage ends): the call checks it still stands.
    if (auto* item = o->GetComponent<Item>())
      item->onUse = [this, crate = engine::Ref<engine::GameObject>(gameObject())](engine::GameObject* used) {
        if (crate.get()) OnItemUsed(used);
      };
    items.push_back(o);
    return;
  }
}

void ItemBox::OnItemUsed(engine::GameObject* item) {
  if (auto it = std::find(items.begin(), items.end(), item); it != items.end()) items.erase(it);
}

void ItemBox::Activate(bool value) {
  if (engine::GameObject* b = body.get()) b->SetActive(value);
  // IsVisible reads this collider state, so a broken crate also stops counting as visible.
  if (col) col->enabled(value);
  activate = value;
}

engine::Routine ItemBox::IEReload(float time) {
  // The delay starts counting once fewer than two pickups are left, not at the hit.
  co_await engine::Wait::Until([this] { return items.size() < 2; });
  co_await engine::Wait::Seconds(time);
  const float a = static_cast<float>(engine::Random::Range(0, 360)) * engine::Mathf::Deg2Rad;
  // The step is taken from the present place, so a crate wanders over repeated reloads; an angle
  // of 90 degrees moves it 2 units up.
  transform()->position(transform()->position() + engine::Vector3{2.0f * std::cos(a), 2.0f * std::sin(a), 0.0f});
  co_await engine::Wait::Until([] {
    auto* director = GamePlay_SpawnEnemies::Instance();
    return !director || !director->bossAction;
  });
  Activate(true);
}
