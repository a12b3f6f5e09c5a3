#pragma once
// A row of the information panel: the rewards of places topX to topY at the
// rank of its section's heading.
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "GameMenu/Boards/BoardArena/ArenaRankTitle.h"
#include "GameMenu/Boards/BoardArena/BoardInformationArena.h"
#include "Scripts/Others/RewardsList.h"

class RewardInfomationItem : public engine::Component {
 public:
  RewardsList* rewardsList = nullptr;
  engine::ui::Label* titleText = nullptr;
  int topX = 1;
  int topY = 1;
  BoardInformationArena* boardInformationArena = nullptr;  // among the ancestors
  ArenaRankTitle* rankTitle = nullptr;  // among the grandparent's descendants

  // "Top {0}" of the place, or of "{0}-{1}" for a band.
  static std::string Title(int topX, int topY);

 protected:
  void OnCreate() override;
};
