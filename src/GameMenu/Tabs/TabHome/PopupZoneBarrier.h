#pragma once
// "PopupZoneBarrier": a barrier's stars against its requirement and its
// gifts; Go scrolls the map to where stars can be earned.
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "Scripts/BoardUIs/IPopup.h"
#include "Scripts/Others/RewardsList.h"
#include "Scripts/Others/ScrollRectFixed.h"

class ZoneBarrier;

class PopupZoneBarrier : public engine::Component, public IPopup {
 public:
  engine::ui::Label* describeText = nullptr;
  RewardsList* rewardsList = nullptr;
  ScrollRectFixed* scrollRect = nullptr;

  void InitPopup() override {}
  void Setup(ZoneBarrier* barrier);
  void Go();
  // The stage Go scrolls to: the reached stage when its zone is open, else
  // the first stage with fewer than three stars.
  static int GoTarget();
};
