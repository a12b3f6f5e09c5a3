/*
 * Turns one size into local positions around a common centre, and gives each side a sprite and
 * edge of matching length.
 */
#include "GamePlay/Maps/BarrierSettings.h"

#include <engine/physics/EdgeCollider2D.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/scene/GameObject.h>

namespace {
// The edge runs along the side's own y axis for all four sides; nothing here turns them, so top
// and bot rely on their own rotation to lie flat.
void Side(engine::SpriteRenderer* side, engine::Vector3 at, float length) {
  if (!side) return;
  side->transform()->localPosition(at);
  if (auto* edge = side->GetComponent<engine::EdgeCollider2D>())
    edge->points({{0.0f, -length / 2.0f}, {0.0f, length / 2.0f}});
  side->drawMode = engine::SpriteRenderer::DrawMode::Sized;
  side->size = {1.28f, length};
}
void Corner(const engine::Ref<engine::GameObject>& corner, engine::Vector3 at) {
  if (engine::GameObject* c = corner.get()) c->transform().localPosition(at);
}
}  // namespace

void BarrierSettings::Generate() {
  // A size of 16 by 12 puts the sides at x = -8 and 8 and y = -6 and 6.
  const float hx = size.x / 2.0f;
  const float hy = size.y / 2.0f;
  Side(top, {0.0f, hy, 0.0f}, size.x);
  Side(bot, {0.0f, -hy, 0.0f}, size.x);
  Side(right, {hx, 0.0f, 0.0f}, size.y);
  Side(left, {-hx, 0.0f, 0.0f}, size.y);
  Corner(topLeft, {-hx, hy, 0.0f});
  Corner(topRight, {hx, hy, 0.0f});
  Corner(botRight, {hx, -hy, 0.0f});
  Corner(botLeft, {-hx, -hy, 0.0f});
}
