/*
 * Pairs a visible field with a damage pulse over the same radius. TakeLevel() sets the look, shows
 * the field and stores the radius through Range(); Attack() then searches with that radius and
 * hits what it finds.
 */
#include "GamePlay/Character/Hero/Weapon/Magnetic/Magnetic_Attack.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Weapon/Magnetic/Magnetic_FindTarget.h"
#include "GamePlay/Weapons/ShotHit.h"
#include "Scripts/Datas/Talents/MagneticDatabase.h"

void Magnetic_Attack::OnCreate() {
  Talent_Attack::OnCreate();
  database = RecordAs<MagneticDatabase>();
  findTarget = GetComponent<Magnetic_FindTarget>();
}

void Magnetic_Attack::OnStart() {
  Talent_Attack::OnStart();
  // The aura starts hidden in its normal look, until TakeLevel() accepts a level.
  Super(false);
  Activate(false);
}

void Magnetic_Attack::Range(float value) {
  r = value;
  if (magneticObj) magneticObj->transform().localScale({value, value, value});
}

void Magnetic_Attack::Activate(bool value) {
  activate = value;
  if (magneticObj) magneticObj->SetActive(value);
}

void Magnetic_Attack::Super(bool value) {
  if (magneticObjSuper) magneticObjSuper->SetActive(value);
  if (magneticObjNormal) magneticObjNormal->SetActive(!value);
}

Damager Magnetic_Attack::damager() { return Damager(heroDamage() * (database ? database->ratioDamage : 0.0f), this); }

bool Magnetic_Attack::TakeLevel(int level) {
  // Checked first, so a refused level leaves look, visibility and radius as they were.
  if (!database || !HasLevel(database->ranges, level)) return false;
  Super(level > 5);
  Activate(true);
  Range(AtLevel(database->ranges, level));
  return true;
}

void Magnetic_Attack::Attack() {
  if (!findTarget) return;
  // Must come before the search: the finder's own Range starts at 0 and isn't touched by
  // TakeLevel().
  findTarget->Range = r;
  findTarget->FindTargets(found_);
  ShotHit::HitEach(found_, damager());
}
