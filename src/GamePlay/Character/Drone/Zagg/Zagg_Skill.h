#pragma once
// Zagg's skill: a big explosion of the record's reach and skill damage on the
// target nearest the hero within 20 of it, or at the drone when there is none.
#include <vector>

#include <engine/scene/Template.h>

#include "GamePlay/Character/Drone/Drone_Skill.h"

class Zagg_Skill_FindTarget;

class Zagg_Skill : public Drone_Skill {
 public:
  const engine::Template* bombSource = nullptr;  // template: a SuperBoom
  Zagg_Skill_FindTarget* findTarget = nullptr;   // found when created

  void Action() override;
  // Where the explosion goes now.
  engine::Vector3 Place();

 public:  // hooks
  void OnCreate() override;

 private:
  std::vector<engine::GameObject*> candidates_;  // reused by every use
};
