#pragma once
// Vector shapes for sprites without drawn art, and their rasteriser.
//
// Shapes are in sprite pixels: origin at the top-left corner, y down, pixel
// centres at half-integers. Coverage comes from each shape's signed distance
// (negative inside), so edges are anti-aliased over about one pixel. Shapes are
// painted in order, each over the ones before it.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Paint {
  bool gradient = false;
  bool radial = false;  // a gradient by the distance from `from`, reaching color2 at |to - from|
  Color color = Color::white();  // the solid colour, or the gradient's colour at `from`
  Color color2 = Color::white(); // the gradient's colour at `to`
  Vector2 from;
  Vector2 to;
  Color At(Vector2 p) const;
};

struct Shape {
  enum class Type { Circle, Ring, Rectangle, RoundedRectangle, Polygon, Star };
  Type type = Type::Circle;
  Vector2 center;
  float radius = 0.0f;        // circle, ring (outer), star (outer)
  float innerRadius = 0.0f;   // ring, star
  Vector2 halfSize;           // rectangles
  float cornerRadius = 0.0f;  // rounded rectangle
  float rotation = 0.0f;      // degrees, clockwise on screen (y down); rectangles, star
  int starPoints = 5;
  std::vector<Vector2> points;  // polygon outline (the star's is made by Prepare)

  bool hasFill = true;
  Paint fill;
  float outlineWidth = 0.0f;  // inside the edge; 0 for none
  Paint outline;

  // Builds derived data (the star's outline). Call once after setting the fields.
  void Prepare();
  float SignedDistance(Vector2 p) const;
  // The box outside which the shape covers nothing (its distance is at least
  // half a pixel there), in sprite pixels: min and max corners.
  void Bounds(Vector2& min, Vector2& max) const;
};

// Bump when RasterizeShapes or BleedEdges paint differently: cached sprites
// made by an older version are then made again.
inline constexpr std::uint32_t kShapeRasterVersion = 2;

// Paints `shapes` into a width x height buffer of straight-alpha ARGB words
// (see Texture.h), cleared to transparent first. Each shape is evaluated over
// its bounds only.
void RasterizeShapes(const std::vector<Shape>& shapes, int width, int height, std::vector<std::uint32_t>& out);

// Copies the colour of opaque neighbours into fully transparent pixels (alpha
// stays 0), so that filtering at a sprite's edge does not darken it.
void BleedEdges(std::vector<std::uint32_t>& pixels, int width, int height);

}  // namespace engine
