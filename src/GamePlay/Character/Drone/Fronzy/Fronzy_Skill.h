#pragma once
// Fronzy's skill: a freeze ring that grows from the drone at 10 units a
// second up to the record's reach; every target it reaches is frozen for the
// skill's freeze time and takes the skill's damage, once per use. Each use
// keeps its own list of what it has reached, so a second use while the first
// still grows neither clears the first one's list nor is held back by it.
// The uses share the ring's look (freezeObj): the first to finish hides it,
// 1 s after it reached its size.
#include <memory>
#include <vector>

#include <engine/routine/Routine.h>
#include <engine/scene/Object.h>

#include "GamePlay/Character/Drone/Drone_Skill.h"

class Fronzy_Skill_FindTarget;

class Fronzy_Skill : public Drone_Skill {
 public:
  engine::Ref<engine::GameObject> freezeObj;      // template: the ring
  Fronzy_Skill_FindTarget* findTarget = nullptr;  // found when created

  void Action() override;

 public:  // hooks
  void OnCreate() override;

 private:
  using Targets = std::vector<engine::GameObject*>;  // identities only, never followed
  engine::Routine IEAction();
  void Freeze(float r, Targets& targets, float timeFreeze, float damage);
  // Lists of finished uses, kept for the next ones (a use takes one and gives it back).
  std::unique_ptr<Targets> TakeList();
  std::vector<std::unique_ptr<Targets>> spare_;
  Targets found_;  // reused by every pass
};
