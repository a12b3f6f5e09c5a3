#pragma once
// The seam between the UI and the renderer: what the canvases draw, as
// textured triangles in target pixels (origin top-left, y down), in items of one
// texture and one sort key. The UiSystem hands the items to the render
// system's screen-space pass (DrawList), which sorts by key and keeps
// submission order within a key, so hierarchy order is draw order.
//
// Polygons are clipped on the CPU to the current clip rectangle (scroll view
// viewports), so no renderer state changes between items.
// Buffers are cleared, not freed: no allocation once warm.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine::ui {

struct UiVertex {
  float x, y;
  std::uint8_t r, g, b, a;
  float u, v;
};

struct UiColor32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  static UiColor32 From(Color c) { return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)}; }
};

struct UiDrawItem {
  std::uint16_t texture;  // a render TextureId
  int sortingLayer;
  int sortingOrder;
  std::uint32_t firstIndex;
  std::uint32_t indexCount;
  const void* tag;  // the graphic that drew it
};

struct ClipRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // target pixels
  bool Contains(Vector2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

class UiMesh {
 public:
  void Clear();
  void SetSort(int sortingLayer, int sortingOrder) {
    layer_ = sortingLayer;
    order_ = sortingOrder;
  }
  void SetClip(const ClipRect* clip) {
    clipOn_ = clip != nullptr;
    if (clip) clip_ = *clip;
  }
  // Adds a convex polygon (up to 8 corners) on `texture`, clipped to the current rectangle.
  void AddPolygon(std::uint16_t texture, const UiVertex* v, int n, const void* tag);
  // Corners in order: top-left, top-right, bottom-right, bottom-left (target pixels).
  void AddQuad(std::uint16_t texture, const Vector2 (&q)[4], float u0, float v0, float u1, float v1, UiColor32 c,
               const void* tag);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<UiDrawItem>& items() const { return items_; }

 private:
  std::vector<UiVertex> vertices_;
  std::vector<int> indices_;
  std::vector<UiDrawItem> items_;
  int layer_ = 0;
  int order_ = 0;
  bool clipOn_ = false;
  ClipRect clip_;
};

}  // namespace engine::ui
