// The train: a head recording the path it drives and followers standing along
// it at their places, and a new hero taking over the train.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Knot/Knot_Body.h"
#include "GamePlay/Character/Knot/Knot_Head.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "Scenes/StageLauncher.h"
#include "game/GameSceneFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Drives a bare train head by hand and checks where its followers stand and which points the trail
// holds. MakeHead and MakeBody build the parts, AddKnot gives a follower its place, and Drive
// moves the head a step and runs a frame, so that a trail point comes from each step. Followers
// are then compared with places worked out from the path length behind the head. The later tests
// hand the trail and its followers to a new head, first with bare objects and then through the
// hero change of a real stage.
class KnotTrainTest : public gametest::GameFixture {
 public:
  Knot_Head* MakeHead(Vector3 at = {}) {
    auto* o = GameObject::Create("Head");
    o->transform().position(at);
    return o->AddComponent<Knot_Head>();
  }
  // The look is a child object set as the follower's body: tests read the place from the wagon's
  // transform and the facing from the look's.
  Knot_Body* MakeBody(float size = 1.0f) {
    auto* o = GameObject::Create("Wagon");
    auto* look = GameObject::Create("Look", &o->transform());
    auto* body = o->AddComponent<Knot_Body>();
    body->size = size;
    body->body = &look->transform();
    return body;
  }
  // Drives the head by `step` per frame for `frames` frames.
  void Drive(Knot_Head& head, Vector3 step, int frames) {
    for (int i = 0; i < frames; ++i) {
      // A frame follows each step because the trail grows frame by frame; ten steps taken before
      // one frame would not leave ten points.
      head.transform()->position(head.transform()->position() + step);
      Frame();
    }
  }
};

// Compares x and y; depth is left out.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

TEST_F(KnotTrainTest, AHeadThatNeverMovesKeepsOnePointAndGathersItsFollowers) {
  Knot_Head* head = MakeHead({2, 3, 0});
  Knot_Body* a = MakeBody();
  Knot_Body* b = MakeBody();
  a->transform()->position({-5, 0, 0});
  head->AddKnot(*a->gameObject());
  head->AddKnot(*b->gameObject());
  Frames(5);
  // Five frames without movement add nothing to the trail, so both followers, whatever their
  // distance, fall back to its single point.
  ASSERT_EQ(head->points().size(), 1u);
  ExpectNear(a->transform()->position(), {2, 3, 0}, "first");
  ExpectNear(b->transform()->position(), {2, 3, 0}, "second");
}

TEST_F(KnotTrainTest, AttachingGivesPlacesInOrderAndIgnoresRepeatsAndObjectsWithoutABody) {
  Knot_Head* head = MakeHead();
  Knot_Body* first = MakeBody(1.0f);
  Knot_Body* second = MakeBody(1.0f);
  Knot_Body* third = MakeBody(1.5f);
  head->AddKnot(*first->gameObject());
  head->AddKnot(*second->gameObject());
  head->AddKnot(*third->gameObject());
  // A second attach of the same follower and an object with no Knot_Body both leave the count at
  // 3.
  head->AddKnot(*second->gameObject());
  head->AddKnot(*GameObject::Create("Crate"));
  ASSERT_EQ(head->countKnot(), 3);
  EXPECT_EQ(head->GetKnots()[0].get(), first);
  EXPECT_EQ(head->GetKnots()[1].get(), second);
  EXPECT_EQ(head->GetKnots()[2].get(), third);
  // A distance is the place times the follower's own size, not the sum of the sizes ahead: 2 * 1 =
  // 2, and 3 * 1.5 = 4.5 rather than 3.5.
  EXPECT_FLOAT_EQ(second->distance, 2.0f);
  EXPECT_FLOAT_EQ(third->distance, 4.5f);  // place 3 at its own spacing
  EXPECT_EQ(third->head.get(), head);
  third->DisConnect();
  const Vector3 at = third->transform()->position();
  // The head ends 5 units away, past the 4.5 this follower would keep, so if it were still
  // attached it would have been moved.
  Drive(*head, {0.5f, 0, 0}, 10);
  EXPECT_EQ(third->transform()->position(), at) << "a disconnected follower stays where it is";
}

TEST_F(KnotTrainTest, FollowersStandAtTheirPathLengthAlongTheTrailAndFaceAlongIt) {
  Knot_Head* head = MakeHead();
  struct Case {
    float size;
    Vector3 at;
    Vector3 facing;
  };
  // The head drives 5 units right and then 3 units up: place n stands n units
  // of path behind (5, 3); a place beyond the 8 recorded units stands on the start.
  const std::vector<Case> cases = {
      {1.0f, {5, 2, 0}, {0, 1, 0}},   {1.0f, {5, 1, 0}, {0, 1, 0}}, {1.0f, {5, 0, 0}, {1, 0, 0}},
      {1.0f, {4, 0, 0}, {1, 0, 0}},   {1.5f, {0.5f, 0, 0}, {1, 0, 0}}, {2.0f, {0, 0, 0}, {0, 1, 0}},  // never moved: its rest pose
  };
  std::vector<Knot_Body*> bodies;
  // The fifth follower stands 5 * 1.5 = 7.5 units back, 0.5 from the start. The sixth would need 6
  // * 2 = 12 units, more than the 8 driven. The third lands exactly on the corner and faces along
  // the leg that led into it.
  for (const Case& c : cases) {
    bodies.push_back(MakeBody(c.size));
    head->AddKnot(*bodies.back()->gameObject());
  }
  Frame();
  Drive(*head, {0.5f, 0, 0}, 10);
  Drive(*head, {0, 0.5f, 0}, 6);
  Frames(2);
  // One start point, 10 steps right and 6 up make 17; the two still frames before this add none.
  ASSERT_EQ(head->points().size(), 17u);
  ExpectNear(head->points().front(), {5, 3, 0}, "newest first");
  ExpectNear(head->points().back(), {0, 0, 0}, "oldest last");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i + 1);
    ExpectNear(bodies[i]->transform()->position(), cases[i].at, "place");
    ExpectNear(bodies[i]->body->up(), cases[i].facing, "facing");
  }
}

TEST_F(KnotTrainTest, TheTrailKeepsTheNewestTwoHundredPoints) {
  Knot_Head* head = MakeHead();
  Frame();
  // With the start point this makes 251 points, so the oldest 51 are dropped. The 200 left span
  // 199 gaps of 0.1, which puts the last one at 25 - 19.9 = 5.1.
  Drive(*head, {0.1f, 0, 0}, 250);
  ASSERT_EQ(head->points().size(), Knot_Head::kMaxPoints);
  EXPECT_NEAR(head->points().front().x, 25.0f, 1e-3f);
  EXPECT_NEAR(head->points().back().x, 25.0f - 0.1f * 199, 1e-3f);
  for (std::size_t i = 1; i < head->points().size(); ++i)
    ASSERT_LT(head->points()[i].x, head->points()[i - 1].x) << "newest first at " << i;
}

TEST_F(KnotTrainTest, ANewHeadTakesOverTheSameTrailAndTheFollowersInOrderWithinTheCap) {
  // 20 steps leave 21 points, below the cap, and 250 fill it, so both sides of the limit get a
  // handover.
  for (const int frames : {20, 250}) {
    SCOPED_TRACE(frames);
    Knot_Head* old = MakeHead();
    std::vector<Knot_Body*> bodies = {MakeBody(), MakeBody(), MakeBody()};
    for (Knot_Body* b : bodies) old->AddKnot(*b->gameObject());
    Frame();
    Drive(*old, {0.1f, 0, 0}, frames);
    const std::size_t before = old->points().size();
    old->gameObject()->SetActive(false);

    // Made where the old head stopped, so the trail goes on without a jump.
    Knot_Head* head = MakeHead(old->transform()->position());
    head->TakeOver(*old);
    EXPECT_EQ(head->sharedPoints().get(), old->sharedPoints().get()) << "the same list, not a copy";
    ASSERT_EQ(head->countKnot(), 3);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(head->GetKnots()[static_cast<std::size_t>(i)].get(), bodies[static_cast<std::size_t>(i)]);
      EXPECT_EQ(bodies[static_cast<std::size_t>(i)]->head.get(), head);
      EXPECT_FLOAT_EQ(bodies[static_cast<std::size_t>(i)]->distance, static_cast<float>(i + 1));
    }
    Frame();
    // Its own start point goes at the oldest end, but never past the cap.
    EXPECT_EQ(head->points().size(), std::min(before + 1, Knot_Head::kMaxPoints));
    Drive(*head, {0, 0.1f, 0}, 30);
    Frame();  // the wagons made before this head may read the trail of the frame before
    EXPECT_LE(head->points().size(), Knot_Head::kMaxPoints);
    // 30 steps of 0.1 drive 3 units up, so the wagon one unit behind is already on the new leg,
    // straight below the head.
    ExpectNear(bodies[0]->transform()->position(), head->transform()->position() - Vector3{0, 1, 0}, "first wagon");
  }
}

class KnotTrainStageTest : public gametest::GameSceneFixture {};

TEST_F(KnotTrainStageTest, AHeroChangeMovesTheWholeTrainBehindTheNewHero) {
  ASSERT_TRUE(scenes::StartStage(eng(), 2));
  Frames(5);
  auto* loader = GamePlay_LoadCharacter::Instance();
  auto* oldHead = loader->hero()->GetComponent<Knot_Head>();
  ASSERT_NE(oldHead, nullptr);
  std::vector<GameObject*> wagons;
  for (int i = 0; i < 3; ++i) {
    wagons.push_back(GameObject::Create("Wagon"));
    // No size or look is set, as just the order and the shared trail are checked here.
    wagons.back()->AddComponent<Knot_Body>();
    oldHead->AddKnot(*wagons.back());
  }
  loader->ChangeHero(HeroID::mike);
  auto* head = loader->hero()->GetComponent<Knot_Head>();
  ASSERT_NE(head, oldHead);
  // Comparing the pointers shows that the hero change hands on the list itself, with the path
  // already driven.
  EXPECT_EQ(head->sharedPoints().get(), oldHead->sharedPoints().get());
  ASSERT_EQ(head->countKnot(), 3);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(head->GetKnots()[i]->gameObject(), wagons[i]);
}

}  // namespace
