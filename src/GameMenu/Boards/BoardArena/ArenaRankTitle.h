#pragma once
// The rank heading of a section of the Arena's information panel; the
// section's place among its siblings is its rank.
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "GameMenu/Boards/BoardArena/ArenaRankUI.h"

class ArenaRankTitle : public engine::Component {
 public:
  ArenaRankUI* ui = nullptr;
  engine::ui::Label* nameText = nullptr;

  // The position of the parent among its siblings, plus 1.
  int rank() const;
  void Setup();

 protected:
  void OnCreate() override { Setup(); }
};
