#pragma once
// The placeholder of the drone button when no drone is selected: a tap tells
// how to get one.
#include <engine/scene/Component.h>

class SkillDroneHint : public engine::Component {
 public:
  void Select();
};
