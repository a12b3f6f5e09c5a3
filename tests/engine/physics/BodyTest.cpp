// Bodies: velocity, force convention, drag, MovePosition, body types, push-out
// against walls, fences and other bodies, collision notifications, and the
// fixed step's absence at time scale 0.
#include <cmath>

#include "PhysicsTestSupport.h"

namespace physicstest {
namespace {

class BodyTest : public PhysicsFixture {
 public:
  // Outlives the objects: exits are delivered when the scene ends too.
  std::vector<std::string> log;
  // A dynamic circle body of radius r at `at`.
  Rigidbody2D* Ball(const std::string& name, Vector2 at, float r = 0.5f, float mass = 1.0f) {
    GameObject* o = Make(name, at, 0);
    o->AddComponent<CircleCollider2D>(r);
    auto* b = o->AddComponent<Rigidbody2D>();
    b->mass(mass);
    return b;
  }
};

struct MotionCase {
  const char* what;
  RigidbodyType2D type;
  float mass, drag;
  Vector2 velocity;
  Vector2 force;
  ForceMode2D mode;
  int steps;
  Vector2 expectedVelocity;
  // An offset from the start, not a world position, because every row starts at a different
  // height.
  Vector2 expectedPosition;
};

// Velocity changes before position within a step, so a force already moves the body in the step
// that uses it: 1000 on mass 1 gives 1000 * 0.02 = 20 units/s and a shift of 20 * 0.02 = 0.4.
TEST_F(BodyTest, MotionFollowsTheForceConvention) {
  // The expected values are built from this, so it has to equal the length of one Step.
  const float dt = 0.02f;
  const std::vector<MotionCase> cases = {
      {"velocity moves a dynamic body", RigidbodyType2D::Dynamic, 1, 0, {2, 0}, {}, ForceMode2D::Force, 5, {2, 0}, {0.2f, 0}},
      {"force 1000 on mass 1: +20 units/s for one step's worth", RigidbodyType2D::Dynamic, 1, 0, {}, {1000, 0}, ForceMode2D::Force, 1,
       {20, 0}, {20 * dt, 0}},
      {"force 5000 on mass 100: +1 unit/s", RigidbodyType2D::Dynamic, 100, 0, {}, {0, 5000}, ForceMode2D::Force, 1, {0, 1}, {0, dt}},
      {"a force is used once, then cleared", RigidbodyType2D::Dynamic, 1, 0, {}, {200, 0}, ForceMode2D::Force, 3, {4, 0}, {3 * 4 * dt, 0}},
      {"impulse 2 on mass 4: +0.5 units/s", RigidbodyType2D::Dynamic, 4, 0, {}, {2, 0}, ForceMode2D::Impulse, 1, {0.5f, 0}, {0.5f * dt, 0}},
      {"drag slows: v / (1 + dt * drag) per step", RigidbodyType2D::Dynamic, 1, 5, {10, 0}, {}, ForceMode2D::Force, 1,
       {10 / 1.1f, 0}, {10 / 1.1f * dt, 0}},
      {"kinematic: velocity moves, forces do not", RigidbodyType2D::Kinematic, 1, 0, {1, 0}, {1000, 0}, ForceMode2D::Force, 2, {1, 0},
       {2 * dt, 0}},
      {"static: nothing moves it", RigidbodyType2D::Static, 1, 0, {1, 0}, {1000, 0}, ForceMode2D::Force, 2, {1, 0}, {0, 0}},
  };
  int i = 0;
  for (const auto& c : cases) {
    // Earlier balls stay in the world and keep moving while later rows run; 100 units between rows
    // keep them from touching.
    const Vector2 start{0, 100.0f * static_cast<float>(++i)};
    Rigidbody2D* b = Ball(std::string("b") + std::to_string(i), start);
    b->bodyType(c.type);
    b->mass(c.mass);
    b->drag(c.drag);
    b->velocity(c.velocity);
    // Called once, however many steps follow. In the three-step row 200 * 0.02 = 4 units/s is
    // gained in the first step and merely kept in the other two.
    b->AddForce(c.force, c.mode);
    Step(c.steps);
    EXPECT_NEAR(b->velocity().x, c.expectedVelocity.x, 1e-4f) << c.what;
    EXPECT_NEAR(b->velocity().y, c.expectedVelocity.y, 1e-4f) << c.what;
    EXPECT_NEAR(b->position().x - start.x, c.expectedPosition.x, 1e-4f) << c.what;
    // The tolerance is wider than for x because start.y grows to 800, where neighbouring floats
    // are about 0.00006 apart.
    EXPECT_NEAR(b->position().y - start.y, c.expectedPosition.y, 1e-3f) << c.what;
  }
}

TEST_F(BodyTest, MovePositionIsAppliedAtTheNextStep) {
  for (RigidbodyType2D type : {RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic}) {
    Rigidbody2D* b = Ball("mover", {0, 0});
    b->bodyType(type);
    // Alone this would carry the ball 2 units in the step, so landing exactly on (3, 4) shows that
    // the velocity was not added.
    b->velocity({100, 0});
    b->MovePosition({3, 4});
    EXPECT_EQ(b->position(), Vector2(0, 0));
    EXPECT_TRUE(b->HasPendingMove());
    Step();
    EXPECT_EQ(b->position(), Vector2(3, 4)) << "the move replaces the velocity's step";
    EXPECT_FALSE(b->HasPendingMove());
    // The collider went with it.
    EXPECT_EQ(world().OverlapPoint({3, 4}, LayerMask::All()), b->GetComponent<Collider2D>());
    // The first ball must be gone before the second pass: it rests at (3, 4), where OverlapPoint
    // could return its collider instead of the new one.
    GameObject::Destroy(b->gameObject());
    Frame(0.0);
  }
}

TEST_F(BodyTest, ScriptsMayMoveBodiesThroughTheTransform) {
  Rigidbody2D* b = Ball("b", {0, 0});
  b->velocity({1, 0});
  Step();
  // Overwrites the 0.02 travelled in the first step; the next step has to start from 10 and add
  // another 0.02.
  b->transform()->position(Vector3(10, 0, 5));
  Step();
  EXPECT_NEAR(b->position().x, 10.02f, 1e-5f);
  EXPECT_FLOAT_EQ(b->transform()->position().z, 5.0f) << "z is kept";
}

struct WallCase {
  const char* what;
  bool edgeWall;          // a fence of edges, else a box wall
  bool wallHasBody;       // the wall on a kinematic body, else no body
  float speed;            // units per second toward the wall
};

TEST_F(BodyTest, ADynamicCircleDrivenIntoAWallStopsAtIt) {
  const std::vector<WallCase> cases = {
      {"box wall without a body", false, false, 5},
      {"box wall on a kinematic body", false, true, 5},
      {"edge fence", true, false, 5},
      {"edge fence, faster (0.2 units per step)", true, false, 10},
  };
  float y = 0;
  for (const auto& c : cases) {
    // The walls reach 3 units up and down, so rows 10 apart never meet.
    y += 10;
    // Wall face at x = 2.
    GameObject* wall = Make("wall", {c.edgeWall ? 2.0f : 2.5f, y}, 0);
    // The fence lies at the object's own x, while the box is 1 wide and centred at 2.5; both
    // present their face at x = 2.
    if (c.edgeWall)
      wall->AddComponent<EdgeCollider2D>(std::vector<Vector2>{{0, -3}, {0, 3}});
    else
      wall->AddComponent<BoxCollider2D>(Vector2(1, 6));
    if (c.wallHasBody) wall->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    Rigidbody2D* b = Ball("ball", {0, y});
    // At 5 units/s the ball covers 0.1 per step and needs about 15 steps to arrive; the rest press
    // it against the wall.
    for (int i = 0; i < 100; ++i) {
      b->velocity({c.speed, 0});  // a script drives it every step
      Step();
      // Face 2 minus radius 0.5 gives 1.5. Checking inside the loop catches an overshoot that a
      // later step would undo.
      EXPECT_LE(b->position().x, 1.5f + 1e-3f) << c.what << " step " << i;
    }
    EXPECT_NEAR(b->position().x, 1.5f, 2e-3f) << c.what << ": rests against the wall";
    EXPECT_NEAR(wall->transform().position().x, c.edgeWall ? 2.0f : 2.5f, 1e-6f) << c.what << ": the wall never moves";
  }
}

TEST_F(BodyTest, DynamicBodiesPushEachOtherApartByMass) {
  Rigidbody2D* light = Ball("light", {0, 0}, 0.5f, 1.0f);
  Rigidbody2D* heavy = Ball("heavy", {0.6f, 0}, 0.5f, 3.0f);
  Step();
  const float gap = heavy->position().x - light->position().x;
  EXPECT_NEAR(gap, 1.0f, 1e-3f) << "no longer overlapping";
  // The overlap is 1 - 0.6 = 0.4; with masses 1 and 3 the light ball takes 0.3 of it and the heavy
  // one 0.1.
  EXPECT_NEAR(-light->position().x, 3.0f * (heavy->position().x - 0.6f), 1e-3f) << "the light one moved three times as far";
  // A crowd settles without stacking.
  std::vector<Rigidbody2D*> crowd;
  // Twenty balls start within 0.19 units of each other, but no two centres coincide.
  for (int i = 0; i < 20; ++i) crowd.push_back(Ball("c" + std::to_string(i), {50.0f + 0.01f * static_cast<float>(i), 0.005f * static_cast<float>(i % 3)}));
  Step(30);
  float closest = 1e9f;
  for (std::size_t i = 0; i < crowd.size(); ++i)
    for (std::size_t j = i + 1; j < crowd.size(); ++j)
      closest = std::min(closest, Vector2::Distance(crowd[i]->position(), crowd[j]->position()));
  // Full separation would be 1.0; the lower limit leaves room for overlap still being worked off
  // after 30 steps.
  EXPECT_GT(closest, 0.8f);
}

TEST_F(BodyTest, SolidContactsReportCollisionEnterStayExit) {
  Rigidbody2D* b = Ball("ball", {0, 0});
  b->gameObject()->AddComponent<ContactLog>(&log);
  auto* wall = Box("wall", {2.5f, 0}, {1, 6}, 0);
  wall->gameObject()->AddComponent<ContactLog>(&log);
  // One unit per step: the ball's rim is at 1.5 after the first step and would pass the face at 2
  // in the second.
  b->velocity({50, 0});
  Step(2);  // reaches the wall in the second step
  EXPECT_EQ(log, (std::vector<std::string>{"ball.center:wall", "wall.center:ball"}));
  log.clear();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"ball.cstay:wall", "wall.cstay:ball"}));
  log.clear();
  b->velocity({0, 0});
  b->transform()->position(Vector3(-5, 0, 0));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"ball.cexit:wall", "wall.cexit:ball"}));
}

TEST_F(BodyTest, TriggersNeverPushAndKinematicBodiesAreNeverPushed) {
  Rigidbody2D* a = Ball("a", {0, 0});
  a->GetComponent<Collider2D>()->isTrigger(true);
  Rigidbody2D* k = Ball("k", {0.5f, 0});
  k->isKinematic(true);
  Rigidbody2D* d = Ball("d", {0.2f, 0});
  Step();
  EXPECT_EQ(a->position(), Vector2(0, 0));
  EXPECT_EQ(k->position(), Vector2(0.5f, 0));
  // The trigger at 0 overlaps this ball too but must not count. Clearing k alone means one unit to
  // its left: 0.5 - 1 = -0.5.
  EXPECT_NEAR(d->position().x, -0.5f, 1e-3f) << "pushed out of the kinematic body only";
  k->isKinematic(false);  // the freeze ends: now both move apart
  // At -0.5 the two only touch, so the ball is put back to overlap k by 0.7 again.
  d->transform()->position(Vector3(0.2f, 0, 0));
  Step();
  EXPECT_GT(k->position().x, 0.5f);
}

TEST_F(BodyTest, NoStepAtTimeScaleZero) {
  Rigidbody2D* b = Ball("ball", {0, 0});
  auto* t = Circle("zone", {0, 0}, 2.0f, 0, true);
  t->gameObject()->AddComponent<ContactLog>(&log);
  b->velocity({1, 0});
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"zone.enter:ball"}));
  const std::uint64_t steps = world().stepCount();
  Time::timeScale(0.0f);
  log.clear();
  // At normal scale these 30 frames would cover 0.6 seconds, enough for 30 steps.
  Frames(30, 0.02);
  EXPECT_EQ(world().stepCount(), steps);
  EXPECT_TRUE(log.empty()) << "no stays while paused";
  EXPECT_NEAR(b->position().x, 0.02f, 1e-6f) << "nothing moves";
  Time::timeScale(1.0f);
  Step();
  EXPECT_EQ(world().stepCount(), steps + 1);
  // A stay and not a second enter: the pair has to survive the pause.
  EXPECT_EQ(log, (std::vector<std::string>{"zone.stay:ball"}));
}

}  // namespace
}  // namespace physicstest
