#pragma once
// A sprite stretched once between two points (boss warning and lightning
// lines): placed at their midpoint, scaled along x to their distance and
// turned so that its drawing axis startDirection points at the second point.
#include <engine/math/Vector2.h>
#include <engine/scene/Component.h>

class PointerConnect : public engine::Component {
 public:
  engine::Vector2 start;
  engine::Vector2 end;
  engine::Vector2 startDirection{1.0f, 0.0f};

  void Setup(engine::Vector2 p1, engine::Vector2 p2);
};
