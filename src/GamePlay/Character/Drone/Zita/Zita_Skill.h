#pragma once
// Zita's skill: for the record's skill time the drone is "super" (IsSkill):
// it attacks five times as often and every attack also sends a chain shot at
// each target in range. superObj and loadObj show while it lasts, the loader
// showing the time left. Using it again starts it afresh; the drone's end
// switches it off.
#include <engine/routine/Routine.h>
#include <engine/scene/Object.h>

#include "GamePlay/Character/Drone/Drone_Skill.h"

class LoaderArc;

class Zita_Skill : public Drone_Skill {
 public:
  engine::Ref<engine::GameObject> superObj;  // template
  engine::Ref<engine::GameObject> loadObj;   // template
  LoaderArc* skillLoader = nullptr;          // template

  bool IsSkill() const { return isSkill; }
  void IsSkill(bool value);
  void Action() override;
  void OnObjectDestroyed() override { IsSkill(false); }

 private:
  engine::Routine IEAction(float timeSkill);
  bool isSkill = false;
};
