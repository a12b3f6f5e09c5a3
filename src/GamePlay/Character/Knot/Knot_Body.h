#pragma once
// A follower of a train: every late step it stands `distance` along its
// head's trail and its look faces along the path.
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Transform.h>

class Knot_Head;

class Knot_Body : public engine::Component {
 public:
  engine::Transform* body = nullptr;  // template: the look turned toward the motion
  float size = 1.0f;                  // template: the spacing per place
  engine::Ref<Knot_Head> head;
  float distance = 0.0f;

  // Follow `head` at place `index` (1 is right behind it).
  void SetTarget(Knot_Head* target, int index);
  // Stop following; the follower stays where it is.
  void DisConnect() { head.reset(); }

 public:  // hooks
  void OnLateUpdate() override;
};
