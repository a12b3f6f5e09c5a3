#pragma once
// Matrix: a wall at the hero for the skill's time; each press places another.
#include "GamePlay/Character/Hero/Hero_Skill.h"

namespace engine {
class Template;
}

class Matrix_Skill : public Hero_Skill {
 public:
  const engine::Template* wallSource = nullptr;  // template: a MatrixWall

  float timeAction() const;
  void Action() override;
};
