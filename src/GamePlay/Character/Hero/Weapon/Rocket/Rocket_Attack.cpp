/*
 * Fires a salvo from a routine, using the count, size and damage ratio stored when a level is
 * taken. The first rocket doubles as the finder, since it already stands at the launch point. What
 * it finds is spread out and kept in `targets_` for the later rockets, which share it by index.
 */
#include "GamePlay/Character/Hero/Weapon/Rocket/Rocket_Attack.h"

#include <cmath>

#include <engine/core/Random.h>
#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Weapon/CannonRocket/Missile_FindTarget.h"
#include "GamePlay/Character/Hero/Weapon/Rocket/Rocket.h"
#include "Scripts/Datas/Talents/RocketDatabase.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Rocket_Attack::OnCreate() {
  Talent_Attack::OnCreate();
  database = RecordAs<RocketDatabase>();
  found_.reserve(64);
  targets_.reserve(64);
}

void Rocket_Attack::SpreadOut(std::vector<engine::GameObject*>& targets) {
  Missile_FindTarget::SpreadOut(targets, separation_);
}

bool Rocket_Attack::TakeLevel(int level) {
  // All three tables are checked before the first field is written, so a refused level can't leave
  // a mix of old and new values.
  if (!database || !HasLevel(database->countRockets, level) || !HasLevel(database->sizes, level) ||
      !HasLevel(database->ratioDamages, level))
    return false;
  super = level > 5;
  countRocket = AtLevel(database->countRockets, level);
  size = AtLevel(database->sizes, level);
  ratioDamage = AtLevel(database->ratioDamages, level);
  return true;
}

void Rocket_Attack::Attack() {
  // One salvo at a time (a salvo is over long before the reload).
  if (salvo_) StopRoutine(salvo_);
  salvo_ = StartRoutine(IESalvo());
}

engine::Routine Rocket_Attack::IESalvo() {
  // A stopped salvo leaves its targets behind. Should the first rocket fail to come from the pool,
  // the others then take random headings instead of chasing old targets.
  targets_.clear();
  for (int i = 0; i < countRocket; ++i) {
    const engine::Vector3 from = transform()->position();
    engine::GameObject* o = PoolingManager::GetObjectPooled(super ? rocketSourceSuper : rocketSourceNormal, from);
    if (auto* rocket = o ? o->GetComponent<Rocket>() : nullptr) {
      o->transform().localScale({size, size, size});
      rocket->damager = damager();
      rocket->timeLife = timeLife();
      if (i == 0) {
        rocket->FindTargets(found_);
        SpreadOut(found_);
        // The raw pointers are good only for this step; the references can tell, after a wait,
        // that a target has gone.
        targets_.assign(found_.begin(), found_.end());
      }
      engine::Vector2 direction;
      // The index wraps round: with 3 targets and 5 rockets the order is 0, 1, 2, 0, 1. A target
      // that has gone keeps its place, so the turns of the others don't shift.
      engine::GameObject* target =
          targets_.empty() ? nullptr : targets_[static_cast<std::size_t>(i) % targets_.size()].get();
      const engine::Vector2 d = target ? engine::Vector2(target->transform().position() - from) : engine::Vector2{};
      if (d.sqrMagnitude() > 1e-12f) {
        direction = d.normalized();
      } else {
        // No target (or one gone since the salvo began, or standing on the hero): a random heading.
        const float a = static_cast<float>(engine::Random::Range(0, 360)) * engine::Mathf::Deg2Rad;
        direction = {std::cos(a), std::sin(a)};
      }
      rocket->Fire(direction);
    }
    co_await engine::Wait::Seconds(0.2f);
  }
}
