#pragma once
// Base of the timed enemy abilities: the ability damage, scaled once per
// instance at its first frame by stage and difficulty (the same in every
// mode), and the freeze test the timed members wait on.
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>

#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/IObjectInit.h"

class Enemy_Affect;

class Enemy_Skill : public engine::Component, public IObjectInit {
 public:
  engine::LayerMask layerTarget;  // template: what its shots and blasts hurt
  float damage = 1000.0f;
  float timeAttack = 10.0f;
  float damageCurrent = 0.0f;
  Enemy_Affect* affect = nullptr;

  // False while the enemy is frozen.
  virtual bool canAction() const;
  // Members with a timed routine start it here, so it restarts at every spawn.
  void OnObjectInited() override {}
  void Caculate();
  // A fresh record for every hit.
  Damager damager() { return Damager(damageCurrent, this); }

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
};
