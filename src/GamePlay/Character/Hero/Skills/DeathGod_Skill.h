#pragma once
// DeathGod: IsSkilling for the skill's time, with a draining ring; the scythe
// reloads faster meanwhile. A press restarts the full time.
#include <engine/scene/Object.h>

#include "GamePlay/Character/Hero/Hero_Skill.h"

class DeathGod_Skill : public Hero_Skill {
 public:
  engine::Ref<engine::GameObject> loaderObj;  // template
  LoaderArc* loader = nullptr;                // template

  float timeAction() const;
  void Action() override;
  void IsSkilling(bool value) override;
  bool IsSkilling() const override { return Hero_Skill::IsSkilling(); }
  void OnObjectDestroyed() override { IsSkilling(false); }
};
