/*
 * Takes the hero's laser targets once per attack, then sends a pooled beam at each from a
 * coroutine. Attack() fixes the target list in volley_, and IEAttackVolley() works through that
 * list across its waits. OnTalentChanged() rewrites beam count, damage ratio and size. Damage and
 * size are read as each beam leaves, so a level gained in mid-volley shows in the beams still to
 * come, while their number stays as chosen.
 */
#include "GamePlay/Character/Hero/Weapon/Laser/Laser_Attack.h"

#include <algorithm>

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Weapon/Laser/Laser_FindTarget.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Weapons/Laser.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/LaserDatabase.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Laser_Attack::OnCreate() {
  Weapon_Attack::OnCreate();
  findTarget = GetComponent<Laser_FindTarget>();
  database = dynamic_cast<const LaserDatabase*>(ResourcesData::GetTalentDatabase(TalentID::laser));
}

void Laser_Attack::OnStart() {
  Weapon_Attack::OnStart();
  if (findTarget) findTarget->Range = kRange;
  Listen([this](const std::any& payload) { OnTalentChanged(payload); });
  countAttack = 2;
  ratioDamage = 1.0f;
  size = 1.0f;
}

void Laser_Attack::Attack() {
  if (!findTarget) return;
  findTarget->FindTargetsSorted(found_);
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // unsigned number. With countAttack 3 and two enemies found, n is 2.
  const std::size_t n = std::min(static_cast<std::size_t>(std::max(countAttack, 0)), found_.size());
  if (n == 0) return;
  volley_.clear();
  for (std::size_t i = 0; i < n; ++i) volley_.emplace_back(found_[i]);
  StartRoutine(IEAttackVolley());
}

engine::Routine Laser_Attack::IEAttackVolley() {
  for (std::size_t i = 0; i < volley_.size(); ++i) {
    engine::GameObject* aimed = volley_[i].get();
    const engine::Vector3 from = transform()->position();
    // A target that has gone loses its beam but keeps its slot: the wait below still runs, so
    // later beams leave on time.
    if (aimed)
      if (engine::GameObject* o = PoolingManager::GetObjectPooled(laserSources, from)) {
        o->transform().localScale({size, size, size});
        const engine::Vector2 d = engine::Vector2(aimed->transform().position()) - engine::Vector2(from);
        // A target right on top of the hero gives no direction to normalize, so the beam then
        // keeps the rotation it has.
        if (d.sqrMagnitude() > 1e-12f) o->transform().up(engine::Vector3(d.normalized()));
        if (auto* beam = o->GetComponent<Laser>()) {
          beam->layerTarget = findTarget->layerTarget;
          beam->damager = damager();
          PlayShotSound();
        }
      }
    co_await engine::Wait::Seconds(0.1f);
  }
}

void Laser_Attack::OnTalentChanged(const std::any& payload) {
  const auto* id = std::any_cast<TalentID>(&payload);
  if (!id || *id != TalentID::laser || !database || !GamePlay_Data::Instance()) return;
  const int level = GamePlay_Data::GetLevelTalent(TalentID::laser);
  // All three arrays are checked before a field is written, so a level missing from one of them
  // leaves the former stats whole.
  if (!HasLevel(database->countLaser, level) || !HasLevel(database->ratioDamages, level) ||
      !HasLevel(database->sizes, level))
    return;
  countAttack = AtLevel(database->countLaser, level);
  ratioDamage = AtLevel(database->ratioDamages, level);
  size = AtLevel(database->sizes, level);
  t = timeAttack();
}
