/*
 * Finds the talent's record at creation and, on a post of its own talent, has the subclass load
 * the level before the weapon is switched on.
 */
#include "GamePlay/Character/Hero/Weapon/Talent_Attack.h"

#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/TalentDatabase.h"

void Talent_Attack::OnCreate() {
  Weapon_Attack::OnCreate();
  record_ = ResourcesData::GetTalentDatabase(talentID_);
}

void Talent_Attack::OnStart() {
  Weapon_Attack::OnStart();
  Listen([this](const std::any& payload) { OnTalentChanged(payload); });
  activate = false;
}

float Talent_Attack::timeAttack() const { return timeAttackMultiply * (record_ ? record_->timeLoad : 1.0f); }
float Talent_Attack::timeLife() const { return timeLifeMultiply * (record_ ? record_->timeLife : 1.0f); }

void Talent_Attack::OnTalentChanged(const std::any& payload) {
  const auto* id = std::any_cast<TalentID>(&payload);
  if (!id || !record_ || !GamePlay_Data::Instance()) return;
  if (*id == talentID_) {
    if (!TakeLevel(GamePlay_Data::GetLevelTalent(talentID_))) return;
    activate = true;
    // Read after TakeLevel, so t equals the new reload and the attack loop's t < timeAttack() test
    // fails at its next check; with the old reload, a longer new one would still hold the shot
    // back.
    t = timeAttack();
  } else if (resetOnEveryPick_) {
    t = timeAttack();
  }
}
