#pragma once
// Throne's immunity turns it invisible: its usual look hides and the
// invisible look shows while immune.
#include <vector>

#include "GamePlay/Character/Hero/Hero_Immune.h"

class Throne_Immune : public Hero_Immune {
 public:
  std::vector<engine::Ref<engine::GameObject>> normalObjs;
  std::vector<engine::Ref<engine::GameObject>> invisibleObj;

  void SetState() override;
};
