#pragma once
// A segmented enemy: a head with a tail of segments that ride along its
// trail. Each emptied health bar breaks off the last segment, with a blast
// and five diamonds, and refills the bar; with no segment left the enemy
// takes damage and dies as any other.
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/IObjectDestroyed.h"
#include "GamePlay/Character/IObjectInit.h"

class Knot_Body;
class Knot_Head;

class Enemy_Knots : public engine::Component, public IObjectInit, public IObjectDestroyed {
 public:
  const engine::Template* explosiveSource = nullptr;
  const engine::Template* diamondSource = nullptr;
  std::vector<Knot_Body*> knots;
  Knot_Head* head = nullptr;
  int knotCount = 0;

  bool hasKnot() const { return knotCount > 0; }
  void OnObjectInited() override;
  void OnObjectDestroyed() override;
  void RemoveKnot();

 public:  // hooks
  void OnCreate() override;
};
