/*
 * Runs one endless routine that picks a free spot and fills it with a ring of pooled hostages. A
 * spot counts as free while its list is empty: Place fills the list and each rescue takes one
 * entry out, so a spot is not refilled while part of its group is still waiting.
 */
#include "GamePlay/Character/Hostage/HostageSpawner.h"

#include <algorithm>
#include <cmath>

#include <engine/core/Random.h>
#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hostage/Hostage.h"
#include "GamePlay/Character/Hostage/HostageFlag.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

bool HostageSpawner::Active() {
  return GameSetup::rescuedHostageActivate() || GameSetup::rescuedHostageActivateVeryHardMode();
}

int HostageSpawner::GroupSize(int r) {
  // The limits are running sums of the chances, so their order matters: a draw of 92 passes 75 and
  // 90, stops at 95 and gives 3.
  if (r < 75) return 1;
  if (r < 90) return 2;
  if (r < 95) return 3;
  if (r < 98) return 4;
  return 5;
}

void HostageSpawner::OnStart() {
  if (Active()) StartRoutine(IESpawn());
}

engine::Routine HostageSpawner::IESpawn() {
  flags_.clear();
  // The spots are gathered once, before the loop; a child added later is not used.
  for (int i = 0; i < transform()->childCount(); ++i)
    if (auto* flag = transform()->GetChild(i)->gameObject()->GetComponent<HostageFlag>()) flags_.push_back(flag);
  candidates_.reserve(flags_.size());
  for (;;) {
    candidates_.clear();
    for (HostageFlag* f : flags_)
      if (f->free()) candidates_.push_back(f);
    // This check must come before the search below, since min_element on an empty list returns the
    // end, which may not be dereferenced.
    if (candidates_.empty()) {
      co_await engine::Wait::Seconds(5.0f);
      continue;
    }
    auto* loader = GamePlay_LoadCharacter::Instance();
    engine::GameObject* hero = loader ? loader->hero() : nullptr;
    // Without a hero, distances are measured from the world origin, so a spot is still chosen.
    const engine::Vector2 h = hero ? engine::Vector2(hero->transform().position()) : engine::Vector2::zero();
    HostageFlag* nearest = *std::min_element(candidates_.begin(), candidates_.end(), [h](HostageFlag* a, HostageFlag* b) {
      return engine::Vector2::Distance(engine::Vector2(a->transform()->position()), h) <
             engine::Vector2::Distance(engine::Vector2(b->transform()->position()), h);
    });
    Place(*nearest);
    co_await engine::Wait::Seconds(engine::Random::Range(10.0f, 15.0f));
  }
}

void HostageSpawner::Place(HostageFlag& flag) {
  const int size = GroupSize(engine::Random::Range(0, 100));
  const engine::Vector3 at = flag.transform()->position();
  for (int i = 0; i < size; ++i) {
    // The group is spread evenly: 3 hostages stand at 0, 120 and 240 degrees. Each size from 1 to
    // 5 divides 360, so the integer division loses nothing.
    const float angle = static_cast<float>(i * 360 / size) * engine::Mathf::Deg2Rad;
    const float radius = engine::Random::Range(1.0f, 2.0f);
    engine::GameObject* o = PoolingManager::GetObjectPooled(
        hostageSource, engine::Vector3{at.x + radius * std::cos(angle), at.y + radius * std::sin(angle), at.z});
    auto* hostage = o ? o->GetComponent<Hostage>() : nullptr;
    if (!hostage) continue;
    hostage->flag = &flag;
    hostage->Init();
    flag.Add(o);
  }
}
