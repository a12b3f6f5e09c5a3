#pragma once
// A team companion's follow: it keeps its slot `offset` from the live hero,
// closing in smoothly, and turns its look toward the way it moves.
#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>
#include <engine/scene/Transform.h>

class Hero_Auto : public engine::Component {
 public:
  engine::Transform* body = nullptr;  // template: the turned look
  engine::Vector3 offset;             // from the live hero; set by the team loader
  engine::Vector3 oldPos;             // the position before the last step

  // At its place at once.
  void SetImediatePosition();

 public:  // hooks
  void OnUpdate() override;
};
