/*
 * Turns each attack into a routine that throws pooled bottles one after another. Taking a level
 * only stores the bottle count; damage, burn radius and life are worked out anew for each bottle
 * and set on it before it is fired.
 */
#include "GamePlay/Character/Hero/Weapon/OilBottle/OilBottle_Attack.h"

#include <cmath>

#include <engine/core/Random.h>
#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Weapon/OilBottle/OilBottle.h"
#include "Scripts/Datas/Talents/OilBottleDatabase.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void OilBottle_Attack::OnCreate() {
  Talent_Attack::OnCreate();
  database = RecordAs<OilBottleDatabase>();
}

Damager OilBottle_Attack::damager() { return Damager(heroDamage() * (database ? database->ratioDamage : 0.0f), this); }

bool OilBottle_Attack::TakeLevel(int level) {
  // Without a record, or at a level the table lacks, the pick is refused before any field changes.
  if (!database || !HasLevel(database->countBottles, level)) return false;
  maxLevel = level > 5;
  countBottle = AtLevel(database->countBottles, level);
  return true;
}

void OilBottle_Attack::Attack() { StartRoutine(IEThrow()); }

engine::Routine OilBottle_Attack::IEThrow() {
  // Count and start angle are fixed for the whole round, so a level gained between two throws
  // can't upset the even spacing.
  const int count = countBottle;
  const int startAngle = engine::Random::Range(0, 360);
  for (int i = 0; i < count; ++i) {
    const engine::Vector3 from = transform()->position();
    engine::GameObject* o = PoolingManager::GetObjectPooled(oilBottleSource, from);
    if (auto* bottle = o ? o->GetComponent<OilBottle>() : nullptr) {
      bottle->damager = damager();
      bottle->Range = rangeAttack();
      bottle->timeLife = timeLife();
      // Whole degrees, the remainder dropped: three bottles at 0, 120, 240.
      const float angle = static_cast<float>(startAngle + i * 360 / count) * engine::Mathf::Deg2Rad;
      bottle->Fire(from + engine::Vector3{radius * std::cos(angle), radius * std::sin(angle), 0.0f});
    }
    co_await engine::Wait::Seconds(0.2f);
  }
}
