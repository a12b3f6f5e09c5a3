#pragma once
// The vehicles page of the tab bar (tab 3): one row per vehicle kind of the
// registry, in registry order, made once when the page starts.
#include <engine/scene/Component.h>

#include "GameMenu/Menu/IMenuItem.h"
#include "Scripts/Others/ElementStruct.h"

class TabVehicles : public engine::Component, public IMenuItem {
 public:
  ElementStruct vehicleStruct;

  void Generate();
  void OnBegin() override {}
  void OnClose() override {}

 protected:
  void OnStart() override { Generate(); }
};
