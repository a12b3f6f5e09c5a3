/*
 * Spreads a transform's children evenly round a circle from their order and count alone, so adding
 * or removing a child spaces the others anew on the next pass.
 */
#include "GameMenu/Boards/BoardHeroTeam/CircleLayoutGroup.h"

#include <cmath>
#include <numbers>

#include <engine/scene/GameObject.h>
#include <engine/ui/RectTransform.h>

void CircleLayoutGroup::Arrange() {
  const auto& children = transform()->children();
  const std::size_t n = children.size();
  for (std::size_t i = 0; i < n; ++i) {
    // With 4 children and an offsetAngle of 90, the angles are 90, 180, 270 and 360 degrees.
    const float degrees = static_cast<float>(i) * 360.0f / static_cast<float>(n) + offsetAngle;
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    const engine::Vector3 p{radius * std::cos(a), radius * std::sin(a), 0.0f};
    engine::Transform* child = children[i];
    if (auto* rect = child->gameObject()->GetComponent<engine::ui::RectTransform>())
      rect->anchoredPosition({p.x, p.y});
    else
      child->localPosition(p);
  }
}
