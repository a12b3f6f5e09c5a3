/*
 * Aims the launcher and fires its salvos. OnUpdate keeps one target to turn toward and records in
 * lookTarget whether the body faces it; Attack fires only when it does. The salvo itself is shared
 * out over a fresh ordered list from the finder, so the aimed target sets the direction of the row
 * but not where each missile goes.
 */
#include "GamePlay/Character/Hero/Weapon/CannonRocket/Missile_Attack.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Weapon/CannonRocket/Missile.h"
#include "GamePlay/Character/Hero/Weapon/CannonRocket/Missile_FindTarget.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/MissileDatabase.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Missile_Attack::OnCreate() {
  Weapon_Attack::OnCreate();
  findTarget = GetComponent<Missile_FindTarget>();
  database = dynamic_cast<const MissileDatabase*>(ResourcesData::GetTalentDatabase(TalentID::missile));
}

void Missile_Attack::OnStart() {
  Weapon_Attack::OnStart();
  // The finder's Range starts at 0; the launcher's reach is constant, so setting it once is
  // enough.
  if (findTarget) findTarget->Range = range();
  Listen([this](const std::any& payload) { OnTalentChanged(payload); });
  countMissile = 2;
  ratioDamage = 4.0f;
}

void Missile_Attack::OnUpdate() {
  if (!findTarget || !body) return;
  if (!target || !findTarget->AcceptTarget(*target)) target = findTarget->FindFirst();
  if (engine::GameObject* aimed = target.get())
    lookTarget = TurnOnTarget(*body, aimed->transform().position(), 10.0f, 10.0f);
  else
    TurnToHead(*body, head, 10.0f);
}

void Missile_Attack::Attack() {
  engine::GameObject* aimed = target.get();
  if (!aimed || !lookTarget || !posAttack) return;
  const engine::Vector3 self = transform()->position();
  engine::Vector2 d = engine::Vector2(aimed->transform().position()) - engine::Vector2(self);
  // A target exactly on the launcher gives no direction, so straight up is used.
  d = d.sqrMagnitude() > 1e-12f ? d.normalized() : engine::Vector2{0.0f, 1.0f};
  // The aim turned a quarter to the left: aiming up (0, 1) gives (-1, 0).
  const engine::Vector3 side{-d.y, d.x, 0.0f};
  findTarget->FindTargetsOrdered(list_);
  for (int i = 0; i < countMissile; ++i) {
    // Centres the row on the muzzle: 2 missiles get offsets -0.5 and 0.5, so 0.1 units to either
    // side, and 3 get -1, 0 and 1.
    const float offset = static_cast<float>(i) + 0.5f - static_cast<float>(countMissile) / 2.0f;
    const engine::Vector3 start = posAttack->position() + side * (offset * 0.2f);
    // With fewer targets than missiles the list starts over: 5 missiles on 3 targets take 0, 1, 2,
    // 0, 1. An empty list sends them all to the aimed target.
    engine::GameObject* aim = list_.empty() ? aimed : list_[static_cast<std::size_t>(i) % list_.size()];
    engine::GameObject* o = PoolingManager::GetObjectPooled(bulletSource, start);
    if (!o) continue;
    if (auto* missile = o->GetComponent<Missile>()) {
      missile->layerTarget = findTarget->layerTarget;
      missile->damager = damager();
      missile->rangeExplosive = rangeExplosive();
      const engine::Vector3 p = aim->transform().position();
      // Keeps the launcher's own depth, so the target's z has no say in the flight.
      missile->Fire({p.x, p.y, self.z});
      PlayShotSound();
    }
  }
}

void Missile_Attack::OnTalentChanged(const std::any& payload) {
  const auto* id = std::any_cast<TalentID>(&payload);
  if (!id || *id != TalentID::missile || !database || !GamePlay_Data::Instance()) return;
  const int level = GamePlay_Data::GetLevelTalent(TalentID::missile);
  if (!HasLevel(database->counts, level) || !HasLevel(database->ratioDamages, level)) return;
  countMissile = AtLevel(database->counts, level);
  ratioDamage = AtLevel(database->ratioDamages, level);
  t = timeAttack();
}
