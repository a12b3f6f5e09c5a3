#pragma once
// Moves a HUD element between the bottom corners with the left-hand option
// ("UiGamePlayAnchorLeft"). An element marked rightAwake sits bottom-right by
// default and bottom-left with the option on; an unmarked one the opposite.
#include <engine/scene/Component.h>

#include "Scripts/Others/EventListener.h"

class UISide : public engine::Component {
 public:
  bool rightAwake = true;  // scene data
  // Height of the element's bottom edge above the screen's: just over the skill buttons of the
  // 720-unit-high stage canvas (the corner's lowest 200 units are theirs).
  static constexpr float kHeight = 235.0f;

  void Setup();
  bool left() const;

 public:  // hooks
  void OnStart() override;
  void OnDestroy() override;

 private:
  EventListener listener_;
};
