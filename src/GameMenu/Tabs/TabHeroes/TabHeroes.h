#pragma once
// The heroes page of the tab bar (tab 1); its hero list comes with the heroes.
#include <engine/scene/Component.h>

#include "GameMenu/Menu/IMenuItem.h"

class TabHeroes : public engine::Component, public IMenuItem {
 public:
  void OnBegin() override {}
  void OnClose() override {}
  // Opens "BoardHeroInfomation" for the hero the page shows.
  void ShowInfomation();
};
