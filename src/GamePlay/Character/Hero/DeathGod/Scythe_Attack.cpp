/*
 * Spins the weapon's rotating part each frame and configures the blade, which does the hitting.
 * OnCreate finds the blade, skill and talent record, OnStart applies the starting values, and
 * OnTalentChanged replaces them when the scythe talent changes. The setters pass damage, size and
 * look on to the blade and do nothing without one.
 */
#include "GamePlay/Character/Hero/DeathGod/Scythe_Attack.h"

#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/DeathGod/Scythe.h"
#include "GamePlay/Character/Hero/Skills/DeathGod_Skill.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/ScytheDatabase.h"

void Scythe_Attack::OnCreate() {
  Weapon_Attack::OnCreate();
  skill = GetComponentInParent<DeathGod_Skill>(true);
  scythe = GetComponentInChildren<Scythe>(true);
  database = dynamic_cast<const ScytheDatabase*>(ResourcesData::GetTalentDatabase(TalentID::scythe));
}

void Scythe_Attack::OnStart() {
  Weapon_Attack::OnStart();
  Listen([this](const std::any& payload) { OnTalentChanged(payload); });
  // The blade needs a damager before any talent pick, so it starts with the ratio of level 1.
  if (database && HasLevel(database->ratioDamages, 1)) ratioDamage(AtLevel(database->ratioDamages, 1));
  // Before any pick the scythe has size 1, not the record's first size.
  size(1.0f);
  super(false);
}

float Scythe_Attack::timeAttack() const {
  const float skillFactor = skill && skill->IsSkilling() ? 0.3f : 1.0f;
  return timeAttackMultiply * (database ? database->timeLoad : 1.0f) * skillFactor;
}

void Scythe_Attack::ratioDamage(float value) {
  // The product is taken at this moment, so a later change in hero damage reaches the blade only
  // with the next call.
  if (scythe) scythe->damager = Damager(heroDamage() * value, this);
}

void Scythe_Attack::size(float value) {
  if (scythe) scythe->SetSize(value);
}

void Scythe_Attack::super(bool value) {
  if (scythe) scythe->SetState(value);
}

void Scythe_Attack::OnUpdate() {
  const float turn = timeAttack();
  // A turn time of zero or less would break the division below.
  if (!bodyRotate || turn <= 0.0f) return;
  // At 1 s per turn a frame of 0.02 s turns 7.2 degrees; with the skill running, 24.
  const float degrees = engine::Time::deltaTime() * 360.0f / turn;
  bodyRotate->localRotation(bodyRotate->localRotation() * engine::Quaternion::AngleAxis(degrees, engine::Vector3::forward()));
}

void Scythe_Attack::OnTalentChanged(const std::any& payload) {
  // The pointer form of any_cast gives null for a payload of another type, so such events are
  // ignored instead of throwing.
  const auto* id = std::any_cast<TalentID>(&payload);
  if (!id || *id != TalentID::scythe || !database || !GamePlay_Data::Instance()) return;
  const int level = GamePlay_Data::GetLevelTalent(TalentID::scythe);
  // Both lists are checked before anything changes, so damage and size cannot end up from
  // different levels.
  if (!HasLevel(database->ratioDamages, level) || !HasLevel(database->sizes, level)) return;
  ratioDamage(AtLevel(database->ratioDamages, level));
  size(AtLevel(database->sizes, level));
  super(level > 5);
  ResetAttack();
}
