#pragma once
// The vehicles page of the tab bar (tab 3); its rows come with the vehicles.
#include <engine/scene/Component.h>

#include "GameMenu/Menu/IMenuItem.h"

class TabVehicles : public engine::Component, public IMenuItem {
 public:
  void OnBegin() override {}
  void OnClose() override {}
};
