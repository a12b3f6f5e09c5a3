/*
 * Shares a salvo of rockets among the cannon's targets by the health each has left. The routine
 * lists the targets once, then before each launch checks whether the current one still needs
 * rockets and, if not, moves on through `NextWithHealth`. `index` and `remaining` carry that count
 * across the waits, and `targets_` holds references because a target may go in between.
 */
#include "GamePlay/Character/Hero/Weapon/RocketPointer/RocketPointer_Attack.h"

#include <algorithm>
#include <cmath>

#include <engine/core/Random.h>
#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Hero/Weapon/Cannon/Cannon_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Cannon/Cannon_FindTarget.h"
#include "GamePlay/Character/Hero/Weapon/CannonRocket/Missile_FindTarget.h"
#include "GamePlay/Character/Hero/Weapon/RocketPointer/RocketPointer.h"
#include "Scripts/Datas/Talents/SuperCannonDatabase.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void RocketPointer_Attack::OnCreate() {
  Talent_Attack::OnCreate();
  database = RecordAs<SuperCannonDatabase>();
  found_.reserve(64);
  targets_.reserve(64);
}

bool RocketPointer_Attack::active() const { return activate && cannon_Attack && cannon_Attack->targetCurrent(); }

Damager RocketPointer_Attack::damager() {
  return Damager(heroDamage() * (database ? database->ratioDamage : 0.0f), this);
}

float RocketPointer_Attack::GetHp(const engine::GameObject* target) {
  const auto* data = target ? target->GetComponent<Base_Data>() : nullptr;
  return data ? data->hp : 0.0f;
}

void RocketPointer_Attack::SpreadOut(std::vector<engine::GameObject*>& targets) {
  Missile_FindTarget::SpreadOut(targets, separation_);
}

bool RocketPointer_Attack::TakeLevel(int level) {
  // Both tables must have the level before either value is stored, so radius and count stay a
  // pair.
  if (!database || !HasLevel(database->ranges, level) || !HasLevel(database->countRockets, level)) return false;
  rangeExplosive = AtLevel(database->ranges, level);
  countRocket = AtLevel(database->countRockets, level);
  return true;
}

void RocketPointer_Attack::Attack() {
  // One salvo at a time: a pick that restarts the reload in the middle of a
  // salvo starts a fresh one on what the cannon sees now.
  if (salvo_) StopRoutine(salvo_);
  salvo_ = StartRoutine(IESalvo());
}

// `remaining` goes in as what is left for the current target and comes out as the health of the
// one returned. The last step lands on `index` itself, so a lone target is looked at again. With
// health 100 and 60 damage a rocket, two launches bring the count to -20; the third reads its
// health afresh.
std::size_t RocketPointer_Attack::NextWithHealth(std::size_t index, float& remaining) const {
  for (std::size_t step = 0; step < targets_.size() && remaining <= 0.0f; ++step) {
    index = (index + 1) % targets_.size();
    remaining = GetHp(targets_[index].get());
  }
  return index;
}

engine::Routine RocketPointer_Attack::IESalvo() {
  engine::GameObject* first = cannon_Attack ? cannon_Attack->targetCurrent() : nullptr;
  if (!first) co_return;
  found_.clear();
  if (Cannon_FindTarget* finder = cannon_Attack->FindTarget()) finder->FindTargets(found_);
  // Taken out and put back in front, the cannon's target is listed exactly once and leads, whether
  // or not the finder saw it.
  found_.erase(std::remove(found_.begin(), found_.end(), first), found_.end());
  found_.insert(found_.begin(), first);
  SpreadOut(found_);
  targets_.assign(found_.begin(), found_.end());

  // The share-out counts with the damage at the salvo's start, while each rocket gets its own
  // fresh value at launch.
  const float damagePerRocket = damager().damage;
  std::size_t index = 0;
  // Pairs with index 0, so `SpreadOut` has to leave the first target in front.
  float remaining = GetHp(first);
  for (int i = 0; i < countRocket; ++i) {
    // A target gone since the salvo began has no health left either.
    if (!targets_[index]) remaining = 0.0f;
    if (remaining <= 0.0f) index = NextWithHealth(index, remaining);
    engine::GameObject* current = targets_[index].get();
    if (!current) break;  // every target of the salvo has gone
    const engine::Vector3 targetPos = current->transform().position();
    const engine::Vector3 from = transform()->position();
    engine::GameObject* o = PoolingManager::GetObjectPooled(rocketPointerSource, from);
    if (auto* rocket = o ? o->GetComponent<RocketPointer>() : nullptr) {
      rocket->damager = damager();
      rocket->Range = rangeExplosive;
      const float a = engine::Random::Range(0.0f, 360.0f) * engine::Mathf::Deg2Rad;
      const engine::Vector3 aim = targetPos + engine::Vector3{0.2f * std::cos(a), 0.2f * std::sin(a), 0.0f};
      // Given the target's own position, not the scattered aim point, so the offset is zero until
      // the target moves. It comes before `Fire`, whose path uses the offset from its first step.
      rocket->Follow(targetPos, current);
      // Runs from -1 upward and stops short of 1: four rockets get -1, -0.5, 0 and 0.5.
      const float curvature = 2.0f * static_cast<float>(i) / static_cast<float>(countRocket) - 1.0f;
      // The path ends half a unit short of the aim point, or at the launch point when that is
      // nearer than half a unit.
      rocket->Fire(engine::Vector3::MoveTowards(aim, from, 0.5f), curvature);
    }
    // Counted at launch, not at the hit, so rockets still in the air are not sent twice for the
    // same health.
    remaining -= damagePerRocket;
    co_await engine::Wait::Seconds(0.2f);
  }
  targets_.clear();
}
