#pragma once
// Base of the nine heroes' skills. The stage binds the hero skill button to
// Action; the level-up board waits while IsSkilling holds, and some heroes'
// guns fire harder meanwhile. The numbers come from the hero's data: the
// skill damage (raised by the equipment's skill bonus) and the duration of
// the hero's own data class.
#include <vector>

#include <engine/scene/Component.h>

#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Character/IObjectDestroyed.h"

class Base_FindTarget;
class LoaderArc;

class Hero_Skill : public engine::Component, public IObjectDestroyed {
 public:
  Hero_Data* data = nullptr;

  void OnObjectDestroyed() override {}
  // Plays the hero's skill voice when the player has voices on; every skill starts with it.
  virtual void Action();
  virtual bool IsSkilling() const { return isSkilling_; }
  virtual void IsSkilling(bool value) { isSkilling_ = value; }

  // damageMainSkill x (1 + the equipment's percentageDamageSkill / 100).
  float damageSkill() const;
  // A fresh hit record of the skill.
  Damager damager() { return Damager(damageSkill(), this); }

 public:  // hooks
  void OnCreate() override;

 protected:
  // The skill duration of the hero's own data class D (0 without it).
  template <typename D>
  float TimeOf() const {
    const auto* d = data ? dynamic_cast<const D*>(data->currentData.get()) : nullptr;
    return d ? d->timeMainSkill : 0.0f;
  }
  // Every target of the finder that can be hit takes a fresh record.
  void HitAll(Base_FindTarget* finder);
  // IsSkilling for `time` seconds, the fill showing the part still to run.
  engine::Routine IECountdown(float time, LoaderArc* loader);

  std::vector<engine::GameObject*> targets_;  // reused by HitAll
 private:
  bool isSkilling_ = false;
};
