#pragma once
// The geometry of one render pass, sorted and cut into batches.
//
// Renderers append items: a run of triangles on one texture with one blend
// mode and a sort key (sorting layer, order in layer). End() orders the items
// by layer, then order, then submission (a stable radix sort), and merges
// neighbours that share texture and blend mode into batches, each one
// SDL_RenderGeometry call. Positions are target pixels (Screen.h).
//
// Buffers are cleared, not freed, between passes: once warm a frame allocates nothing.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

// Handed to SDL in place (position, colour and texture coordinates through
// strides; checked where the device hands it over).
struct Vertex {
  float x, y;
  std::uint8_t r, g, b, a;
  float u, v;
};

enum class BlendMode : std::uint8_t { Alpha, Additive };

struct VertexColor {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  static VertexColor From(Color c) { return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)}; }
};

struct DrawItem {
  std::uint32_t key;         // sorting layer (8 bits) and order (16 bits, biased)
  TextureId texture;
  BlendMode blend;
  std::uint32_t firstIndex;  // into the submission-order index list
  std::uint32_t indexCount;
  const void* tag;           // who submitted it (tests, debugging)
  std::uint32_t firstVertex; // its vertices, which its indices refer to
  std::uint32_t vertexCount;
};

struct DrawBatch {
  TextureId texture;
  BlendMode blend;
  std::uint32_t firstIndex;  // into indices()
  std::uint32_t indexCount;
  std::uint32_t firstItem;   // into items()
  std::uint32_t itemCount;
};

class DrawList {
 public:
  static std::uint32_t SortKey(int sortingLayer, int orderInLayer);

  void Begin();
  // Starts an item; its vertices and indices follow through the Add calls.
  void BeginItem(TextureId texture, BlendMode blend, int sortingLayer, int orderInLayer, const void* tag = nullptr);
  void EndItem();
  // A quad, corners in order (top-left, top-right, bottom-right, bottom-left or any winding).
  void AddQuad(const Vector2 (&corners)[4], float u0, float v0, float u1, float v1, VertexColor c);
  // A vertex of the current item; returns its index for AddTriangle.
  std::uint32_t AddVertex(Vector2 p, float u, float v, VertexColor c) {
    vertices_.push_back({p.x, p.y, c.r, c.g, c.b, c.a, u, v});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
  }
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices_.push_back(static_cast<int>(a));
    indices_.push_back(static_cast<int>(b));
    indices_.push_back(static_cast<int>(c));
  }
  // Sorts and batches.
  void End();
  // One batch's own geometry (after End), without copying its vertices: the
  // range of vertices() its items' vertices lie in (from `firstVertex`,
  // `vertexCount` long; in submission order, so it may also hold other
  // batches' vertices, which its indices never name) and its indices in draw
  // order, relative to `firstVertex`. Indices outside their item's vertices
  // are dropped with their triangle. `indices` is cleared first and keeps its
  // capacity; false when nothing is left to draw.
  bool BatchIndices(const DrawBatch& batch, std::uint32_t& firstVertex, std::uint32_t& vertexCount,
                    std::vector<int>& indices) const;

  const std::vector<Vertex>& vertices() const { return vertices_; }
  // Sorted indices (after End).
  const std::vector<int>& indices() const { return sorted_; }
  const std::vector<DrawBatch>& batches() const { return batches_; }
  // Items in draw order (after End).
  const std::vector<DrawItem>& items() const { return items_; }
  std::size_t itemCount() const { return items_.size(); }

 private:
  void SortItems();

  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<int> sorted_;
  std::vector<DrawItem> items_;
  std::vector<DrawItem> scratch_;
  std::vector<DrawBatch> batches_;
  bool open_ = false;
};

}  // namespace engine
