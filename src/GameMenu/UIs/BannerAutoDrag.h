#pragma once
// The menu's banner turns its pages by itself: a second after it starts,
// and then every five seconds of game time, a random page of its pager.
#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>

#include "KordaneMoreGame/ScrollRectSnap.h"

class BannerAutoDrag : public engine::Component {
 public:
  moreGame::ScrollRectSnap* scrollRect = nullptr;

 protected:
  void OnCreate() override { scrollRect = GetComponent<moreGame::ScrollRectSnap>(); }
  void OnStart() override { StartRoutine(IEAuto()); }

 private:
  engine::Routine IEAuto();
};
