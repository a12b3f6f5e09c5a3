/*
 * Hands the base magazine its finder, muzzles and talent figures, then runs the base creation with
 * them in place.
 */
#include "GamePlay/Character/Hero/Autobot/Autobot_Attack.h"

#include "GamePlay/Character/Hero/Autobot/Autobot_Attack_FindTarget.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/AutobotAttackDatabase.h"

void Autobot_Attack::OnCreate() {
  findTarget = GetComponent<Autobot_Attack_FindTarget>();
  database = dynamic_cast<const AutobotAttackDatabase*>(ResourcesData::GetTalentDatabase(TalentID::autobotAttack));
  finder_ = findTarget;
  muzzles_ = posAttacks;
  if (database) {
    timeLoad_ = database->timeLoad;
    // These point into the record instead of copying it, so the record must outlive the gun.
    ratioDamages_ = &database->ratioDamages;
    counts_ = &database->counts;
  }
  Magazine_Attack::OnCreate();
}
