#pragma once
// What Mike's skill blast reaches: accepted targets within 20.
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_FindTarget.h"

class Mike_Skill_FindTarget : public Base_FindTarget {
 public:
  engine::Vector2 posCheck() const override { return transform()->position(); }
  float range() const override { return 20.0f; }
};
