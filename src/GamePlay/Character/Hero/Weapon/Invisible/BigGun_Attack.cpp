/*
 * Keeps a ring of turrets standing and replaces it at each reload. Attack clears the old ring and
 * starts IEPlace, which sets up the new turrets one at a time and records them in guns. Each
 * turret holds a callback into this weapon, so guns shrinks by itself when one ends, and OnDestroy
 * has to cut those callbacks. The routine handle makes sure that a single placing runs at a time.
 */
#include "GamePlay/Character/Hero/Weapon/Invisible/BigGun_Attack.h"

#include <algorithm>
#include <cmath>

#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Weapons/MiniGun_Attack.h"
#include "GamePlay/Weapons/MiniGun_Drop.h"
#include "GamePlay/Weapons/MiniGun_Life.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/BigGunDatabase.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void BigGun_Attack::OnCreate() {
  Weapon_Attack::OnCreate();
  database = dynamic_cast<const BigGunDatabase*>(ResourcesData::GetTalentDatabase(TalentID::bigGun));
  // Room taken up front, so lists of up to eight turrets need no allocation during play.
  guns.reserve(8);
  clearing_.reserve(8);
}

void BigGun_Attack::OnStart() {
  Weapon_Attack::OnStart();
  Listen([this](const std::any& payload) { OnTalentChanged(payload); });
  Activate = false;
}

void BigGun_Attack::OnDestroy() {
  // Turrets still standing outlive the hero: they must not call back into it.
  for (engine::GameObject* gun : guns)
    if (auto* life = gun->GetComponent<MiniGun_Life>()) life->onDestroyed = nullptr;
  guns.clear();
  Weapon_Attack::OnDestroy();
}

float BigGun_Attack::timeAttack() const { return timeAttackMultiply * (database ? database->timeLoad : 1.0f); }
float BigGun_Attack::timeLife() const { return timeLifeMultiply * (database ? database->timeLife : 1.0f); }

void BigGun_Attack::OnTalentChanged(const std::any& payload) {
  const auto* id = std::any_cast<TalentID>(&payload);
  if (!id || *id != TalentID::bigGun || !database || !GamePlay_Data::Instance()) return;
  const int level = GamePlay_Data::GetLevelTalent(TalentID::bigGun);
  if (!HasLevel(database->ratioDamages, level) || !HasLevel(database->counts, level)) return;
  Activate = true;
  ratioDamage = AtLevel(database->ratioDamages, level);
  count = AtLevel(database->counts, level);
  t = timeAttack();
}

// A turret that is not listed is ignored. That is the normal case during ClearGuns, which has
// emptied the list before the callbacks arrive.
void BigGun_Attack::RemoveGun(engine::GameObject* gun) {
  const auto it = std::find(guns.begin(), guns.end(), gun);
  if (it != guns.end()) guns.erase(it);
}

void BigGun_Attack::ClearGuns() {
  // Each turret's end calls back into RemoveGun, which changes the list: walk
  // a copy of it (its room reused), the list emptied first.
  clearing_.assign(guns.begin(), guns.end());
  guns.clear();
  for (engine::GameObject* gun : clearing_)
    if (auto* life = gun->GetComponent<MiniGun_Life>(); life && life->onDestroyed) life->DestroyGun();
  clearing_.clear();
}

void BigGun_Attack::Attack() {
  // Turrets from an unfinished placing are already in guns, so they go too. Nothing can be placed
  // between this and the stop below, as neither step waits.
  ClearGuns();
  // A placing still under way (a reload shorter than a ring) gives way to the new ring.
  if (placing_) StopRoutine(placing_);
  placing_ = StartRoutine(IEPlace());
}

engine::Routine BigGun_Attack::IEPlace() {
  // The count is fixed for the whole ring: a level gained midway would otherwise change the
  // spacing of the turrets still to come. With zero the loop, and its division, does not run.
  const int n = count;
  for (int i = 0; i < n; ++i) {
    // With four turrets the angles are 0, 90, 180 and 270 degrees.
    const float angle = static_cast<float>(i) * 360.0f / static_cast<float>(n) * engine::Mathf::Deg2Rad;
    // The hero's position is read at each step, so the ring is drawn out along the path of a hero
    // who moves while it is placed. The second turret of four lands 3 units straight above.
    const engine::Vector3 at = transform()->position() + engine::Vector3{3.0f * std::cos(angle), 3.0f * std::sin(angle), 0.0f};
    if (engine::GameObject* gun = PoolingManager::GetObjectPooled(gunSource, at)) {
      if (auto* init = gun->GetComponent<ObjectInit>()) init->InitObject();
      if (auto* life = gun->GetComponent<MiniGun_Life>()) {
        life->Action(timeLife());
        // ClearGuns ends just those turrets whose callback is set, so a listed turret without one
        // would be dropped from the list but left standing.
        life->onDestroyed = [this](engine::GameObject* g) { RemoveGun(g); };
      }
      // Worked out per turret, so a new damage ratio reaches the ones placed after it. A hit of 20
      // makes a landing blast of 200.
      const Damager hit = damager();
      if (auto* attack = gun->GetComponent<MiniGun_Attack>()) attack->damager = hit;
      if (auto* drop = gun->GetComponent<MiniGun_Drop>()) drop->damager = Damager(hit.damage * 10.0f, this);
      guns.push_back(gun);
    }
    co_await engine::Wait::Seconds(0.1f);
  }
}
