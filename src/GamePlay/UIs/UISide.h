#pragma once
// Moves a HUD element between the bottom corners with the left-hand option
// ("UiGamePlayAnchorLeft"). An element marked rightAwake sits bottom-right by
// default and bottom-left with the option on; an unmarked one the opposite.
#include <engine/scene/Component.h>

#include "Scripts/Others/EventListener.h"

class UISide : public engine::Component {
 public:
  bool rightAwake = true;  // scene data

  void Setup();
  bool left() const;

 public:  // hooks
  void OnStart() override;
  void OnDestroy() override;

 private:
  EventListener listener_;
};
