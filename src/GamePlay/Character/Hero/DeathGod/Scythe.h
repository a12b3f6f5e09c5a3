#pragma once
// The scythe's blade: cuts what enters it (once per entry) with the damage the
// weapon gave it, shows a hit effect, plays "saw_hit" and pushes the target
// away from the scythe's centre. Shows its normal or its stronger look.
#include <engine/physics/ITriggerListener.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Damager.h"

class Scythe_Attack;

class Scythe : public engine::Component, public engine::ITriggerListener {
 public:
  const engine::Template* hitSource = nullptr;
  engine::GameObject* normalObj = nullptr;
  engine::GameObject* superObj = nullptr;
  engine::LayerMask layerTarget;  // template
  Damager damager;
  Scythe_Attack* attack = nullptr;

  void SetState(bool super);
  // Scales the whole weapon (the scythe's circle grows with it).
  void SetSize(float value);
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 public:  // hooks
  void OnCreate() override;
};
