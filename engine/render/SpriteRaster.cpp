/*
 * Paints vector shapes into straight-alpha pixels, with y running down. For each shape in list
 * order, RasterizeShapes walks the pixels inside Bounds, turns the SignedDistance of each pixel
 * centre into a coverage, and blends the Paint colour over what is there. Shape::Prepare must have
 * run on stars before that, since distance and bounds read only their points. BleedEdges is a
 * separate step on the finished pixels that readies them for filtered sampling.
 */
#include "engine/render/SpriteRaster.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// With y pointing down, positive degrees turn clockwise on screen: (1, 0) by 90 becomes (0, 1).
Vector2 Rotate(Vector2 p, float degrees) {
  const float r = degrees * Mathf::Deg2Rad;
  const float c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a, ap = p - a;
  const float len2 = ab.sqrMagnitude();
  // The clamp holds the nearest point between the two ends. Two equal points give 0, so the
  // distance is measured to `a`.
  const float t = len2 > 0.0f ? Mathf::Clamp01(Vector2::Dot(ap, ab) / len2) : 0.0f;
  return (ap - ab * t).magnitude();
}

// Negative inside, positive outside. The last point joins the first. Fewer than three points count
// as far away, so nothing is painted.
float PolygonDistance(const std::vector<Vector2>& pts, Vector2 p) {
  if (pts.size() < 3) return 1e9f;
  float best = 1e9f;
  bool inside = false;
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const Vector2 a = pts[i], b = pts[j];
    best = std::min(best, SegmentDistance(p, a, b));
    // Even-odd crossing test along +x.
    if ((a.y > p.y) != (b.y > p.y)) {
      // The edge ends lie on different sides of p.y here, so the divisor is never zero, and a
      // corner shared by two edges is not counted twice.
      const float xCross = a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
      if (p.x < xCross) inside = !inside;
    }
  }
  return inside ? -best : best;
}

// Distance to a box centred on the origin. With half size (10, 5) and no corner, the point (13, 9)
// is 3 and 4 beyond the sides, so 5 away; the centre gives -5. A corner radius shrinks the box
// first and is subtracted at the end, which rounds the corners.
float BoxDistance(Vector2 p, Vector2 half, float corner) {
  const float qx = std::fabs(p.x) - half.x + corner;
  const float qy = std::fabs(p.y) - half.y + corner;
  const float outside = Vector2(std::max(qx, 0.0f), std::max(qy, 0.0f)).magnitude();
  return outside + std::min(std::max(qx, qy), 0.0f) - corner;
}

// A ramp one pixel wide, centred on the edge: 1 at -0.5, one half on the edge, 0 at 0.5.
float Coverage(float d) { return Mathf::Clamp01(0.5f - d); }

}  // namespace

// A gradient whose two positions coincide gives the first colour, which avoids a division by zero.
Color Paint::At(Vector2 p) const {
  if (!gradient) return color;
  const Vector2 d = to - from;
  const float len2 = d.sqrMagnitude();
  if (radial) {
    const float len = std::sqrt(len2);
    return Color::Lerp(color, color2, len > 0.0f ? (p - from).magnitude() / len : 0.0f);
  }
  const float t = len2 > 0.0f ? Vector2::Dot(p - from, d) / len2 : 0.0f;
  return Color::Lerp(color, color2, t);
}

void Shape::Prepare() {
  if (type != Type::Star) return;
  const int n = std::clamp(starPoints, 2, 64);
  // Makes a second call replace the points instead of adding to them.
  points.clear();
  for (int i = 0; i < 2 * n; ++i) {
    // First point straight up (towards -y on screen), then clockwise.
    const float angle = rotation * Mathf::Deg2Rad + static_cast<float>(i) * Mathf::PI / static_cast<float>(n);
    // Tips and notches alternate, so five points give ten corners, 36 degrees apart.
    const float r = (i % 2 == 0) ? radius : innerRadius;
    points.push_back({center.x + r * std::sin(angle), center.y - r * std::cos(angle)});
  }
}

float Shape::SignedDistance(Vector2 p) const {
  switch (type) {
    case Type::Circle:
      return (p - center).magnitude() - radius;
    case Type::Ring: {
      // Measures from the circle midway between the radii. With 32 and 24 that is 28 with a half
      // band of 4, so a point 30 from the centre gives 2 - 4 = -2, inside.
      const float mid = (radius + innerRadius) * 0.5f;
      const float half = std::fabs(radius - innerRadius) * 0.5f;
      return std::fabs((p - center).magnitude() - mid) - half;
    }
    case Type::Rectangle:
      // Turning the pixel back by the rotation lets the box stay axis-aligned.
      return BoxDistance(Rotate(p - center, -rotation), halfSize, 0.0f);
    case Type::RoundedRectangle: {
      const float corner = std::clamp(cornerRadius, 0.0f, std::min(halfSize.x, halfSize.y));
      return BoxDistance(Rotate(p - center, -rotation), halfSize, corner);
    }
    case Type::Polygon:
    case Type::Star:
      return PolygonDistance(points, p);
  }
  return 1e9f;
}

// Limits the pixels that RasterizeShapes visits, so a box that is too small would cut the shape
// off.
void Shape::Bounds(Vector2& min, Vector2& max) const {
  Vector2 half;
  switch (type) {
    case Type::Circle:
    case Type::Ring: {
      const float r = std::max(std::fabs(radius), std::fabs(innerRadius));
      half = {r, r};
      break;
    }
    case Type::Rectangle:
    case Type::RoundedRectangle: {
      const float a = rotation * Mathf::Deg2Rad;
      const float c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
      const float hx = std::fabs(halfSize.x), hy = std::fabs(halfSize.y);
      // Extent of the turned box: half size (10, 5) at 90 degrees gives (5, 10).
      half = {hx * c + hy * s, hx * s + hy * c};
      break;
    }
    case Type::Polygon:
    case Type::Star: {
      if (points.empty()) {
        min = max = center;
        return;
      }
      min = max = points[0];
      for (const Vector2& p : points) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
      }
      min = min - Vector2(1.0f, 1.0f), max = max + Vector2(1.0f, 1.0f);
      return;
    }
  }
  // Coverage ends half a pixel outside the edge; one pixel keeps rounding out of it.
  min = center - half - Vector2(1.0f, 1.0f);
  max = center + half + Vector2(1.0f, 1.0f);
}

void RasterizeShapes(const std::vector<Shape>& shapes, int width, int height, std::vector<std::uint32_t>& out) {
  const std::size_t count = static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0));
  // Premultiplied accumulation, straight alpha on output.
  std::vector<float> acc(count * 4, 0.0f);
  for (const Shape& s : shapes) {
    Vector2 lo, hi;
    s.Bounds(lo, hi);
    // Every pixel whose centre (x + 0.5) lies in [lo, hi], and a few more.
    auto first = [](float v, int n) { return v > 0.0f ? static_cast<int>(std::min(std::floor(v), static_cast<float>(n))) : 0; };
    auto last = [](float v, int n) { return v < static_cast<float>(n) ? (v > 0.0f ? static_cast<int>(std::ceil(v)) : 0) : n; };
    // The ends are exclusive and clamped to the image before the cast: bounds from 3.4 to 9.2
    // visit pixels 3 to 9.
    const int x0 = first(lo.x, width), x1 = last(hi.x, width);
    const int y0 = first(lo.y, height), y1 = last(hi.y, height);
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        const float d = s.SignedDistance(p);
        const float outer = Coverage(d);
        if (outer <= 0.0f) continue;
        Color c;
        float alpha;
        if (s.outlineWidth > 0.0f) {
          // Coverage of the shape shrunk by the outline width, so the outline lies inside the
          // edge. With width 2, a pixel at -1 has outer 1 and inner 0, all outline; at -3 inner is
          // 1, all fill.
          const float inner = Coverage(d + s.outlineWidth);
          const Color o = s.outline.At(p);
          const Color f = s.hasFill ? s.fill.At(p) : Color::clear();
          // Outline band over the (possibly empty) fill, both premultiplied.
          const float fa = f.a * inner, oa = o.a * (outer - inner);
          alpha = fa + oa;
          c = {f.r * fa + o.r * oa, f.g * fa + o.g * oa, f.b * fa + o.b * oa, alpha};
        } else {
          if (!s.hasFill) continue;
          const Color f = s.fill.At(p);
          alpha = f.a * outer;
          c = {f.r * alpha, f.g * alpha, f.b * alpha, alpha};
        }
        float* px = &acc[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
        // Later shapes cover earlier ones, in proportion to their alpha.
        const float keep = 1.0f - alpha;
        px[0] = c.r + px[0] * keep;
        px[1] = c.g + px[1] * keep;
        px[2] = c.b + px[2] * keep;
        px[3] = c.a + px[3] * keep;
      }
    }
  }
  out.assign(count, 0u);
  for (std::size_t i = 0; i < count; ++i) {
    const float a = acc[i * 4 + 3];
    // Untouched pixels stay zero, which avoids dividing by zero and is the value BleedEdges looks
    // for.
    if (a <= 0.0f) continue;
    // Undoes the premultiplying: half-covered red was stored as 0.5 with alpha 0.5 and comes out
    // as full red at half alpha.
    const float inv = 1.0f / a;
    out[i] = Textures::Pack(Color::ToByte(acc[i * 4] * inv), Color::ToByte(acc[i * 4 + 1] * inv),
                            Color::ToByte(acc[i * 4 + 2] * inv), Color::ToByte(a));
  }
}

// Gives fully transparent pixels next to painted ones a neighbour's colour, still at alpha 0.
// Otherwise filtering would mix black into the sprite's edges.
void BleedEdges(std::vector<std::uint32_t>& pixels, int width, int height) {
  if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return;
  std::vector<std::uint32_t> src;
  // Each pass reads a snapshot and so spreads by one pixel, two in all.
  for (int pass = 0; pass < 2; ++pass) {
    src = pixels;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
        // Skips pixels that are visible or already carry a colour, such as those filled by the
        // first pass.
        if ((src[i] & 0xFF000000u) != 0 || (src[i] & 0x00FFFFFFu) != 0) continue;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            const std::uint32_t n = src[static_cast<std::size_t>(ny) * static_cast<std::size_t>(width) + static_cast<std::size_t>(nx)];
            if ((n & 0x00FFFFFFu) != 0 || (n & 0xFF000000u) != 0) {
              pixels[i] = n & 0x00FFFFFFu;
              // Ends both loops, so the first neighbour found from the upper left wins.
              dy = dx = 2;
            }
          }
      }
  }
}

}  // namespace engine
