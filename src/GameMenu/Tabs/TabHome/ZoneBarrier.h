#pragma once
// The barrier between two zones of the map: locked until the player's stars
// reach the zone's requirement, then its chest can be claimed once, which
// grants the zone's gifts and opens its stages. A locked or claimed barrier
// shows its information popup instead.
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "GameMenu/Tabs/TabHome/ChestZone.h"

class ZoneBarrier : public engine::Component {
 public:
  engine::ui::Label* starRequireText = nullptr;
  ChestZone* chestZone = nullptr;
  int zone = 0;
  bool claimed = false;
  bool unlocked = false;

  void Setup(int zoneNumber);
  // The barrier's button.
  void Claim();
};
