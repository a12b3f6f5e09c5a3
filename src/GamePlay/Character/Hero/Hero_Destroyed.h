#pragma once
// The hero's knock-down: an explosion, the object ended, a wreck left on the
// map, and four game seconds later the revive board or the end of the stage.
// A hero trial ends at once. Whether the board or the end follows is decided
// at the death from the revivals already used in this stage.
#include <engine/core/Event.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/IObjectInit.h"

class ObjectInit;
class Base_TakeDamage;

class Hero_Destroyed : public engine::Component, public IObjectInit {
 public:
  static constexpr int kMaxReborn = 3;
  static constexpr float kDelay = 4.0f;

  const engine::Template* explosiveSource = nullptr;  // template
  const engine::Template* destroyedSource = nullptr;  // template
  bool canReborn = true;

  engine::GameObject* destroyedObj() const { return destroyedObj_.get(); }

  void OnKnockedDown();
  void CallReborn();
  void CallEndGame();
  void OnObjectInited() override;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  ObjectInit* init = nullptr;
  engine::Ref<Base_TakeDamage> takeDamage_;
  engine::Event<>::Id knockedDown_ = 0;
  engine::Ref<engine::GameObject> destroyedObj_;
};
