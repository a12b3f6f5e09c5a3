/*
 * Gates hits on the counters of sibling components looked up once at creation. Each is optional,
 * and a missing one simply gives no protection.
 */
#include "GamePlay/Character/Hero/Hero_TakeDamage.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/Hero/Hero_Immortal.h"
#include "GamePlay/Character/Hero/Hero_Immune.h"
#include "GamePlay/Character/Hero/Hero_TeamAbility.h"

void Hero_TakeDamage::OnCreate() {
  Base_TakeDamage::OnCreate();
  immune = GetComponent<Hero_Immune>();
  teamAbility = GetComponent<Hero_TeamAbility>();
  immortal = GetComponent<Hero_Immortal>();
}

void Hero_TakeDamage::TakeDamage(Damager& damager) {
  if ((immune && immune->count > 0) || (immortal && immortal->count > 0)) return;
  const float resistance = teamAbility ? teamAbility->percentageDamageResistance : 0.0f;
  // A hit of 200 at 15 percent resistance is applied as 200 x 0.85 = 170.
  ApplyHit(damager.damage * (1.0f - resistance / 100.0f));
}
