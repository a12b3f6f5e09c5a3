// Transform composition, reparenting and the random source's ranges.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Engine.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class TransformTest : public testsupport::EngineFixture {};

// Compares each component on its own, with a tolerance that absorbs the rounding of rotation and
// scale maths.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
  auto* p = GameObject::Create("p");
  auto* c = GameObject::Create("c", &p->transform());
  p->transform().position({10, 0, 0});
  p->transform().rotation(Quaternion::Euler(0, 0, 90));
  p->transform().localScale({2, 2, 1});
  c->transform().localPosition({1, 0, 0});
  // The local (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0), then moved
  // by the parent to (10, 2, 0).
  ExpectNear(c->transform().position(), {10, 2, 0});
  ExpectNear(c->transform().up(), {-1, 0, 0});
  // Moving the parent moves the child's cached world pose too.
  p->transform().position({0, 0, 0});
  ExpectNear(c->transform().position(), {0, 2, 0});
  // Setting a world position works backwards through the parent: (0, -4, 0) turned by -90 degrees
  // is (-4, 0, 0), and divided by the scale 2 gives (-2, 0, 0).
  c->transform().position({0, -4, 0});
  ExpectNear(c->transform().localPosition(), {-2, 0, 0});
}

TEST_F(TransformTest, ReparentKeepsOrResetsTheWorldPose) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  b->transform().position({5, 5, 0});
  b->transform().localScale({2, 2, 2});
  a->transform().position({1, 1, 0});
  // With true the world pose is kept, so the local values must change: (1 - 5) / 2 = -2 for x and
  // y, and a local scale of 0.5.
  a->transform().SetParent(&b->transform(), true);
  ExpectNear(a->transform().position(), {1, 1, 0});
  ExpectNear(a->transform().lossyScale(), {1, 1, 1});
  a->transform().SetParent(nullptr, true);
  // With false the local values are kept instead, so (1, 1, 0) now means 5 + 2 * 1 = 7 in the
  // world.
  a->transform().SetParent(&b->transform(), false);
  ExpectNear(a->transform().localPosition(), {1, 1, 0});
  ExpectNear(a->transform().position(), {7, 7, 0});
  // Parenting under a descendant is refused.
  b->transform().SetParent(&a->transform());
  EXPECT_EQ(b->transform().parent(), nullptr);
}

TEST_F(TransformTest, SiblingOrderIsData) {
  auto* p = GameObject::Create("p");
  auto* a = GameObject::Create("a", &p->transform());
  auto* b = GameObject::Create("b", &p->transform());
  EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
  // Moving b to the front shifts a from index 0 to 1.
  b->transform().SetAsFirstSibling();
  EXPECT_EQ(p->transform().GetChild(0), &b->transform());
  EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
}

TEST(QuaternionTest, RotationHelpers) {
  const Quaternion q = Quaternion::FromToRotation(Vector3::up(), Vector3{1, 0, 0});
  // Turning up onto +x is -90 degrees about z, which eulerAngles reports as 270.
  EXPECT_NEAR(q.eulerAngles().z, 270.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 0, 30)), 30.0f, 1e-3f);
  const Quaternion half = Quaternion::Lerp(Quaternion::identity(), Quaternion::Euler(0, 0, 90), 0.5f);
  EXPECT_NEAR(half.eulerAngles().z, 45.0f, 1e-2f);
  // Opposite vectors fix no single rotation axis, so the test checks where up lands rather than a
  // particular quaternion.
  const Quaternion opposite = Quaternion::FromToRotation(Vector3::up(), Vector3::down());
  ExpectNear(opposite * Vector3::up(), Vector3::down());
}

TEST(RandomTest, RangesAndRepeatability) {
  Random::InitState(42);
  bool sawMin = false, sawMax = false;
  // The int range excludes its upper end, leaving 3 to 6; 5000 draws make missing either end
  // practically impossible. The float range may reach both ends.
  for (int i = 0; i < 5000; ++i) {
    const int v = Random::Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    sawMin |= v == 3;
    sawMax |= v == 6;
    const float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
    ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
  }
  EXPECT_TRUE(sawMin && sawMax);
  EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range gives its lower end";
  Random::InitState(7);
  const int a = Random::Range(0, 1000000);
  Random::InitState(7);
  EXPECT_EQ(Random::Range(0, 1000000), a);
}
