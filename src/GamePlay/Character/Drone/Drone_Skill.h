#pragma once
// Base of the eight drones' skills, run by the drone skill button. Every
// drone's Action calls this one first: it plays the live hero's skill voice
// when voices are on.
#include <engine/scene/Component.h>

#include "GamePlay/Character/IObjectDestroyed.h"

class Drone_Data;

class Drone_Skill : public engine::Component, public IObjectDestroyed {
 public:
  Drone_Data* data = nullptr;

  void OnObjectDestroyed() override {}
  virtual void Action();

 public:  // hooks
  void OnCreate() override;

 protected:
  // The stage's live hero (null when there is none).
  static engine::GameObject* Hero();
};
