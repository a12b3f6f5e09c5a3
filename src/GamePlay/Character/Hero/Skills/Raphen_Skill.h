#pragma once
// Raphen: the cannon fires much faster for the skill's time, with a draining
// ring and a flash at the start. A press restarts the full time.
#include <engine/scene/Object.h>

#include "GamePlay/Character/Hero/Hero_Skill.h"

class Raphen_Skill : public Hero_Skill {
 public:
  engine::Ref<engine::GameObject> loaderObj;    // template
  engine::Ref<engine::GameObject> activateObj;  // template: shown as the skill starts
  LoaderArc* loader = nullptr;                  // template

  float timeAction() const;
  void Action() override;
  void IsSkilling(bool value) override;
  bool IsSkilling() const override { return Hero_Skill::IsSkilling(); }
  void OnObjectDestroyed() override { IsSkilling(false); }

 private:
  engine::Routine IEAction();
};
