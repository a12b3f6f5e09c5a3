/*
 * Fills the magazine base's settings from this gun's finder, muzzle and talent table.
 */
#include "GamePlay/Character/Hero/Throne/Throne_Attack.h"

#include "GamePlay/Character/Hero/Throne/Throne_Attack_FindTarget.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/ThroneAttackDatabase.h"

void Throne_Attack::OnCreate() {
  findTarget = GetComponent<Throne_Attack_FindTarget>();
  database = dynamic_cast<const ThroneAttackDatabase*>(ResourcesData::GetTalentDatabase(TalentID::throneAttack));
  finder_ = findTarget;
  if (posAttack) muzzles_ = {posAttack};
  if (database) {
    timeLoad_ = database->timeLoad;
    // Pointers into the database, not copies, so it must outlive this weapon.
    ratioDamages_ = &database->ratioDamages;
    counts_ = &database->counts;
  }
  // The base's own set-up comes last, once these fields are filled.
  Magazine_Attack::OnCreate();
}
