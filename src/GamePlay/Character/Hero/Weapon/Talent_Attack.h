#pragma once
// Base of the weapons a talent switches on. Such a weapon is off until its
// talent is first picked; from then on each TalentChanged post of its talent
// takes that level's values from its record (TakeLevel), switches it on and
// makes its next attack come at once. A post of another talent changes none
// of its values; the weapons that say so (resetOnEveryPick) still restart
// their reload on every post. Its reload and the life of what it places are
// its record's timeLoad and timeLife under the two talent multipliers, unless
// the weapon says otherwise.
#include <any>

#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"
#include "Scripts/Datas/TalentID.h"

class TalentDatabase;

class Talent_Attack : public Weapon_Attack {
 public:
  bool activate = false;  // the talent is owned

  bool active() const override { return activate; }
  float timeAttack() const override;
  float timeLife() const override;
  TalentID talentID() const { return talentID_; }

 protected:
  explicit Talent_Attack(TalentID id, bool resetOnEveryPick = false)
      : talentID_(id), resetOnEveryPick_(resetOnEveryPick) {}
  // Takes the values of `level` (1 to 6) from the record; false when the
  // record has no entry for it, and then the post changes nothing.
  virtual bool TakeLevel(int level) = 0;
  // The record as its own class, or null.
  template <typename Database>
  const Database* RecordAs() const {
    return dynamic_cast<const Database*>(record_);
  }
  const TalentDatabase* record() const { return record_; }

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;

 private:
  void OnTalentChanged(const std::any& payload);

  TalentID talentID_;
  bool resetOnEveryPick_;
  const TalentDatabase* record_ = nullptr;
};
