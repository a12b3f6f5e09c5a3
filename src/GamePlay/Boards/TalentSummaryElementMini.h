#pragma once
// One slot of the owned-talent strip: the talent's icon, or nothing.
#include <string>

#include <engine/scene/Component.h>
#include <engine/ui/Graphic.h>

class TalentSummaryElementMini : public engine::Component {
 public:
  engine::ui::Image* preview = nullptr;

  // An empty name leaves the slot empty (its image disabled).
  void Setup(const std::string& icon);
};
