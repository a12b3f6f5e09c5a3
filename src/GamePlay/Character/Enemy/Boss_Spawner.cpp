#include "GamePlay/Character/Enemy/Boss_Spawner.h"

#include <algorithm>

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/ObjectInit.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Boss_Spawner::OnCreate() {
  childs.reserve(static_cast<std::size_t>(std::max(countSpawn, 1)) * 4);
  ending_.reserve(childs.capacity());
}

void Boss_Spawner::OnObjectInited() { StartRoutine(IESpawn()); }

engine::Routine Boss_Spawner::IESpawn() {
  for (;;) {
    co_await engine::Wait::Seconds(timeSpawn);
    for (int i = 0; i < countSpawn; ++i) {
      engine::GameObject* o = PoolingManager::GetObjectPooled(source, transform()->position());
      auto* init = o ? o->GetComponent<ObjectInit>() : nullptr;
      if (!init) continue;
      init->InitObject();
      init->onDestroyed = [this](engine::GameObject* enemy) { OnEnemyDestroyed(enemy); };
      childs.push_back(o);
    }
  }
}

void Boss_Spawner::OnEnemyDestroyed(engine::GameObject* enemy) {
  childs.erase(std::remove(childs.begin(), childs.end(), enemy), childs.end());
}

// The loop walks a copy: ending a minion calls back into OnEnemyDestroyed,
// which edits `childs`, and a minion whose end does not call back (its
// listener replaced meanwhile) must not keep the loop going for ever.
void Boss_Spawner::OnObjectDestroyed() {
  ending_.assign(childs.begin(), childs.end());
  childs.clear();
  for (engine::GameObject* o : ending_) {
    if (!o->activeSelf()) continue;
    if (auto* init = o->GetComponent<ObjectInit>())
      init->DestroyObject();
    else
      o->SetActive(false);
  }
  ending_.clear();
}
