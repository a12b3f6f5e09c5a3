#pragma once
// On death the enemy splits into two of enemySource, half a unit around it.
#include <engine/scene/Component.h>
#include <engine/scene/Template.h>

class Enemy_Split : public engine::Component {
 public:
  const engine::Template* enemySource = nullptr;

  void OnKnockedDown();

 public:  // hooks
  void OnStart() override;
};
