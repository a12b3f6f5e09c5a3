#pragma once
// Grants a reward list as the menu's boards do: each gift in order, a gem or
// gold gift first sending its burst from the place it was won to the counter.
#include <memory>
#include <vector>

#include <engine/scene/Transform.h>

#include "Scripts/Datas/Gifts/Gift.h"

class GiftsClaim {
 public:
  // No burst without `from`.
  static void Use(const std::vector<std::unique_ptr<Gift>>& gifts, engine::Transform* from);
  static void Use(const Gift& gift, engine::Transform* from);
};
