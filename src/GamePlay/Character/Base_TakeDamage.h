#pragma once
// The damage receiver of an actor. A hit on a dead or shielded actor is
// ignored without a notification; otherwise hp falls (capped at maxHp),
// onHpChanged, onHitted, and onKnockedDown when hp reached 0 or below (once
// per life, since later hits are ignored).
#include <engine/core/Event.h>
#include <engine/scene/Component.h>

#include "GamePlay/Character/IDamageable.h"

class Base_Data;
class Base_Shield;

class Base_TakeDamage : public engine::Component, public IDamageable {
 public:
  engine::Event<> onKnockedDown;
  engine::Event<> onHitted;
  Base_Data* data = nullptr;
  Base_Shield* shield = nullptr;

  void TakeDamage(Damager& damager) override;
  // hpCurrent = 0 and onKnockedDown, whatever the shield.
  void KnockedDown();

 public:  // hooks
  void OnCreate() override;

 protected:
  // The base rule with an amount of damage; receivers that lower the damage
  // pass their own amount and leave the caller's record as it was.
  void ApplyHit(float damage);
};
