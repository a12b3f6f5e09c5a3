#pragma once
// The support item panel's root: it stays only when the remote switch
// "enabled_item" is on and the run is not the first normal stage.
#include <engine/scene/Component.h>

#include "Scripts/Datas/GameMode.h"

class SupportItemActivate : public engine::Component {
 public:
  static bool Present(bool enabledItem, int stage, GameMode mode);

 public:  // hooks
  void OnStart() override;
};
