#include "GamePlay/Character/Hero/Weapon/Lightning/Lightning_Attack.h"

#include <engine/core/Random.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Weapon/Lightning/Lightning_FindTarget.h"
#include "GamePlay/Weapons/PointerLightning.h"
#include "Scripts/Datas/Talents/LightningDatabase.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Lightning_Attack::OnCreate() {
  Talent_Attack::OnCreate();
  database = RecordAs<LightningDatabase>();
  findTarget = GetComponent<Lightning_FindTarget>();
  found_.reserve(64);
  targets_.reserve(64);
}

Damager Lightning_Attack::damager() { return Damager(heroDamage() * (database ? database->ratioDamage : 0.0f), this); }

bool Lightning_Attack::TakeLevel(int level) {
  if (!database || !HasLevel(database->countLightnings, level) || !HasLevel(database->ranges, level)) return false;
  super = level > 5;
  countAttack = AtLevel(database->countLightnings, level);
  rangeAttack = AtLevel(database->ranges, level);
  return true;
}

void Lightning_Attack::Attack() {
  if (!findTarget) return;
  findTarget->FindTargets(found_);
  targets_.assign(found_.begin(), found_.end());
  // One salvo at a time: a pick that restarts the reload in the middle of a
  // salvo starts a fresh one on the enemies on screen now.
  if (salvo_) StopRoutine(salvo_);
  salvo_ = StartRoutine(IEStrike());
}

engine::Routine Lightning_Attack::IEStrike() {
  for (int i = 0; i < countAttack; ++i) {
    // Drawn from those not struck yet: no enemy is struck twice in one salvo.
    // One that has gone since the salvo began is passed over.
    engine::GameObject* target = nullptr;
    while (!target && !targets_.empty()) {
      const auto k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(targets_.size())));
      engine::GameObject* picked = targets_[k].get();
      targets_.erase(targets_.begin() + static_cast<std::ptrdiff_t>(k));
      if (picked && picked->activeInHierarchy()) target = picked;
    }
    if (!target) break;
    const engine::Vector3 at = target->transform().position();
    engine::GameObject* o = PoolingManager::GetObjectPooled(super ? lightningSourceSuper : lightningSourceNormal, at);
    if (auto* strike = o ? o->GetComponent<PointerLightning>() : nullptr) {
      strike->damager = damager();
      strike->layerTarget = findTarget->layerTarget;
      strike->Range = rangeAttack;
      strike->Fire(at);
    }
    co_await engine::Wait::Seconds(0.1f);
  }
}
