#pragma once
// A pointer hint that flies to a place, shrinking from six times its size to
// its size on the way, and hides on arrival.
#include <engine/scene/Component.h>
#include <engine/scene/Transform.h>

#include "Scripts/Others/PointerMovement.h"

class HintBoard : public engine::Component {
 public:
  void Hint(engine::Transform* posHint);

 protected:
  void OnCreate() override;

 private:
  PointerMovement* pointMovement = nullptr;
};
