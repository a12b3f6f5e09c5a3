// The movers: straight to a goal (with the cut at blocking colliders), along a
// path, homing on a target and the boomerang out and back.
#include <gtest/gtest.h>

#include <vector>

#include <engine/core/Time.h>
#include <engine/physics/BoxCollider2D.h>
#include <engine/physics/PhysicsSystem2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Others/BoomerangMovement.h"
#include "GamePlay/Others/PathMovement.h"
#include "Scripts/Others/PointerMovement.h"
#include "GamePlay/Others/TargetMovement.h"
#include "game/GameFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Runs the movers on bare objects for a counted number of frames of 1/60 s, so that a speed of 6
// means 0.1 units a frame and places can be worked out exactly. A test sets the speed, gives a
// goal, path or target with a callback, and then checks both the place and the frame in which the
// callback comes. The tests also pin down what happens at the limits: a goal nearer than one step,
// a wall, the ends of a path and a target already reached.
class MoversTest : public gametest::GameFixture {};

TEST_F(MoversTest, PointerLandsOnTheGoalAndCompletesTheNextFrame) {
  auto* o = GameObject::Create("Shot");
  auto* m = o->AddComponent<PointerMovement>();
  m->speed = 60;  // one unit per frame
  int first = 0, second = 0;
  m->SetDestination({10, 0, 0}, [&] { ++first; });
  EXPECT_EQ(m->direction(), (engine::Vector2{1, 0}));
  Frames(3);
  m->SetDestination({3.5f, 0, 0}, [&] { ++second; });  // replaces the goal and drops the first callback
  // The mover stands at x 3 with 0.5 left, less than its step of 1, so it is put on the goal
  // instead of past it.
  Frame();
  EXPECT_FLOAT_EQ(o->transform().position().x, 3.5f);  // the step was longer than the rest
  EXPECT_EQ(second, 0);
  // Landing and completing are separate frames: the callback has not run yet and the mover still
  // counts as moving.
  EXPECT_TRUE(m->isMove);
  Frame();
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 0);
  EXPECT_FALSE(m->isMove);
  // More frames must not run the callback again.
  Frames(10);
  EXPECT_EQ(second, 1);
}

TEST_F(MoversTest, PointerReportsProgressAndPositionsAndFreezesAtTimeScaleZero) {
  auto* o = GameObject::Create("Shot");
  auto* m = o->AddComponent<PointerMovement>();
  m->speed = 6;
  std::vector<float> progress;
  std::vector<float> xs;
  m->progress.Add([&](float p) { progress.push_back(p); });
  m->next.Add([&](Vector3 p) { xs.push_back(p.x); });
  m->SetDestination({1, 0, 0});
  Frames(3);
  ASSERT_EQ(progress.size(), 3u);
  // Progress is the share covered before the frame's step, so it starts at 0, while next reports
  // the place after the step: the third x is already 0.3.
  EXPECT_FLOAT_EQ(progress[0], 0.0f);
  EXPECT_NEAR(progress[1], 0.1f, 1e-5);
  EXPECT_NEAR(xs[2], 0.3f, 1e-5);
  engine::Time::timeScale(0);
  Frames(5);
  EXPECT_NEAR(o->transform().position().x, 0.3f, 1e-5);
  // The time scale is static, so it is put back for the code that follows.
  engine::Time::timeScale(1);
}

TEST_F(MoversTest, PointerWithBlockStopsAtTheWallAtDepthZeroAndNeverCompletes) {
  // Added here because the cut at a wall needs colliders to be found; the other tests in this file
  // do without physics.
  eng().AddSystem<engine::PhysicsSystem2D>();
  constexpr int kWall = 8;
  auto* wall = GameObject::Create("Wall");
  wall->layer(kWall);
  wall->transform().position({5, 0, 0});
  wall->AddComponent<engine::BoxCollider2D>(engine::Vector2{1, 10});
  auto* o = GameObject::Create("Shot");
  o->transform().position({0, 0, 2});
  auto* m = o->AddComponent<PointerMovement>();
  m->speed = 30;
  m->useBlock = true;
  m->layerBlock = engine::LayerMask::Of(kWall);
  bool done = false;
  m->SetDestination({10, 0, 2}, [&] { done = true; });
  Frames(60);
  // The wall is 1 wide around x 5, so its near face is at 4.5. At 0.5 a frame the shot gets there
  // in 9 frames and is held for the rest.
  EXPECT_NEAR(o->transform().position().x, 4.5f, 1e-4);
  EXPECT_EQ(o->transform().position().z, 0.0f);
  // A blocked shot does not reach its goal, so code that waits for the callback gets no signal and
  // isMove stays true.
  EXPECT_FALSE(done);
  EXPECT_TRUE(m->isMove);
}

TEST_F(MoversTest, PathPositionsAtDistances) {
  auto* o = GameObject::Create("Walker");
  auto* m = o->AddComponent<PathMovement>();
  // The doubled point makes a segment of length 0, which must not upset the interpolation. The
  // whole path is 3 + 0 + 4 = 7 long.
  std::vector<Vector3> path = {{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 4, 0}};
  m->points = &path;
  struct Case {
    float distance;
    Vector3 expected;
  };
  // Distances below 0 give the first point and those above 7 the last. Distance 5 is 2 units into
  // the final segment, so y is 2.
  for (const Case& c : std::vector<Case>{{-1, {0, 0, 0}}, {0, {0, 0, 0}}, {1.5f, {1.5f, 0, 0}}, {3, {3, 0, 0}},
                                         {5, {3, 2, 0}}, {7, {3, 4, 0}}, {70, {3, 4, 0}}}) {
    const Vector3 p = m->GetPositionAtDistance(c.distance);
    EXPECT_NEAR(p.x, c.expected.x, 1e-5) << c.distance;
    EXPECT_NEAR(p.y, c.expected.y, 1e-5) << c.distance;
  }
}

TEST_F(MoversTest, PathStartsOnItsFirstPointThenAdvancesAndEnds) {
  auto* o = GameObject::Create("Walker");
  o->transform().position({9, 9, 0});
  auto* m = o->AddComponent<PathMovement>();
  float speed = 6;
  // Speed is a function, so the mover can be given a changing value.
  m->Speed = [&] { return speed; };
  std::vector<Vector3> path = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  std::vector<std::string> ends;
  m->onEnd = [&] { ends.push_back("end"); };
  m->SetPath(path, 0, [&] { ends.push_back("path"); });
  EXPECT_EQ(o->transform().position(), (Vector3{0, 0, 0}));  // first step, distance 0
  Frames(1);  // the point of the distance before the frame's advance
  EXPECT_EQ(o->transform().position().x, 0.0f);
  EXPECT_NEAR(m->currentDistance, 0.1f, 1e-5);
  Frames(1);
  // The place trails the counter by one frame: it shows 0.1 while currentDistance is already 0.2.
  EXPECT_NEAR(o->transform().position().x, 0.1f, 1e-5);
  EXPECT_NEAR(m->currentDistance, 0.2f, 1e-5);
  Frames(30);
  // The callback given to SetPath runs before onEnd, and each runs once although frames go on
  // after the end.
  EXPECT_EQ(ends, (std::vector<std::string>{"path", "end"}));
  EXPECT_EQ(m->currentSpeed, 0.0f);
  EXPECT_FLOAT_EQ(m->maxDistance, 2.0f);
}

TEST_F(MoversTest, PathWithNegativeSpeedStopsAtTheFirstPoint) {
  auto* o = GameObject::Create("Walker");
  auto* m = o->AddComponent<PathMovement>();
  m->Speed = [] { return -6.0f; };
  std::vector<Vector3> path = {{0, 0, 0}, {5, 0, 0}};
  // Starting at distance 1 and losing 0.1 a frame, it reaches 0 after about 10 frames and is held
  // there for the rest.
  m->SetPath(path, 1);
  Frames(30);
  EXPECT_EQ(m->currentDistance, 0.0f);
  EXPECT_EQ(o->transform().position(), (Vector3{0, 0, 0}));
}

TEST_F(MoversTest, TargetArrivalIsPlanar) {
  auto* target = GameObject::Create("Target");
  target->transform().position({0.05f, 0, 3});
  auto* o = GameObject::Create("Homing");
  auto* m = o->AddComponent<TargetMovement>();
  m->speed = 1;
  int arrived = 0;
  // The target is 3 away in depth but 0.05 in the plane, and only the plane counts. The mover is
  // not snapped onto the target either.
  m->SetTarget(&target->transform(), [&] { ++arrived; });
  EXPECT_EQ(arrived, 1);  // reached in its first step
  EXPECT_EQ(o->transform().position(), (Vector3{0, 0, 0}));

  target->transform().position({5, 0, 0});
  m->speed = 6;
  m->SetTarget(&target->transform(), [&] { ++arrived; });
  // 40 frames cover 4 of the 5 units. The target then moves, leaving about 3.2 units, which 60
  // frames cover with room to spare.
  Frames(40);
  target->transform().position({5, 3, 0});  // it follows a moving target
  Frames(60);
  EXPECT_EQ(arrived, 2);
  EXPECT_NEAR(o->transform().position().y, 3, 0.11);
}

TEST_F(MoversTest, BoomerangFliesSevenOutAndComesBack) {
  auto* root = GameObject::Create("Root");
  auto* o = GameObject::Create("Blade");
  auto* m = o->AddComponent<BoomerangMovement>();
  m->speed = 4;
  int back = 0;
  float farthest = 0;
  // The aim point gives just the direction: it is 2 units away, yet the blade goes on to about 7.
  m->SetTarget(&root->transform(), {0, 2, 0}, [&] { ++back; });
  // The limit of 600 frames makes a blade that does not return fail the test instead of hanging
  // it.
  for (int i = 0; i < 600 && back == 0; ++i) {
    Frame();
    farthest = std::max(farthest, o->transform().position().y);
  }
  EXPECT_EQ(back, 1);
  EXPECT_GT(farthest, 6.8f);
  EXPECT_LE(farthest, 7.0f);

  m->SetTarget(&root->transform(), {0, 0, 0}, [&] { ++back; });  // aimed at the root: back at once
  // No frame has run since SetTarget, so the callback came within that call.
  EXPECT_EQ(back, 2);
}

}  // namespace
