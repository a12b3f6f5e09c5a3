#pragma once
// A wall that reflects beams; its right axis is the surface direction.
#include <engine/math/Vector2.h>
#include <engine/scene/Component.h>

class Wall : public engine::Component {
 public:
  // from - 2 (from . r) r, with r the wall's right axis.
  engine::Vector2 GetReflection(engine::Vector2 from) const;
};
