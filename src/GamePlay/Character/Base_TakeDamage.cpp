/*
 * Checks life and shield, lowers the health and then raises the events in a fixed order, so
 * listeners of onHpChanged and onHitted run before those of onKnockedDown.
 */
#include "GamePlay/Character/Base_TakeDamage.h"

#include <algorithm>

#include <engine/core/Log.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Base_Shield.h"
#include "GamePlay/Character/Damager.h"

void Base_TakeDamage::OnCreate() {
  data = GetComponent<Base_Data>();
  shield = GetComponent<Base_Shield>();
  if (!data || !shield)
    engine::Log::Error("Base_TakeDamage on " + gameObject()->name() + " needs a Base_Data and a Base_Shield");
}

void Base_TakeDamage::TakeDamage(Damager& damager) { ApplyHit(damager.damage); }

void Base_TakeDamage::ApplyHit(float damage) {
  if (!data || data->hp <= 0.0f) return;
  if (shield && shield->count > 0) return;
  data->hp = std::min(data->hp - damage, data->maxHp);
  data->onHpChanged.Invoke(data->hp, data->maxHp);
  onHitted.Invoke();
  // Reads hp again after the listeners have run, so a heal made by one of them can cancel the
  // knock-down.
  if (data->hp <= 0.0f) onKnockedDown.Invoke();
}

void Base_TakeDamage::KnockedDown() {
  if (data) data->hpCurrent(0.0f);
  onKnockedDown.Invoke();
}
