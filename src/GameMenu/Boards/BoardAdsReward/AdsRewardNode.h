#pragma once
// A node of the path drawn beside the video ladder: lit for a watched or open
// rung, and joined to the next node by a line once its rung is watched.
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/scene/Transform.h>

class Line;

class AdsRewardNode : public engine::Component {
 public:
  engine::Ref<engine::GameObject> normalObj;
  Line* line = nullptr;
  engine::Transform* next = nullptr;  // the following node; none for the last

  // -1 watched, 0 open, 1 locked.
  void Setup(int state);
};
