#pragma once
// Stacking invulnerability: each Shield(time) is one period of game time; the
// shield holds while any period runs. Ending the object clears them all.
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>

#include "GamePlay/Character/IObjectDestroyed.h"

class Base_Shield : public engine::Component, public IObjectDestroyed {
 public:
  engine::Ref<engine::GameObject> shieldObj;  // template: the visible shield (may be none)
  int count = 0;

  bool IsShield() const { return count > 0; }
  // Does nothing on an inactive object.
  void Shield(float time);
  void OnObjectDestroyed() override;

 private:
  engine::Routine Period(float time);
  void ShowShield(bool value);
};
