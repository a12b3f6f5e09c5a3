#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Transform.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string_view name) { sprite_ = &SpriteLibrary::Instance().Get(name); }

void SpriteRenderer::WorldCorners(Vector2 (&out)[4]) const {
  const Sprite& s = *sprite_;
  const Vector2 full = drawMode == DrawMode::Sized ? size : s.worldSize();
  float x0 = -s.pivot.x * full.x, x1 = (1.0f - s.pivot.x) * full.x;
  float y0 = -s.pivot.y * full.y, y1 = (1.0f - s.pivot.y) * full.y;
  // A flip mirrors every corner about the pivot; the texture coordinates stay with their corners.
  if (flipX) x0 = -x0, x1 = -x1;
  if (flipY) y0 = -y0, y1 = -y1;
  const Transform& t = *transform();
  const Vector3 pos = t.position();
  const Vector3 scale = t.lossyScale();
  const Quaternion rot = t.rotation();
  // Local corners: (x0,y1) top-left, (x1,y1) top-right, (x1,y0) bottom-right, (x0,y0) bottom-left,
  // matching the texture's top-left origin.
  const Vector2 local[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
  const bool rotated = rot.x != 0.0f || rot.y != 0.0f || rot.z != 0.0f;
  for (int i = 0; i < 4; ++i) {
    Vector3 p{local[i].x * scale.x, local[i].y * scale.y, 0.0f};
    if (rotated) p = rot * p;
    out[i] = {pos.x + p.x, pos.y + p.y};
  }
}

Rect SpriteRenderer::WorldBounds() const {
  if (!sprite_) return {};
  Vector2 c[4];
  WorldCorners(c);
  Vector2 mn = c[0], mx = c[0];
  for (const Vector2& p : c) {
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  return Rect::MinMax(mn, mx);
}

void SpriteRenderer::Submit(DrawList& list, const Camera* cam) {
  if (!sprite_ || !cam) return;
  const Camera& camera = *cam;
  Vector2 world[4];
  WorldCorners(world);
  const Rect& view = camera.passViewRect();
  float minX = world[0].x, maxX = world[0].x, minY = world[0].y, maxY = world[0].y;
  for (const Vector2& p : world) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  if (maxX < view.xMin() || minX > view.xMax() || maxY < view.yMin() || minY > view.yMax()) return;

  Vector2 q[4];
  for (int i = 0; i < 4; ++i) q[i] = camera.WorldToTarget(world[i]);
  const Color tint = color * material.tint();
  const float grey = material.greyAmount();
  const Sprite& s = *sprite_;
  list.BeginItem(s.texture, blendMode, sortingLayer, sortingOrder, this);
  if (grey < 1.0f) list.AddQuad(q, s.u0, s.v0, s.u1, s.v1, VertexColor::From(tint));
  if (grey > 0.0f) {
    // The grey copy over the colour one (exact for opaque pixels, close at soft
    // edges), tinted by the tint's own grey so that the result has no hue.
    const float y = 0.299f * tint.r + 0.587f * tint.g + 0.114f * tint.b;
    Color g{y, y, y, tint.a};
    if (grey < 1.0f) g.a *= grey;
    list.AddQuad(q, s.gu0, s.gv0, s.gu1, s.gv1, VertexColor::From(g));
  }
  list.EndItem();
}

}  // namespace engine
