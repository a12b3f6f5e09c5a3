/*
 * Turns a polygon outline into convex pieces and places them in the world as Box2D shapes. Setting
 * the points cuts the outline once, in local space, into pieces_. BuildWorldShapes then maps the
 * stored pieces through a pose and refills shapes_, so a moving collider doesn't repeat the
 * cutting. An outline that yields no piece leaves valid_ false.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ConvexBuilder.h"

namespace engine {
namespace {

// Twice the signed area of triangle o, a, b: positive for a left turn, negative for a right turn,
// zero when collinear. For (0,0), (1,0), (0,1) it is 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  // Counter-clockwise triangle; points on the border count as inside.
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

PolygonCollider2D::PolygonCollider2D() : PolygonCollider2D(std::vector<Vector2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {}

PolygonCollider2D::PolygonCollider2D(std::vector<Vector2> pts) : points_(std::move(pts)) { Decompose(); }

void PolygonCollider2D::points(std::vector<Vector2> value) {
  points_ = std::move(value);
  // Pieces are rebuilt before ShapeChanged, so anything it triggers finds them matching the new
  // points.
  Decompose();
  ShapeChanged();
}

void PolygonCollider2D::Decompose() {
  pieces_.clear();
  // Drop repeated consecutive points (and a closing copy of the first).
  std::vector<Vector2> p;
  p.reserve(points_.size());
  // Each point is compared with the last one kept, not its neighbour in the input. The limit is a
  // squared distance, so points within 1e-6 units merge; NaN or infinite points are skipped.
  for (const Vector2& v : points_)
    if (std::isfinite(v.x) && std::isfinite(v.y) && (p.empty() || (v - p.back()).sqrMagnitude() > 1e-12f)) p.push_back(v);
  while (p.size() > 1 && (p.front() - p.back()).sqrMagnitude() <= 1e-12f) p.pop_back();
  const int n = static_cast<int>(p.size());
  if (n < 3) return;
  const float area2 = ConvexBuilder::SignedArea2(p.data(), n);
  if (std::fabs(area2) <= 2e-6f) return;
  if (area2 < 0.0f) std::reverse(p.begin(), p.end());  // counter-clockwise from here on

  bool convex = true;
  // Only a right turn breaks convexity, so collinear points are accepted and stay in the piece.
  for (int i = 0; i < n && convex; ++i)
    if (Cross(p[static_cast<std::size_t>(i)], p[static_cast<std::size_t>((i + 1) % n)], p[static_cast<std::size_t>((i + 2) % n)]) < 0.0f) convex = false;
  if (convex && n <= b2_maxPolygonVertices) {
    Piece piece;
    for (int i = 0; i < n; ++i) piece.v[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>(i)];
    piece.count = n;
    pieces_.push_back(piece);
    return;
  }
  // Ear clipping.
  std::vector<Vector2> ring = p;
  int guard = 0;
  // Each pass removes one corner, so a ring of 6 needs 3 passes to get down to the final triangle.
  while (ring.size() > 3 && guard++ < 10000) {
    const std::size_t m = ring.size();
    bool clipped = false;
    for (std::size_t i = 0; i < m; ++i) {
      const Vector2 a = ring[(i + m - 1) % m], b = ring[i], c = ring[(i + 1) % m];
      const float cr = Cross(a, b, c);
      if (cr < 0.0f) continue;  // reflex corner
      bool ear = true;
      // A collinear corner (cr == 0) has no area, so it skips the containment test and is dropped
      // from the ring without adding a piece.
      if (cr > 0.0f)
        for (std::size_t k = 0; k < m && ear; ++k) {
          if (k == i || k == (i + m - 1) % m || k == (i + 1) % m) continue;
          const Vector2 q = ring[k];
          // InTriangle counts the border as inside, so a ring point that coincides with a corner
          // would otherwise block a valid ear.
          if (q == a || q == b || q == c) continue;
          if (InTriangle(q, a, b, c)) ear = false;
        }
      if (!ear) continue;
      if (cr > 0.0f) {
        Piece piece;
        piece.v[0] = a;
        piece.v[1] = b;
        piece.v[2] = c;
        piece.count = 3;
        pieces_.push_back(piece);
      }
      // Removing b joins a directly to c. The indices and m are stale after that, so the scan
      // restarts on the shorter ring.
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // not a simple outline: keep what was cut
  }
  if (ring.size() == 3 && Cross(ring[0], ring[1], ring[2]) > 0.0f) {
    Piece piece;
    piece.v[0] = ring[0];
    piece.v[1] = ring[1];
    piece.v[2] = ring[2];
    piece.count = 3;
    pieces_.push_back(piece);
  }
}

void PolygonCollider2D::BuildWorldShapes(const Pose2D& pose) {
  isCircle_ = false;
  const Vector2 o = offset();
  if (shapes_.capacity() < pieces_.size()) shapes_.reserve(pieces_.size());
  shapes_.clear();
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool any = false;
  for (const Piece& piece : pieces_) {
    std::array<Vector2, 8> w{};
    for (int i = 0; i < piece.count; ++i) {
      // The offset is added before the pose, so it scales and rotates with the object.
      const Vector2 v = pose.Apply(piece.v[static_cast<std::size_t>(i)] + o);
      w[static_cast<std::size_t>(i)] = v;
      if (!any) {
        minX = maxX = v.x;
        minY = maxY = v.y;
        any = true;
      } else {
        minX = std::min(minX, v.x);
        minY = std::min(minY, v.y);
        maxX = std::max(maxX, v.x);
        maxY = std::max(maxY, v.y);
      }
    }
    b2PolygonShape s;
    // A piece that Set rejects gets no shape, though its vertices have already widened the bounds.
    if (ConvexBuilder::Set(s, w.data(), piece.count)) shapes_.push_back(s);
  }
  valid_ = !shapes_.empty();
  SetBounds(minX, minY, maxX, maxY);
}

}  // namespace engine
