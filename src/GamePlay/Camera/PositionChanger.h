#pragma once
// A world point as one registered camera sees it, placed where another
// camera shows that same screen point (a world position shown on the
// interface layer: "main" to "ui"). Without either camera the point is
// returned as it is.
#include <string_view>

#include <engine/math/Vector3.h>

class PositionChanger {
 public:
  static engine::Vector3 Change(engine::Vector3 position, std::string_view camFrom, std::string_view camTo);
};
