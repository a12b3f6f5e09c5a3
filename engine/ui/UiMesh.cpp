/*
 * Turns UI polygons into indexed triangles, batched into draw items. AddQuad builds four corners
 * and passes them to AddPolygon, which clips them when a clip rectangle is set, appends the
 * surviving corners and fans them into triangles. The sort key and clip rectangle are state set
 * beforehand through SetSort and SetClip, and apply to each polygon added until they are changed.
 */
#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <array>

namespace engine::ui {
namespace {

// Clipping a convex polygon against one edge adds at most one corner, so the documented 8 corners
// can grow to 12 after four edges, which fits.
constexpr int kMaxPoly = 16;

UiVertex Lerp(const UiVertex& a, const UiVertex& b, float t) {
  auto l8 = [t](std::uint8_t x, std::uint8_t y) {
    // The cast truncates, so adding 0.5 rounds to nearest: halfway from 0 to 255 is 127.5, stored
    // as 128.
    return static_cast<std::uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t + 0.5f);
  };
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, l8(a.r, b.r), l8(a.g, b.g), l8(a.b, b.b), l8(a.a, b.a),
          a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
}

// Clips a polygon against one half plane: keep where sign * (coord - edge) >= 0.
int ClipEdge(const UiVertex* in, int n, UiVertex* out, bool useX, float edge, float sign) {
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const UiVertex& a = in[i];
    const UiVertex& b = in[(i + 1) % n];
    const float da = sign * ((useX ? a.x : a.y) - edge);
    const float db = sign * ((useX ? b.x : b.y) - edge);
    if (da >= 0) {
      if (m < kMaxPoly) out[m++] = a;
    }
    if ((da >= 0) != (db >= 0)) {
      // The two distances lie on different sides of the edge, so the divisor is never zero. With
      // da = 2 and db = -6 the crossing is at t = 0.25.
      if (m < kMaxPoly) out[m++] = Lerp(a, b, da / (da - db));
    }
  }
  return m;
}

}  // namespace

void UiMesh::Clear() {
  vertices_.clear();
  indices_.clear();
  items_.clear();
}

void UiMesh::AddPolygon(std::uint16_t texture, const UiVertex* v, int n, const void* tag) {
  if (n < 3) return;
  std::array<UiVertex, kMaxPoly> a{}, b{};
  const UiVertex* poly = v;
  if (clipOn_) {
    int m = std::min(n, kMaxPoly);
    for (int i = 0; i < m; ++i) a[static_cast<std::size_t>(i)] = v[i];
    // Each pass reads one buffer and writes the other; after four passes the result is back in
    // `a`. A polygon that vanishes midway passes through the remaining edges with zero corners.
    m = ClipEdge(a.data(), m, b.data(), true, clip_.x0, 1.0f);
    m = ClipEdge(b.data(), m, a.data(), true, clip_.x1, -1.0f);
    m = ClipEdge(a.data(), m, b.data(), false, clip_.y0, 1.0f);
    m = ClipEdge(b.data(), m, a.data(), false, clip_.y1, -1.0f);
    if (m < 3) return;
    poly = a.data();
    n = m;
  }
  // Only the last item can be extended, since merging with an earlier one would change draw order.
  // This comes after the clip test, so a polygon clipped away opens no item.
  if (items_.empty() || items_.back().texture != texture || items_.back().sortingLayer != layer_ ||
      items_.back().sortingOrder != order_ || items_.back().tag != tag) {
    items_.push_back({texture, layer_, order_, static_cast<std::uint32_t>(indices_.size()), 0, tag});
  }
  const auto base = static_cast<int>(vertices_.size());
  for (int i = 0; i < n; ++i) vertices_.push_back(poly[i]);
  // A fan from the first corner, valid because the polygon is convex: four corners give triangles
  // 0,1,2 and 0,2,3.
  for (int i = 1; i + 1 < n; ++i) {
    indices_.push_back(base);
    indices_.push_back(base + i);
    indices_.push_back(base + i + 1);
  }
  items_.back().indexCount = static_cast<std::uint32_t>(indices_.size()) - items_.back().firstIndex;
}

void UiMesh::AddQuad(std::uint16_t texture, const Vector2 (&q)[4], float u0, float v0, float u1, float v1, UiColor32 c,
                     const void* tag) {
  const UiVertex v[4] = {{q[0].x, q[0].y, c.r, c.g, c.b, c.a, u0, v0},
                         {q[1].x, q[1].y, c.r, c.g, c.b, c.a, u1, v0},
                         {q[2].x, q[2].y, c.r, c.g, c.b, c.a, u1, v1},
                         {q[3].x, q[3].y, c.r, c.g, c.b, c.a, u0, v1}};
  AddPolygon(texture, v, 4, tag);
}

}  // namespace engine::ui
