// Ray and line casts against circles, boxes, polygons and edges, with masks,
// triggers, starting inside, and an edge whose points are set at run time.
#include <cmath>

#include "PhysicsTestSupport.h"
#include "engine/math/Quaternion.h"

namespace physicstest {
namespace {

class RaycastTest : public PhysicsFixture {
 public:
  void SetUp() override {
    PhysicsFixture::SetUp();
    Circle("circle", {5, 0}, 1.0f, 1);                 // left rim at x 4
    Box("box", {10, 0}, {2, 2}, 2);                    // left side at x 9
    GameObject* p = Make("poly", {0, 5}, 3);           // triangle, bottom side on y 5
    // Points are relative to the object, so the corners lie at (-1, 5), (1, 5) and (0, 7) in the
    // world.
    p->AddComponent<PolygonCollider2D>(std::vector<Vector2>{{-1, 0}, {1, 0}, {0, 2}});
    GameObject* e = Make("edge", {0, -5}, 4);          // horizontal fence on y -5
    e->AddComponent<EdgeCollider2D>(std::vector<Vector2>{{-3, 0}, {3, 0}});
    Circle("trigger", {20, 0}, 1.0f, 5, true);
    Circle("far", {400, 0}, 1.0f, 1);
  }
};

// One cast and its expected result. Both distances are world lengths, whatever the length of
// direction: with {7, 0} the circle is still hit at 4. Point, normal and hitDistance are not
// checked when expected is null.
struct RayCase {
  const char* what;
  Vector2 origin, direction;
  float distance;
  LayerMask mask;
  const char* expected;  // null: no hit
  Vector2 point, normal;
  float hitDistance;
};

// The expected normals face back along the ray, so the edge gives (0, 1) from above and (0, -1)
// from below. A ray starting inside the circle reports its own origin, its reversed direction and
// distance 0.
TEST_F(RaycastTest, FirstHitPointNormalDistanceAndCollider) {
  const LayerMask all = LayerMask::All();
  const std::vector<RayCase> cases = {
      {"circle first along +x", {0, 0}, {1, 0}, 100, all, "circle", {4, 0}, {-1, 0}, 4},
      {"direction need not be unit", {0, 0}, {7, 0}, 100, all, "circle", {4, 0}, {-1, 0}, 4},
      {"mask skips the circle, hits the box", {0, 0}, {1, 0}, 100, LayerMask::Of(2), "box", {9, 0}, {-1, 0}, 9},
      {"too short to reach", {0, 0}, {1, 0}, 3.9f, all, nullptr, {}, {}, 0},
      {"polygon's flat bottom", {0, 0}, {0, 1}, 100, all, "poly", {0, 5}, {0, -1}, 5},
      {"edge from above", {0, 0}, {0, -1}, 100, all, "edge", {0, -5}, {0, 1}, 5},
      {"edge from below (two-sided)", {1, -10}, {0, 1}, 100, all, "edge", {1, -5}, {0, -1}, 5},
      {"past the edge's end", {3.5f, 0}, {0, -1}, 100, all, nullptr, {}, {}, 0},
      {"triggers are hit", {15, 0}, {1, 0}, 100, LayerMask::Of(5), "trigger", {19, 0}, {-1, 0}, 4},
      {"starting inside the circle hits it at the origin", {5, 0}, {1, 0}, 100, all, "circle", {5, 0}, {-1, 0}, 0},
      {"a long ray of length 1000 reaches far away", {30, 0}, {1, 0}, 1000, LayerMask::Of(1), "far", {399, 0}, {-1, 0}, 369},
      {"a ray with an infinite length", {30, 0}, {1, 0}, INFINITY, LayerMask::Of(1), "far", {399, 0}, {-1, 0}, 369},
      {"nothing that way", {0, 0}, {-1, 0}, 1000, all, nullptr, {}, {}, 0},
  };
  for (const auto& c : cases) {
    const RaycastHit2D hit = world().Raycast(c.origin, c.direction, c.distance, c.mask);
    if (!c.expected) {
      EXPECT_FALSE(hit) << c.what;
      continue;
    }
    // Fatal, since the next line reads hit.collider; a missing hit ends the test and skips the
    // remaining cases.
    ASSERT_TRUE(hit) << c.what;
    EXPECT_EQ(hit.collider->gameObject()->name(), c.expected) << c.what;
    // Near x 399 neighbouring floats are about 0.00003 apart, so positions and distances get a
    // wider tolerance than the unit normals.
    EXPECT_NEAR(hit.point.x, c.point.x, 1e-3f) << c.what;
    EXPECT_NEAR(hit.point.y, c.point.y, 1e-3f) << c.what;
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f) << c.what;
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f) << c.what;
    EXPECT_NEAR(hit.distance, c.hitDistance, 1e-3f) << c.what;
  }
}

TEST_F(RaycastTest, LinecastsAndSettings) {
  const LayerMask all = LayerMask::All();
  RaycastHit2D h = world().Linecast({0, 0}, {12, 0}, all);
  ASSERT_TRUE(h);
  EXPECT_EQ(h.collider->gameObject()->name(), "circle");
  // The fraction is of the whole segment: the rim at 4 on a length of 12 gives 1/3.
  EXPECT_NEAR(h.fraction, 4.0f / 12.0f, 1e-5f);
  EXPECT_FALSE(world().Linecast({0, 0}, {3, 0}, all));
  EXPECT_EQ(world().Linecast({0, 0}, {12, 0}, LayerMask::Of(2)).collider->gameObject()->name(), "box");
  // A rotated box: hit on its corner.
  GameObject::Find("box")->transform().rotation(Quaternion::Euler(0, 0, 45));
  // No step runs after the rotation, so the query itself has to see the new pose. Half the
  // diagonal of the 2 by 2 box is sqrt(2), which puts the near corner at about x 8.586.
  h = world().Linecast({0, 0}, {12, 0}, LayerMask::Of(2));
  ASSERT_TRUE(h);
  EXPECT_NEAR(h.point.x, 10.0f - std::sqrt(2.0f), 1e-4f);
  world().queriesHitTriggers = false;
  EXPECT_FALSE(world().Raycast({15, 0}, {1, 0}, 100, LayerMask::Of(5)));
  world().queriesStartInColliders = false;
  // The ray starts at the circle's centre, so the circle is passed over and the next collider on
  // layer 1 is found.
  h = world().Raycast({5, 0}, {1, 0}, 1000, LayerMask::Of(1));
  ASSERT_TRUE(h);
  EXPECT_EQ(h.collider->gameObject()->name(), "far");
  // Inactive objects are never hit.
  GameObject::Find("circle")->SetActive(false);
  // The segment starts outside the circle, whose rim is at x 4, so the start-inside setting cannot
  // account for the miss.
  EXPECT_FALSE(world().Linecast({0, 0}, {8, 0}, LayerMask::Of(1)));
}

TEST_F(RaycastTest, EdgePointsSetAtRunTime) {
  auto* edge = GameObject::Find("edge")->GetComponent<EdgeCollider2D>();
  const LayerMask fence = LayerMask::Of(4);
  struct PathCase {
    const char* what;
    std::vector<Vector2> points;
    Vector2 from, to;
    bool hit;
    Vector2 at;
  };
  const std::vector<PathCase> cases = {
      {"initial fence", {{-3, 0}, {3, 0}}, {0, 0}, {0, -10}, true, {0, -5}},
      {"fence moved down", {{-3, -2}, {3, -2}}, {0, 0}, {0, -10}, true, {0, -7}},
      {"a V path, hit on its slope", {{-2, 2}, {0, 0}, {2, 2}}, {1, 0}, {1, -10}, true, {1, -4}},
      {"a single point is no edge", {{0, 0}}, {0, 0}, {0, -10}, false, {}},
      {"points empty", {}, {0, 0}, {0, -10}, false, {}},
  };
  for (const auto& c : cases) {
    // Points are relative to the object at y -5: on the V's right slope x 1 has local y 1, hence
    // world y -4. One collider serves all cases, so the single-point and empty ones also show that
    // the earlier shape is gone.
    edge->points(c.points);
    const RaycastHit2D h = world().Linecast(c.from, c.to, fence);
    EXPECT_EQ(static_cast<bool>(h), c.hit) << c.what;
    // The point is compared only when a hit was both expected and found; a mismatch is already
    // reported above.
    if (h && c.hit) {
      EXPECT_NEAR(h.point.x, c.at.x, 1e-4f) << c.what;
      EXPECT_NEAR(h.point.y, c.at.y, 1e-4f) << c.what;
    }
    Step();  // and again after a step
    EXPECT_EQ(static_cast<bool>(world().Linecast(c.from, c.to, fence)), c.hit) << c.what << " after a step";
  }
}

}  // namespace
}  // namespace physicstest
