#pragma once
// On death the enemy leaves a supply crate where it fell.
#include <engine/scene/Component.h>
#include <engine/scene/Template.h>

class Base_TakeDamage;

class Enemy_Supply : public engine::Component {
 public:
  const engine::Template* boxSource = nullptr;
  Base_TakeDamage* takeDamage = nullptr;

  void OnKnockedDown();

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
};
