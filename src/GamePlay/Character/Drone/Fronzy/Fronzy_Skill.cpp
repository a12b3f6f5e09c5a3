/*
 * Runs the freeze ring as a routine that, once a frame, searches a growing circle and freezes and
 * damages the targets not yet on this use's list. Several uses can run at once: each owns its
 * list, while the finder, the result buffer and the ring object are shared.
 */
#include "GamePlay/Character/Drone/Fronzy/Fronzy_Skill.h"

#include <algorithm>

#include <engine/core/Time.h>
#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/Drone/Drone_Data.h"
#include "GamePlay/Character/Drone/Fronzy/Fronzy_Skill_FindTarget.h"
#include "GamePlay/Character/Enemy/IFreeze.h"
#include "GamePlay/Character/IDamageable.h"
#include "Scripts/Datas/Characters/FronzyData.h"

void Fronzy_Skill::OnCreate() {
  Drone_Skill::OnCreate();
  if (!findTarget) findTarget = GetComponentInChildren<Fronzy_Skill_FindTarget>(true);
}

void Fronzy_Skill::Action() {
  Drone_Skill::Action();
  // Earlier rings run on beside this one.
  StartRoutine(IEAction());
}

// Hands out an emptied list, reusing a finished use's one when there is any, so repeated uses
// seldom allocate.
std::unique_ptr<Fronzy_Skill::Targets> Fronzy_Skill::TakeList() {
  if (spare_.empty()) {
    auto list = std::make_unique<Targets>();
    list->reserve(64);
    return list;
  }
  std::unique_ptr<Targets> list = std::move(spare_.back());
  spare_.pop_back();
  list->clear();
  return list;
}

engine::Routine Fronzy_Skill::IEAction() {
  const auto* stats = data ? data->Stats<FronzyData>() : nullptr;
  if (!stats || !findTarget) co_return;
  const float max = stats->rangeFreezeSkill;
  const float timeFreeze = stats->timeFreezeSkill;
  const float damage = stats->damageSkill;
  std::unique_ptr<Targets> targets = TakeList();
  if (engine::GameObject* ring = freezeObj.get()) ring->SetActive(true);
  float r = 0.0f;
  // MoveTowards lands exactly on max, so the float comparison does end the loop; a reach of 5
  // takes about half a second.
  while (r != max) {
    Freeze(r, *targets, timeFreeze, damage);
    r = engine::Mathf::MoveTowards(r, max, 10.0f * engine::Time::deltaTime());
    co_await engine::Wait::NextFrame();
  }
  // No further pass needs the list, so it goes back before the 1 s hold.
  spare_.push_back(std::move(targets));
  co_await engine::Wait::Seconds(1.0f);
  if (engine::GameObject* ring = freezeObj.get()) ring->SetActive(false);
}

// One pass at radius r. It never suspends and sets Range before searching, so overlapping uses can
// share the finder and found_.
void Fronzy_Skill::Freeze(float r, Targets& targets, float timeFreeze, float damage) {
  findTarget->Range = r;
  findTarget->FindTargets(found_);
  for (engine::GameObject* target : found_) {
    // The circle still holds the targets of earlier passes; this check keeps them from being hit
    // again.
    if (std::find(targets.begin(), targets.end(), target) != targets.end()) continue;
    if (auto* freeze = target->GetComponent<IFreeze>()) freeze->Freeze(timeFreeze);
    if (auto* damageable = target->GetComponent<IDamageable>()) {
      Damager hit(damage, this);
      damageable->TakeDamage(hit);
    }
    targets.push_back(target);
  }
  if (engine::GameObject* ring = freezeObj.get()) ring->transform().localScale({r, r, r});
}
