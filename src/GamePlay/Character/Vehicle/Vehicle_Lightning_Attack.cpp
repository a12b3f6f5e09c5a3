/*
 * Each attack connects a pooled line to the target and deals the damage directly, so the hit lands
 * even when no line could be made. The base loop calls Idle after the attack time, which puts the
 * bolt out before the next one.
 */
#include "GamePlay/Character/Vehicle/Vehicle_Lightning_Attack.h"

#include "GamePlay/Character/IDamageable.h"
#include "Scripts/Others/Line.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Vehicle_Lightning_Attack::Attack(engine::GameObject& t) {
  engine::Transform* from = posAttack ? posAttack : transform();
  engine::GameObject* o = lightningSource ? PoolingManager::GetObjectPooled(lightningSource, from->position()) : nullptr;
  lightningObj = o;
  if (auto* line = o ? o->GetComponent<Line>() : nullptr) {
    // The line keeps calling these functions later, so the target is held as a Ref that can be
    // tested for being gone.
    engine::Ref<engine::GameObject> aim = &t;
    line->Connect([from] { return from->position(); },
                  [aim] { return aim ? aim->transform().position() : engine::Vector3{}; },
                  [this, aim] { return aim && AcceptTarget(*aim.get()); }, {});
  }
  if (auto* hurt = t.GetComponent<IDamageable>()) {
    Damager hit = damager();
    hurt->TakeDamage(hit);
  }
}

void Vehicle_Lightning_Attack::Idle() {
  if (engine::GameObject* o = lightningObj.get()) o->SetActive(false);
  lightningObj.reset();
}
