#pragma once
// Creates the selected stage's map when the stage scene is created.
#include <engine/scene/Component.h>

class GamePlay_LoadMap : public engine::Component {
 public:  // hooks
  void OnCreate() override;
};
