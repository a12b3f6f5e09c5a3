#pragma once
// A breakable crate: a hit releases one weighted pickup; the crate comes back
// 2 units away some time after fewer than two of its pickups wait uncollected,
// never during a boss fight.
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/Object.h>

#include "GamePlay/Character/IDamageable.h"
#include "GamePlay/Character/IVisible.h"
#include "GamePlay/Items/ItemSpawn.h"

namespace engine {
class Collider2D;
}

class ItemBox : public engine::Component, public IDamageable, public IVisible {
 public:
  engine::Ref<engine::GameObject> body;
  engine::Collider2D* col = nullptr;
  const engine::Template* explosiveSource = nullptr;
  std::vector<ItemSpawn> itemsSource;
  float timeReload = 50.0f;
  bool activate = true;
  std::vector<engine::GameObject*> items;

  void TakeDamage(Damager& damager) override;
  bool IsVisible() const override;
  void Activate(bool value);
  void OnItemUsed(engine::GameObject* item);

 public:  // hooks
  void OnCreate() override;

 private:
  void SpawnItem();
  engine::Routine IEReload(float time);
};
