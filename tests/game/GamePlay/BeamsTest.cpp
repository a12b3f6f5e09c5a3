// Beams, strikes and lines: the trigger beam, the boss beam that bounces at
// walls, the chain bolt, the bolt on a point, the stretched sprites and the
// slash wave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <engine/math/Vector2.h>
#include <engine/physics/EdgeCollider2D.h>
#include <engine/render/LineRenderer.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Weapons/Laser.h"
#include "GamePlay/Weapons/LaserReflection.h"
#include "GamePlay/Weapons/LightningStrike.h"
#include "Scripts/Others/Line.h"
#include "GamePlay/Weapons/PointerConnect.h"
#include "GamePlay/Weapons/PointerLightning.h"
#include "GamePlay/Weapons/Slash.h"
#include "game/GamePlay/ShotFixture.h"

using engine::GameObject;
using engine::LayerMask;
using engine::Vector2;
using engine::Vector3;

namespace {

// The weapon tests take an object from the fixture, set its damager, layer or range, fire it, then
// step game time and check the hits on targets and the shape the weapon took. The set-up comes
// before Fire because some results, such as the hit of the bolt on a point, are there as soon as
// the call returns. Each test has one scene, so a test that loops over cases removes a case's
// walls or targets before the next begins.
const LayerMask kEnemies = LayerMask::Of(StageLayers::Enemy);

class BeamsTest : public gametest::ShotFixture {
 public:
  // A room of walls 12 wide and 8 high around the origin, walls 1 thick.
  std::vector<GameObject*> MakeRoom() {
    // The centres lie half a thickness outside the room: 6.5 - 0.5 = 6 and 4.5 - 0.5 = 4. Lengths
    // of 10 and 14 make the walls overlap at the corners, leaving no gap for a beam.
    return {MakeWall({-6.5f, 0, 0}, {1, 10}), MakeWall({6.5f, 0, 0}, {1, 10}), MakeWall({0, 4.5f, 0}, {14, 1}),
            MakeWall({0, -4.5f, 0}, {14, 1})};
  }
  LaserReflection* Beam(Vector3 at) {
    auto* beam = Take("LaserReflection", at)->GetComponent<LaserReflection>();
    beam->damager = Damager(20, beam);
    return beam;
  }
};

TEST_F(BeamsTest, LaserHurtsATargetOnceEachTimeItEnters) {
  GameObject* o = Take("Laser", {0, 0, 0});
  auto* laser = o->GetComponent<Laser>();
  laser->damager = Damager(7, laser);
  laser->layerTarget = kEnemies;
  auto& t = MakeTarget({0.3f, 0, 0});
  auto& other = MakeTarget({0, 0.3f, 0}, 1000, StageLayers::Hero);
  Seconds(1);
  EXPECT_EQ(t.hits, 1);
  EXPECT_EQ(other.hits, 0);
  EXPECT_EQ(Live("Explosive_Shot"), 0);  // its effect has faded already
  // A hit comes with entering, so a second one needs the target to leave first. Two entries at 7
  // each make the 14 lost.
  t.object->transform().position({5, 0, 0});
  Seconds(0.1);
  t.object->transform().position({0.2f, 0, 0});
  Frame();
  Frame();
  EXPECT_EQ(t.hits, 2);
  EXPECT_EQ(Live("Explosive_Shot"), 1);
  EXPECT_FLOAT_EQ(t.lost(), 14);
}

TEST_F(BeamsTest, ReflectedBeamBouncesOnlyAtWalls) {
  struct Case {
    const char* what;
    Vector2 blocker;  // where a blocker that is not a wall stands (none at the origin)
    std::vector<Vector2> path;
  };
  // From (0, 1) along (1, 1): walls at x = +-6 and y = +-4.
  const std::vector<Vector2> room = {{0, 1}, {3, 4}, {6, 1}, {1, -4}, {-6, 3}, {-5, 4}};
  // The path is the start and five wall hits, each turning one component of the direction: along
  // (1, 1) to (3, 4), along (1, -1) to (6, 1), along (-1, -1) to (1, -4), and so on. The rock at
  // (5, 2) stands on the second leg, so that path ends at the last wall point before it.
  const Case cases[] = {
      {"a room of walls", {0, 0}, room},
      {"a rock after the first wall", {5, 2}, {{0, 1}, {3, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<GameObject*> made = MakeRoom();
    if (!(c.blocker == Vector2{0, 0})) {
      made.push_back(MakeWall({c.blocker.x, c.blocker.y, 0}, {0.6f, 0.6f}, false));
      made.back()->transform().eulerAngles({0, 0, 45});
    }
    LaserReflection* beam = Beam({0, 1, 0});
    beam->Setup(Vector2{1, 1}.normalized());
    ASSERT_EQ(beam->pointsV2.size(), c.path.size());
    for (std::size_t i = 0; i < c.path.size(); ++i) {
      EXPECT_NEAR(beam->pointsV2[i].x, c.path[i].x, 2e-3) << i;
      EXPECT_NEAR(beam->pointsV2[i].y, c.path[i].y, 2e-3) << i;
    }
    EXPECT_EQ(beam->line->positionCount(), static_cast<int>(c.path.size()));
    EXPECT_EQ(beam->col->points().size(), c.path.size());
    EXPECT_TRUE(beam->lineHint->enabled());
    EXPECT_FALSE(beam->line->enabled());
    EXPECT_FALSE(beam->col->enabled());
    // The beam goes off, the room is destroyed and a frame passes, so that the next case does not
    // trace its path among the old walls.
    beam->gameObject()->SetActive(false);
    for (GameObject* o : made) GameObject::Destroy(o);
    Frame();
  }
}

TEST_F(BeamsTest, ReflectedBeamWithABlockerFirstInLineKeepsItsPreviousPath) {
  MakeRoom();
  LaserReflection* beam = Beam({0, 1, 0});
  beam->Setup({1, 0});
  ASSERT_EQ(beam->pointsV2.size(), 6u);  // straight to the right wall and back, five times
  MakeWall({2, 1, 0}, {0.5f, 0.5f}, false);
  // The second Setup starts pointsV2 again, meets the blocker at x = 2 before any wall and stops
  // with the start point alone, without passing it to the line or the collider.
  beam->Setup({1, 0});
  EXPECT_EQ(beam->pointsV2.size(), 1u);
  EXPECT_EQ(beam->line->positionCount(), 6);  // the lines keep the last path
  EXPECT_EQ(beam->col->points().size(), 6u);
}

TEST_F(BeamsTest, LiveReflectedBeamHurtsWhatEntersItForFourSecondsEvenWhenFiredAgain) {
  MakeRoom();
  LaserReflection* beam = Beam({0, 0, 0});
  beam->layerTarget = LayerMask::Of(StageLayers::Hero);
  auto& hero = MakeTarget({0, 3, 0}, 1000, StageLayers::Hero);
  beam->Setup({1, 0});
  beam->Fire();
  Seconds(0.5);
  EXPECT_EQ(hero.hits, 0);
  hero.object->transform().position({2, 0.2f, 0});  // onto the beam
  Seconds(0.5);
  EXPECT_EQ(hero.hits, 1);
  Seconds(2);
  beam->Fire();  // 3 s after the first firing: the beam lasts 4 s from now
  // This ends 5 s after the first firing, which alone would have lasted to 4 s. The second, at 3
  // s, holds the beam until 7 s; the next check comes at 7.2 s.
  Seconds(2);
  EXPECT_TRUE(beam->col->enabled());
  EXPECT_TRUE(beam->line->enabled());
  Seconds(2.2);
  EXPECT_FALSE(beam->col->enabled());
  EXPECT_FALSE(beam->line->enabled());
  EXPECT_FALSE(beam->lineHint->enabled());
  EXPECT_TRUE(beam->gameObject()->activeInHierarchy());
  EXPECT_EQ(hero.hits, 1);
}

TEST_F(BeamsTest, ChainBoltHurtsAtMostFourTimesAndJumpsBackOntoALoneTarget) {
  struct Case {
    int targets;
    float healthA;
    std::string order;
  };
  // The bolt does 9 damage, so a health of 9 lets A die at the first hit and the other three go to
  // B.
  const Case cases[] = {
      {1, 1000, "AAAA"},
      {2, 1000, "AAAA"},  // the first found, the one just hit included
      {2, 9, "ABBB"},     // a target killed by the bolt is not found again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    std::string order;
    std::vector<GameObject*> made;
    for (int i = 0; i < c.targets; ++i) {
      auto& t = MakeTarget({3, static_cast<float>(i), 0}, i == 0 ? c.healthA : 1000);
      const char name = static_cast<char>('A' + i);
      t.object->GetComponent<Base_TakeDamage>()->onHitted.Add([&order, name] { order += name; });
      made.push_back(t.object);
    }
    auto* root = GameObject::Create("Drone");
    GameObject* o = Take("LightningStrike", {0, 0, 0});
    auto* bolt = o->GetComponent<LightningStrike>();
    bolt->damager = Damager(9, bolt);
    // The bolt spans from the root at (0, 0) to the target at (3, 0): its centre is at 1.5 and its
    // scale is the distance of 3 over the sprite's length.
    bolt->Fire(&root->transform(), made[0]);
    EXPECT_EQ(bolt->spread, 3);
    EXPECT_NEAR(o->transform().position().x, 1.5f, 1e-4);  // midway
    EXPECT_NEAR(o->transform().localScale().x, 3.0f / LightningStrike::kSpriteLength, 1e-4);
    root->transform().position({-5, 0, 0});  // the root point was fixed at Fire
    Frame();
    EXPECT_NEAR(o->transform().position().x, 1.5f, 1e-4);
    Seconds(2);
    EXPECT_EQ(order, c.order);
    EXPECT_FALSE(o->activeInHierarchy());
    // The next case uses the same spots, so its bolt must not find these targets. Their listeners
    // also refer to an order string that ends with this pass.
    for (GameObject* m : made) m->SetActive(false);
  }
}

TEST_F(BeamsTest, BoltOnAPointHurtsWhatIsWithinItsRangeOnceAndGoesOutTwoSecondsLater) {
  // From the bolt at (4, 0) this target is about 1.12 away, within the range of 2.5; the next is
  // 2.6 away, just beyond it.
  auto& inside = MakeTarget({4.5f, 1, 0});
  auto& outside = MakeTarget({4, 2.6f, 0});
  GameObject* o = Take("PointerLightning", {0, 0, 0});
  auto* bolt = o->GetComponent<PointerLightning>();
  bolt->damager = Damager(50, bolt);
  bolt->Range = 2.5f;
  bolt->Fire({4, 0, 0});
  EXPECT_EQ(o->transform().position(), (Vector3{4, 0, 0}));
  EXPECT_FLOAT_EQ(o->transform().localScale().x, 1.25f);
  EXPECT_EQ(inside.hits, 1);
  EXPECT_EQ(outside.hits, 0);
  Seconds(1.9);
  EXPECT_TRUE(o->activeInHierarchy());
  EXPECT_EQ(inside.hits, 1);
  Seconds(0.2);
  EXPECT_FALSE(o->activeInHierarchy());
}

TEST_F(BeamsTest, LineFollowsItsPointsUntilItsConditionFails) {
  GameObject* o = Take("Line", {0, 0, 3});
  auto* line = o->GetComponent<Line>();
  Vector3 b{0, 4, 0};
  bool holds = true;
  int disconnected = 0;
  // The line asks its point getters and its condition again as frames pass, so the variables
  // captured by reference have to live as long as the connection.
  line->Connect([] { return Vector3{0, 0, 0}; }, [&b] { return b; }, [&holds] { return holds; },
                [&disconnected] { ++disconnected; });
  EXPECT_EQ(o->transform().position(), (Vector3{0, 2, 3}));
  EXPECT_NEAR(o->transform().localScale().y, 4 - 2 * line->distanceNode, 1e-5);
  b = {3, 0, 0};
  Frame();
  EXPECT_NEAR(o->transform().position().x, 1.5f, 1e-5);
  EXPECT_NEAR(o->transform().up().x, 1, 1e-5);  // the sprite's up axis runs from the first point to the second
  EXPECT_EQ(o->transform().position().z, 3.0f);
  holds = false;
  Frame();
  EXPECT_EQ(disconnected, 1);
  EXPECT_FALSE(o->activeInHierarchy());

  GameObject* again = Take("Line", {0, 0, 0});
  // A condition that is false from the start ends the line inside Connect, before a frame has run,
  // and the callback does not come a second time.
  again->GetComponent<Line>()->Connect([] { return Vector3{}; }, [] { return Vector3{1, 0, 0}; },
                                       [] { return false; }, [&disconnected] { ++disconnected; });
  EXPECT_EQ(disconnected, 2);  // at once
  EXPECT_FALSE(again->activeInHierarchy());
  Frames(3);
  EXPECT_EQ(disconnected, 2);
}

TEST_F(BeamsTest, ConnectorIsStretchedBetweenItsTwoPoints) {
  auto* c = Take("PointerConnect", {5, 5, 2})->GetComponent<PointerConnect>();
  c->Setup({1, 1}, {1, 5});
  EXPECT_EQ(c->transform()->position(), (Vector3{1, 3, 0}));
  EXPECT_FLOAT_EQ(c->transform()->localScale().x, 4);
  EXPECT_NEAR(c->transform()->right().y, 1, 1e-5);  // its drawing axis points at the end
}

TEST_F(BeamsTest, SlashGrowsOverHalfItsFlightAndHurtsWhatItCrosses) {
  struct Case {
    float range;
    float endScale;  // of a full size of 2
  };
  // The scale runs from 0.2 to 1 of the size over the first half of the flight. A range of 0.2
  // counts as 0.5, whose half is 0.25: the slash gets 0.2 / 0.25 = 0.8 of the way, to 0.2 + 0.8 *
  // 0.8 = 0.84, or 1.68 at size 2.
  for (const Case& c : {Case{4, 2}, Case{0.2f, 2 * (0.2f + 0.8f * 0.8f)}}) {  // a short flight grows as if 0.5 long
    SCOPED_TRACE(c.range);
    auto& t = MakeTarget({c.range * 0.5f, 0, 0});
    GameObject* o = Take("Slash", {0, 0, 0});
    auto* slash = o->GetComponent<Slash>();
    slash->damager = Damager(12, slash);
    slash->layerTarget = kEnemies;
    slash->Range = c.range;
    slash->size = 2;
    slash->Fire({1, 0});
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 0.4f);
    float last = 0;
    // The scale is read before each frame, so last is what the slash carried into its final one.
    // The cap of 120 frames stops the loop if the slash stays active.
    for (int i = 0; i < 120 && o->activeInHierarchy(); ++i) {
      last = o->transform().localScale().x;
      Frame();
    }
    EXPECT_FALSE(o->activeInHierarchy());
    EXPECT_NEAR(last, c.endScale, 1e-3);
    EXPECT_NEAR(o->transform().position().x, c.range, 1e-4);
    EXPECT_EQ(t.hits, 1);
    t.object->SetActive(false);
  }
}

}  // namespace
