#pragma once
// The shop page of the tab bar (tab 0); its rows come with the shop.
#include <engine/scene/Component.h>

#include "GameMenu/Menu/IMenuItem.h"

class TabShop : public engine::Component, public IMenuItem {
 public:
  void OnBegin() override {}
  void OnClose() override {}
};
