/*
 * Runs the attack loop as a routine and keeps the reload and lifetime multipliers in step with two
 * talents. All timing goes through t: the loop counts it up, and code elsewhere forces a shot by
 * setting it to the full reload. Since the loop calls timeAttack() at every check, a changed
 * multiplier also affects a reload already under way. The remaining helpers roll crits, read the
 * hero's damage and turn turrets.
 */
#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"

#include <cmath>

#include <engine/core/Random.h>
#include <engine/core/Time.h>
#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Datas/Equipments/EquipmentValues.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/BracerDatabase.h"
#include "Scripts/Datas/Talents/EnergyCubeDatabase.h"
#include "Scripts/Others/AudioManager.h"
#include "Scripts/Others/EventDispatcher.h"

void Weapon_Attack::OnCreate() {
  data = GetComponentInParent<Hero_Data>(true);
  bracerDatabase = dynamic_cast<const BracerDatabase*>(ResourcesData::GetTalentDatabase(TalentID::bracer));
  energyCubeDatabase = dynamic_cast<const EnergyCubeDatabase*>(ResourcesData::GetTalentDatabase(TalentID::energyCube));
}

void Weapon_Attack::OnStart() {
  Listen([this](const std::any& payload) { Weapon_Attack::OnTalentChanged(payload); });
}

void Weapon_Attack::OnDestroy() {
  // The handlers capture this, so they must leave the dispatcher before the weapon is gone.
  for (const EventListener& l : listeners_) EventDispatcher::RemoveEvent(EventID::TalentChanged, l);
  listeners_.clear();
}

void Weapon_Attack::Listen(EventListener listener) {
  EventDispatcher::AddEvent(EventID::TalentChanged, listener);
  // The move comes last because it empties the parameter, which AddEvent still needs; the stored
  // listener is what OnDestroy later hands to RemoveEvent.
  listeners_.push_back(std::move(listener));
}

void Weapon_Attack::OnObjectInited() {
  timeAttackMultiply = 1.0f;
  timeLifeMultiply = 1.0f;
  StartRoutine(IEAttack());
  t = timeAttack();
}

void Weapon_Attack::PlayShotSound() const {
  if (!shotSound.empty()) AudioManager::PlaySoundStatic(shotSound);
}

engine::Routine Weapon_Attack::IEAttack() {
  co_await engine::Wait::EndOfFrame();
  for (;;) {
    while (!active()) co_await engine::Wait::NextFrame();
    Attack();
    t = 0.0f;
    // At least one frame between two attacks, whatever the reload: an energy
    // cube of 100 % or more (a zero or negative reload) must not fire the
    // weapon over and over inside one frame.
    do {
      // The attack frame's own time counts too: with frames of 0.02 s and a reload of 0.05 s, t
      // goes 0.02, 0.04, 0.06 and the next Attack comes three frames after the last.
      t += engine::Time::deltaTime();
      co_await engine::Wait::NextFrame();
    } while (t < timeAttack());
  }
}

void Weapon_Attack::OnTalentChanged(const std::any& payload) {
  const auto* id = std::any_cast<TalentID>(&payload);
  if (!id || !GamePlay_Data::Instance()) return;
  if (*id == TalentID::energyCube && energyCubeDatabase) {
    const int level = GamePlay_Data::GetLevelTalent(TalentID::energyCube);
    // The multiplier is worked out from 1, not from its old value, so levels replace each other:
    // 20 % and then 30 % give 0.8 and then 0.7, not 0.56. A level without an entry keeps the old
    // multiplier.
    if (HasLevel(energyCubeDatabase->percentageReduceReloads, level))
      timeAttackMultiply =
          1.0f - static_cast<float>(AtLevel(energyCubeDatabase->percentageReduceReloads, level)) / 100.0f;
  } else if (*id == TalentID::bracer && bracerDatabase) {
    const int level = GamePlay_Data::GetLevelTalent(TalentID::bracer);
    if (HasLevel(bracerDatabase->percentageTimeIncrease, level))
      timeLifeMultiply = 1.0f + AtLevel(bracerDatabase->percentageTimeIncrease, level) / 100.0f;
  }
}

bool Weapon_Attack::crit() const {
  return static_cast<float>(engine::Random::Range(0, 100)) < EquipmentValues::current.percentageCrit;
}

Damager Weapon_Attack::CritDamager(float damage) {
  if (crit()) return Damager(damage * 2.0f, this, DamagerInfo::crit);
  return Damager(damage, this);
}

float Weapon_Attack::heroDamage() const { return data && data->currentData ? data->currentData->damage : 0.0f; }

engine::Quaternion Weapon_Attack::AimRotation(engine::Vector2 from, engine::Vector2 to, bool down) {
  engine::Vector2 d = to - from;
  if (down) d = engine::Vector2{-d.x, -d.y};
  return engine::Quaternion::LookUpAt(d);
}

void Weapon_Attack::TurnToward(engine::Transform& body, engine::Quaternion aim, float rate) {
  // The cap keeps a long frame from overshooting: a rate of 10 turns 0.2 of the way in 0.02 s, but
  // would ask for 2.0 in 0.2 s and is held at 1.
  body.rotation(engine::Quaternion::Lerp(body.rotation(), aim, std::fmin(1.0f, rate * engine::Time::deltaTime())));
}

float Weapon_Attack::AimAngle(engine::Quaternion a, engine::Quaternion b) {
  // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
  // rounding from pushing acos out of its domain. A dot of 0.7071 gives 2 × 45 = 90 degrees.
  const float d = std::fmin(1.0f, std::fabs(engine::Quaternion::Dot(a, b)));
  if (d > 0.999999f) return 0.0f;
  return 2.0f * std::acos(d) * engine::Mathf::Rad2Deg;
}

bool Weapon_Attack::TurnOnTarget(engine::Transform& body, engine::Vector2 point, float rate, float tolerance) const {
  const engine::Quaternion aim = AimRotation(transform()->position(), point);
  TurnToward(body, aim, rate);
  // Measured after this frame's turn, so a body that comes within tolerance now already counts as
  // on target.
  return AimAngle(body.rotation(), aim) < tolerance;
}

void Weapon_Attack::TurnToHead(engine::Transform& body, const engine::Transform* head, float rate) const {
  if (head) TurnToward(body, AimRotation(transform()->position(), head->position()), rate);
}
