#pragma once
// The strip of the ten rank badges (badge i shows rank i + 1), slid so that
// the player's rank stands in the middle, with the rank's name.
#include <vector>

#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "GameMenu/Boards/BoardArena/ArenaRankUI.h"

class ArenaRankSort : public engine::Component {
 public:
  engine::Transform* body = nullptr;
  engine::ui::Label* rankText = nullptr;
  std::vector<ArenaRankUI*> arenaRankUIs;  // from the descendants when created, in order

  // Ranks up to `rank` unlocked, `rank` highlighted and centred once laid out.
  // A rank no badge shows locks every badge and moves nothing.
  void SetRank(int rank);

 protected:
  void OnCreate() override;

 private:
  engine::Routine IESetRank(int rank);
  engine::RoutineHandle routine_;
};
