#pragma once
// Draws sorted draw lists into a frame of ARGB pixels on the CPU.
//
// What the device on SDL's software renderer composes its frame with: SDL's
// own software path would take a batch as thousands of rectangle copies and
// triangle calls (and samples large magnified quads from outside their
// region), so the device draws the whole frame here and hands SDL one texture
// update and one copy.
//
// The list's triangles are drawn as they come, each batch with its texture and
// blend mode:
//  - two triangles that make a parallelogram with one affine texture mapping
//    (every sprite, glyph and particle quad, turned or not) are drawn as one
//    quad, any other triangle on its own;
//  - pixel centres are sampled: a pixel is covered when its centre is inside,
//    and an edge shared by two triangles covers each pixel once;
//  - texels are filtered bilinearly (smooth textures) or taken nearest; a quad
//    that maps texels 1:1 onto pixels copies them exactly; reads are clamped to
//    the texture, whatever the coordinates;
//  - the texel is multiplied by the vertex colour (one colour, or interpolated
//    when the corners differ);
//  - alpha blending as SDL's: rgb = src * a + dst * (1 - a), alpha = a + dst * (1 - a);
//    additive: rgb = dst + src * a, alpha kept;
//  - everything outside the frame is clipped, and a triangle with a non-finite
//    corner or an index outside the list is skipped.
// A list is drawn in bands of rows, every polygon of a band in list order, so
// the rows being blended stay in the processor's cache.
// The frame and the scratch keep their capacity: once warm a frame allocates nothing.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"

namespace engine {

class SoftwareRasterizer {
 public:
  SoftwareRasterizer();
  ~SoftwareRasterizer();
  SoftwareRasterizer(const SoftwareRasterizer&) = delete;
  SoftwareRasterizer& operator=(const SoftwareRasterizer&) = delete;

  // Sets the frame's size (pixels keep no meaning after a change of size).
  void Resize(int width, int height);
  int width() const { return w_; }
  int height() const { return h_; }
  // Fills the frame with one opaque colour.
  void Clear(Color c);
  // Draws every batch of `list`, its positions multiplied by `scale` (a frame
  // smaller than the list's target).
  void Draw(const DrawList& list, float scale = 1.0f);
  // Rows top to bottom, width() words each.
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }

 private:
  struct Polygon;  // a polygon ready to draw (SoftwareRasterizer.cpp)
  std::vector<std::uint32_t> pixels_;
  int w_ = 0, h_ = 0;
  std::vector<Polygon> polygons_;
  std::vector<std::uint32_t> bandFirst_;  // per band of rows: where its polygons start in binned_
  std::vector<std::uint32_t> bandFill_;
  std::vector<std::uint32_t> binned_;     // polygon numbers, band by band
};

}  // namespace engine
