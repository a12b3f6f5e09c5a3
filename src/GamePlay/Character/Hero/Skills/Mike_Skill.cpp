/*
 * Reaches the hero's train and the enemies around it in one press, with no routine of its own.
 * OnCreate caches the train's head from the parents and the blast's finder from the children;
 * Action uses both.
 */
#include "GamePlay/Character/Hero/Skills/Mike_Skill.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Skills/Mike_Skill_FindTarget.h"
#include "GamePlay/Character/Knot/Knot_Body.h"
#include "GamePlay/Character/Knot/Knot_Head.h"
#include "GamePlay/Character/Vehicle/Vehicle_HellFire.h"
#include "Scripts/Datas/Characters/MikeData.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Mike_Skill::OnCreate() {
  Hero_Skill::OnCreate();
  knot_Head = GetComponentInParent<Knot_Head>();
  findTarget = GetComponentInChildren<Mike_Skill_FindTarget>(true);
}

float Mike_Skill::timeAction() const { return TimeOf<MikeData>(); }

void Mike_Skill::Action() {
  Hero_Skill::Action();
  // Read once, so all the vehicles get the same burning time.
  const float time = timeAction();
  // Without a train the blast still goes off.
  if (knot_Head) {
    const auto& knots = knot_Head->GetKnots();
    for (std::size_t i = 0; i < knots.size(); ++i)
      if (Knot_Body* body = knots[i].get())
        if (auto* hellFire = body->GetComponent<Vehicle_HellFire>()) hellFire->HellFire(time);
  }
  HitAll(findTarget);
  if (explosiveSource) PoolingManager::GetObjectPooled(explosiveSource, transform());
}
