// Overlap queries: circle, point and collider overlaps against every shape,
// with masks, inactive objects, disabled colliders, two colliders on one
// object, moved transforms, and the world order of results.
#include <memory>

#include "PhysicsTestSupport.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"

namespace physicstest {
namespace {

// Asks the world which colliders a circle, a point or another collider touches, and compares the
// hits by object name. SetUp builds the same small scene before each test, and since result lists
// are compared in order, the order of creation there is part of what is expected. Some tests query
// straight away, others step first and then move, disable or relayer objects, so that answers must
// follow the present state and not that of the last step. The closing tests replay a seeded crowd
// in a second engine and try shapes without area.
constexpr LayerMask kAll = LayerMask::All();
LayerMask L(int layer) { return LayerMask::Of(layer); }

class OverlapQueryTest : public PhysicsFixture {
 public:
  void SetUp() override {
    PhysicsFixture::SetUp();
    // Colliders register as they are created, so full results read a, b, box, poly, two;
    // reordering these lines changes the expected lists.
    Circle("a", {0, 0}, 1.0f, 1);
    Circle("b", {3, 0}, 0.5f, 2, /*trigger=*/true);
    BoxCollider2D* box = Box("box", {0, 4}, {2, 2}, 1);
    box->transform()->rotation(Quaternion::Euler(0, 0, 45));  // a diamond reaching 1.414 from its centre
    GameObject* poly = Make("poly", {6, 0}, 3);
    // In world space the notch spans x 7 to 8 and y 1 to 2. The shape is concave, so a test
    // against its bounding box would report hits there.
    poly->AddComponent<PolygonCollider2D>(std::vector<Vector2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});  // an L
    GameObject* two = Make("two", {-4, 0}, 1);
    two->AddComponent<CircleCollider2D>(0.5f);
    // Centred at -3.5, it reaches -3.25 while the first circle ends at -3.5, so a probe at -3.3
    // can meet this one alone.
    two->AddComponent<CircleCollider2D>(0.25f)->offset({0.5f, 0});
    // This and the next objects lie on top of a, on its layer, so one that is wrongly reported
    // shows up as an extra name in queries near the origin.
    Circle("inactive", {0, 0}, 1.0f, 1)->gameObject()->SetActive(false);
    Circle("disabled", {0, 0}, 1.0f, 1)->enabled(false);
    GameObject* parent = Make("parent", {0, 0}, 0);
    parent->SetActive(false);
    // The child is active itself; only its parent's state keeps it out of the results.
    GameObject* child = Make("child", {0, 0}, 1, &parent->transform());
    child->AddComponent<CircleCollider2D>(1.0f);
  }
};

struct CircleCase {
  const char* what;
  Vector2 center;
  // Zero turns the circle into a point; a negative radius finds nothing.
  float radius;
  LayerMask mask;
  std::vector<std::string> expected;
};

TEST_F(OverlapQueryTest, CircleOverlapsFollowShapeMaskAndActivity) {
  // Touching counts as overlap: 1.5 equals 1 + 0.5 and hits a, 1.51 does not. The box's corner is
  // at 4 + 1.414 = 5.414, so a radius of 0.5 just reaches it from 5.914. The point (0.9, 4.9) is
  // 0.9 off centre on both axes; 1.8 exceeds 1.414, so it is outside the diamond. The notch point
  // is 0.5 from both inner edges, hence a hit at radius 0.6.
  const std::vector<CircleCase> cases = {
      {"centre inside a", {0.2f, 0}, 0.1f, kAll, {"a"}},
      {"touching a's rim from outside", {1.5f, 0}, 0.5f, kAll, {"a"}},
      {"just outside a", {1.51f, 0}, 0.5f, kAll, {}},
      {"mask without a's layer", {0, 0}, 0.1f, L(2), {}},
      {"a and the trigger b, in registration order", {1.5f, 0}, 1.0f, kAll, {"a", "b"}},
      {"only b's layer", {1.5f, 0}, 1.0f, L(2), {"b"}},
      {"two colliders of one object are two results", {-3.6f, 0}, 0.1f, kAll, {"two", "two"}},
      {"only the offset circle of two", {-3.3f, 0}, 0.05f, kAll, {"two"}},
      {"inside the rotated box", {0, 5.3f}, 0.0f, kAll, {"box"}},
      {"inside the unrotated box only", {0.9f, 4.9f}, 0.0f, kAll, {}},
      {"circle reaching the box's corner", {0, 5.914f}, 0.5f, kAll, {"box"}},
      {"inside the L", {6.5f, 1.5f}, 0.0f, kAll, {"poly"}},
      {"in the L's notch", {7.5f, 1.5f}, 0.0f, kAll, {}},
      {"circle reaching past the notch's inner edge", {7.5f, 1.5f}, 0.6f, kAll, {"poly"}},
      {"everything far away", {100, 100}, 5.0f, kAll, {}},
      {"an unbounded radius finds all, inactive ones never", {0, 0}, 1000.0f, kAll, {"a", "b", "box", "poly", "two", "two"}},
      {"negative radius finds nothing", {0, 0}, -1.0f, kAll, {}},
  };
  // Reused for every case, so each query has to replace the old contents, also when it finds
  // nothing.
  std::vector<Collider2D*> out;
  for (const auto& c : cases) {
    const int n = world().OverlapCircleAll(c.center, c.radius, c.mask, out);
    EXPECT_EQ(Names(out), c.expected) << c.what;
    EXPECT_EQ(n, static_cast<int>(c.expected.size())) << c.what;
    // The single-result form must agree with the list: its first entry, or null when the list is
    // empty.
    Collider2D* first = world().OverlapCircle(c.center, c.radius, c.mask);
    if (c.expected.empty())
      EXPECT_EQ(first, nullptr) << c.what;
    else
      EXPECT_EQ(first, out.front()) << c.what;
  }
}

TEST_F(OverlapQueryTest, PointOverlapAndTriggersSetting) {
  EXPECT_EQ(world().OverlapPoint({3, 0}, kAll)->gameObject()->name(), "b");
  world().queriesHitTriggers = false;
  EXPECT_EQ(world().OverlapPoint({3, 0}, kAll), nullptr);
  std::vector<Collider2D*> out;
  world().OverlapCircleAll({1.5f, 0}, 1.0f, kAll, out);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"a"}));
}

TEST_F(OverlapQueryTest, ColliderOverlapIncludesTriggersEachOnceNotItself) {
  // The mask used below includes layer 5, so the probe would be listed if it were not left out
  // explicitly. It meets b exactly at the rim: 1 + 0.5 = 1.5.
  auto* probe = Circle("probe", {1.5f, 0}, 1.0f, 5);
  std::vector<Collider2D*> out;
  world().queriesHitTriggers = false;  // does not apply to collider overlaps
  EXPECT_EQ(probe->OverlapCollider(kAll, out), 2);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(probe->OverlapCollider(L(2), out), 1);
  // A polygon probe against the L and the two-collider object.
  GameObject* p = Make("pprobe", {-4, 0}, 5);
  // A thin strip from x = -4.1 to -3.2 that covers the centres of both circles.
  auto* poly = p->AddComponent<PolygonCollider2D>(std::vector<Vector2>{{-0.1f, -0.1f}, {0.8f, -0.1f}, {0.8f, 0.1f}, {-0.1f, 0.1f}});
  EXPECT_EQ(poly->OverlapCollider(kAll, out), 2);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"two", "two"}));
  poly->enabled(false);
  EXPECT_EQ(poly->OverlapCollider(kAll, out), 0);
}

TEST_F(OverlapQueryTest, QueriesSeeTransformsMovedSinceTheStep) {
  // Lets the world take in the starting positions first; the moves below happen after it, with no
  // step in between.
  Step();
  GameObject* a = GameObject::Find("a");
  std::vector<Collider2D*> out;
  struct Move {
    const char* what;
    Vector3 to;
    Vector2 probe;
    bool found;
  };
  // In the first row a reaches 1.3 and is found at 1.25; from its old place it would end at 1 and
  // the probe would miss it.
  const std::vector<Move> moves = {
      {"a small move", {0.3f, 0, 0}, {1.25f, 0}, true},
      {"a teleport far away", {50, 50, 0}, {50, 50}, true},
      {"and not where it was", {50, 50, 0}, {0, 0}, false},
      {"back home", {0, 0, 0}, {0, 0}, true},
  };
  for (const auto& m : moves) {
    a->transform().position(m.to);
    // Other objects share layer 1, so the hit is compared with a's own collider instead of merely
    // with null.
    const bool found = world().OverlapCircle(m.probe, 0.05f, L(1)) == a->GetComponent<Collider2D>();
    EXPECT_EQ(found, m.found) << m.what;
  }
  // A parent's move carries its child's collider; scale grows the radius.
  GameObject* holder = Make("holder", {20, 0}, 0);
  GameObject* kid = Make("kid", {21, 0}, 4, &holder->transform());
  auto* kc = kid->AddComponent<CircleCollider2D>(0.5f);
  Step();
  // The kid keeps its offset of 1 and lands at 31.
  holder->transform().position(Vector3(30, 0, 0));
  EXPECT_EQ(world().OverlapCircle({31, 0}, 0.1f, L(4)), kc);
  holder->transform().localScale(Vector3(2, 2, 1));  // the kid now sits at 32, radius 1
  EXPECT_EQ(world().OverlapCircle({32.9f, 0}, 0.0f, L(4)), kc);
  EXPECT_FLOAT_EQ(kc->worldRadius(), 1.0f);
  // A radius set at run time.
  kc->radius(2.0f);
  // The scale applies to the new radius too: 2 * 2 = 4, so the circle reaches 36.
  EXPECT_EQ(world().OverlapCircle({35.9f, 0}, 0.0f, L(4)), kc);
  // A layer change takes effect at the next query.
  kid->layer(6);
  EXPECT_EQ(world().OverlapCircle({32, 0}, 0.1f, L(4)), nullptr);
  EXPECT_EQ(world().OverlapCircle({32, 0}, 0.1f, L(6)), kc);
}

TEST_F(OverlapQueryTest, DisabledAndReenabledMovesToTheEndOfWorldOrder) {
  Collider2D* a = GameObject::Find("a")->GetComponent<Collider2D>();
  std::vector<Collider2D*> out;
  a->enabled(false);
  world().OverlapCircleAll({1.5f, 0}, 1.0f, kAll, out);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"b"}));
  a->enabled(true);
  world().OverlapCircleAll({1.5f, 0}, 1.0f, kAll, out);
  // Enabling registers the collider anew, behind b, although a was created first.
  EXPECT_EQ(Names(out), (std::vector<std::string>{"b", "a"}));
  Step();  // the rebuild keeps the order
  world().OverlapCircleAll({1.5f, 0}, 1.0f, kAll, out);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"b", "a"}));
}

// Builds a crowd from a seed, churns it a little, and lists what a few queries return.
std::vector<std::string> CrowdRun(PhysicsFixture& f) {
  // Both runs must draw the same numbers, so the seed is set here and not by the caller.
  Random::InitState(7);
  std::vector<GameObject*> objs;
  for (int i = 0; i < 300; ++i) {
    auto* c = PhysicsFixture::Circle("c" + std::to_string(i), {Random::Range(-20.0f, 20.0f), Random::Range(-20.0f, 20.0f)},
                                     Random::Range(0.2f, 1.5f), i % 5, i % 3 == 0);
    objs.push_back(c->gameObject());
  }
  f.Step();
  // Every seventh object goes off and every fourteenth comes back, so some stay inactive and
  // others register again at the end of the order.
  for (int i = 0; i < 300; i += 7) objs[static_cast<std::size_t>(i)]->SetActive(false);
  for (int i = 0; i < 300; i += 14) objs[static_cast<std::size_t>(i)]->SetActive(true);
  for (int i = 1; i < 300; i += 11) objs[static_cast<std::size_t>(i)]->transform().Translate(Vector3(3, -2, 0));
  std::vector<std::string> out;
  std::vector<Collider2D*> hits;
  for (int q = 0; q < 20; ++q) {
    // The mask leaves out layer 3 of the crowd's five.
    f.world().OverlapCircleAll({Random::Range(-20.0f, 20.0f), Random::Range(-20.0f, 20.0f)}, Random::Range(0.5f, 6.0f),
                               LayerMask(0b10111u), hits);
    for (auto& n : PhysicsFixture::Names(hits))
      if (n[0] == 'c') out.push_back(n);  // the crowd only, not the fixture's objects
    // Marks where a query ends, so a hit moving from one query to the next makes the lists differ.
    out.push_back("|");
  }
  return out;
}

TEST_F(OverlapQueryTest, OrderIsTheSameInEveryRun) {
  const auto first = CrowdRun(*this);
  // A fresh engine, the same events.
  engine_.reset();
  engine_ = std::make_unique<Engine>();
  // SetUp does not run again: the physics system must be added by hand, and the fixture's scene is
  // absent from this run.
  eng().AddSystem<PhysicsSystem2D>();
  const auto second = CrowdRun(*this);
  EXPECT_EQ(first, second);
  // The separators alone make 20 entries; this also demands more than 20 hits, so two nearly empty
  // runs cannot pass.
  EXPECT_GT(first.size(), 40u);
}

TEST_F(OverlapQueryTest, DegenerateShapesNeverOverlap) {
  // Zero width here, then three points on one line and an edge of a single point: none encloses an
  // area or forms a segment.
  Box("flat", {10, 10}, {0, 2}, 0);
  GameObject* g = Make("line", {10, 10}, 0);
  g->AddComponent<PolygonCollider2D>(std::vector<Vector2>{{0, 0}, {1, 0}, {2, 0}});
  g->AddComponent<EdgeCollider2D>(std::vector<Vector2>{{0, 0}});
  std::vector<Collider2D*> out;
  EXPECT_EQ(world().OverlapCircleAll({10, 10}, 3.0f, kAll, out), 0);
  Step();
  // Asked again because the step gives the world a chance to process these shapes, which must not
  // make them appear.
  EXPECT_EQ(world().OverlapCircleAll({10, 10}, 3.0f, kAll, out), 0);
}

}  // namespace
}  // namespace physicstest
