/*
 * Throws pooled mines one after another from a coroutine started by Attack(). The count and radius
 * that TakeLevel() stores are read as the loop runs, so a level taken in mid-throw affects the
 * mines still to come.
 */
#include "GamePlay/Character/Hero/Weapon/Mines/Mines_Attack.h"

#include <cmath>

#include <engine/core/Random.h>
#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Weapon/Mines/Mines.h"
#include "Scripts/Datas/Talents/MinesDatabase.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Mines_Attack::OnCreate() {
  Talent_Attack::OnCreate();
  database = RecordAs<MinesDatabase>();
}

// Without a record the fuse is 1 s, while damager() falls to zero damage.
float Mines_Attack::timeLife() const { return database ? database->timeLife : 1.0f; }

Damager Mines_Attack::damager() { return Damager(heroDamage() * (database ? database->ratioDamage : 0.0f), this); }

bool Mines_Attack::TakeLevel(int level) {
  if (!database || !HasLevel(database->countMines, level) || !HasLevel(database->ranges, level)) return false;
  countMines = AtLevel(database->countMines, level);
  range = AtLevel(database->ranges, level);
  return true;
}

void Mines_Attack::Attack() { StartRoutine(IEThrow()); }

engine::Routine Mines_Attack::IEThrow() {
  for (int i = 0; i < countMines; ++i) {
    // Read again for each toss, since the hero can move during the waits.
    const engine::Vector3 from = transform()->position();
    engine::GameObject* o = PoolingManager::GetObjectPooled(minesSource, from);
    if (auto* mine = o ? o->GetComponent<Mines>() : nullptr) {
      // Damage, fuse and radius are set before Fire(), because a pooled mine may still carry those
      // of an earlier throw.
      mine->damager = damager();
      mine->timeLife = timeLife();
      mine->Range = range;
      const float angle = static_cast<float>(engine::Random::Range(0, 360)) * engine::Mathf::Deg2Rad;
      // An angle of 90 degrees puts the point 2 units straight up from the hero.
      mine->Fire(from + engine::Vector3{2.0f * std::cos(angle), 2.0f * std::sin(angle), 0.0f});
    }
    co_await engine::Wait::Seconds(0.2f);
  }
}
