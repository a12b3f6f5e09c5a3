#pragma once
// The home page of the tab bar (tab 2): the stage map.
#include <engine/scene/Component.h>

#include "GameMenu/Menu/IMenuItem.h"

class TabHome : public engine::Component, public IMenuItem {
 public:
  void OnBegin() override {}
  void OnClose() override {}
};
