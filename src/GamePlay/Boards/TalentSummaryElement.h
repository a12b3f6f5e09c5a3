#pragma once
// An owned talent's icon with its level stars (the wheel's detail rows and
// the pause board's list).
#include <string>

#include <engine/scene/Component.h>
#include <engine/ui/Graphic.h>

class TalentStar;

class TalentSummaryElement : public engine::Component {
 public:
  engine::ui::Image* icon = nullptr;
  TalentStar* star = nullptr;

  void Setup(const std::string& spr, int level);
};
