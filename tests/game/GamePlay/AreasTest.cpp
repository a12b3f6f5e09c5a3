// The damage areas: puddles that tick, bursts that hit once, strikes on their
// animation events, the push of the sound wave and the tornado, and the
// immortality circle's count. Each ends by itself, back in the pool.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include <engine/anim/Animator.h>
#include <engine/core/Random.h>
#include <engine/math/Quaternion.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Base_TakeDamage.h"
#include "GamePlay/Character/Enemy/Enemy_Destroyed.h"
#include "GamePlay/Character/Enemy/StageRules.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Camera/CameraVibrate.h"
#include "GamePlay/Character/Enemy/Boss_Controller.h"
#include "GamePlay/Character/Hero/Hero_Immortal.h"
#include "GamePlay/Others/LoaderArc.h"
#include "GamePlay/Weapons/Burn.h"
#include "GamePlay/Weapons/FireBall.h"
#include "GamePlay/Weapons/HellBurn.h"
#include "GamePlay/Weapons/ImmortalCircle.h"
#include "GamePlay/Weapons/Bullet.h"
#include "GamePlay/Weapons/Meteor.h"
#include "GamePlay/Weapons/MiniGun_Attack.h"
#include "GamePlay/Weapons/MiniGun_Drop.h"
#include "GamePlay/Weapons/MiniGun_Life.h"
#include "GamePlay/Weapons/SoundWave.h"
#include "GamePlay/Weapons/SuperBoom.h"
#include "GamePlay/Weapons/TornadoStorm.h"
#include "Scripts/Others/PointerMovement.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Others/RemoteConfigClient.h"
#include "Templates/EnemyTemplates.h"
#include "game/FixedRemoteConfig.h"
#include "game/GamePlay/AreaFixture.h"

using engine::GameObject;
using engine::LayerMask;
using engine::Vector3;

namespace {

// For the areas whose layers the test sets by hand, the meteor and the tornado. The burns keep the
// layers of their templates.
const LayerMask kEnemies = LayerMask::Of(StageLayers::Enemy);

class AreasTest : public gametest::AreaFixture {
 public:
  // Goes through the pool, so the object may have lived before and still carry values from then;
  // callers set what they depend on.
  static GameObject* TakeArea(const char* name, Vector3 at) {
    return PoolingManager::GetObjectPooled(engine::Templates::Find(name), at);
  }
  // Fills in the values first and calls Action last, because Action sizes the puddle and deals its
  // first hit before it returns. Returns null if the pool gives no object or the object has no
  // Burn.
  static Burn* StartBurn(const char* name, Vector3 at, float damage, float range, float life) {
    GameObject* o = TakeArea(name, at);
    auto* burn = o ? o->GetComponent<Burn>() : nullptr;
    if (!burn) return nullptr;
    burn->damager = Damager(damage, burn);
    burn->Range = range;
    burn->timeLife = life;
    burn->Action();
    return burn;
  }
};

TEST_F(AreasTest, BurnHurtsAtOnceThenEveryTenthOfASecondUntilItsLifePlusHalfASecond) {
  struct Case {
    float life;
    // The last case has no life at all and still burns for the extra half second.
    float range;
  } cases[] = {{1.0f, 1.0f}, {0.5f, 2.0f}, {3.0f, 0.6f}, {0.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("life " + std::to_string(c.life) + " range " + std::to_string(c.range));
    // Enough health for every tick of the longest case, at half the range so that the centre is
    // clearly inside.
    auto& inside = MakeTarget({c.range * 0.5f, 0, 0}, 1e6f);
    Burn* burn = StartBurn("Burn", {0, 0, 0}, 10, c.range, c.life);
    ASSERT_NE(burn, nullptr);
    EXPECT_EQ(inside.hits, 1) << "the first hit comes inside Action";
    EXPECT_FLOAT_EQ(burn->transform()->localScale().x, 2.0f * c.range);
    // The two waits bracket the end: life + 0.4 s is before it, life + 0.6 s after.
    Seconds(c.life + 0.4);
    EXPECT_TRUE(burn->gameObject()->activeInHierarchy());
    Seconds(0.2);
    EXPECT_FALSE(burn->gameObject()->activeInHierarchy()) << "off after its life and half a second";
    // For a life of 1 s this is 1.5 / 0.1 = 15; the added 0.5 rounds instead of cutting off. One
    // more hit is allowed because the first comes at time zero and the last tick may fall right on
    // the switch-off.
    const int ticks = static_cast<int>((c.life + 0.5f) / 0.1f + 0.5f);
    EXPECT_GE(inside.hits, ticks);
    EXPECT_LE(inside.hits, ticks + 1);
    EXPECT_FLOAT_EQ(inside.lost(), 10.0f * static_cast<float>(inside.hits));
    const int after = inside.hits;
    Seconds(0.5);
    EXPECT_EQ(inside.hits, after) << "the switch-off stops the ticks";
    // Taken away so that the next case's puddle, at the same place, meets only its own target.
    inside.object->SetActive(false);
  }
}

TEST_F(AreasTest, BurnHurtsOnlyTargetsWhoseCentreLiesInsideItsRange) {
  auto& in = MakeTarget({0.2f, 0, 0});
  auto& out = MakeTarget({0, 0.3f, 0});  // its collider overlaps the circle, its centre does not
  auto& offLayer = MakeTarget({-0.1f, 0, 0}, 1000, StageLayers::Hero);  // not on the burn's layers
  Burn* burn = StartBurn("Burn", {0, 0, 0}, 5, 0.25f, 1.0f);
  EXPECT_FLOAT_EQ(burn->transform()->localScale().x, 0.5f);
  Seconds(0.55);
  // Hits at 0, 0.1, 0.2, 0.3, 0.4 and 0.5 s make six by 0.55 s.
  EXPECT_GE(in.hits, 6);
  EXPECT_EQ(out.hits, 0);
  EXPECT_EQ(offLayer.hits, 0);
}

TEST_F(AreasTest, EveryTargetOfAnAreaWorksOnItsOwnCopyOfTheRecord) {
  // Each of the two halves the record it is handed. On a shared record one would see 40 and the
  // other 20, and later ticks would go on shrinking.
  gametest::GreedyReceiver* a = MakeGreedy({0.1f, 0, 0});
  gametest::GreedyReceiver* b = MakeGreedy({-0.1f, 0, 0});
  Burn* burn = StartBurn("Burn", {0, 0, 0}, 40, 1.0f, 1.0f);
  Seconds(0.25);
  // By 0.25 s the hits at 0, 0.1 and 0.2 s are in. Several ticks are needed to see whether a
  // change carries over from one to the next.
  ASSERT_GE(a->taken.size(), 3u);
  for (float d : a->taken) EXPECT_FLOAT_EQ(d, 40.0f);
  for (float d : b->taken) EXPECT_FLOAT_EQ(d, 40.0f);
  EXPECT_FLOAT_EQ(burn->damager.damage, 40.0f) << "the area's own record is never written";
}

TEST_F(AreasTest, APooledBurnTakenAgainStartsAfreshWithItsNewValues) {
  // Stands where the second puddle will be, 3 units from the first, whose range is only 0.5.
  auto& t = MakeTarget({3, 0, 0}, 1e6f);
  // Ends at 0.2 + 0.5 = 0.7 s, so the wait of 1 s sees it back in the pool.
  Burn* first = StartBurn("Burn", {0, 0, 0}, 1, 0.5f, 0.2f);
  Seconds(1.0);
  ASSERT_FALSE(first->gameObject()->activeInHierarchy());
  EXPECT_EQ(t.hits, 0);
  Burn* again = StartBurn("Burn", {3, 0, 0}, 7, 1.5f, 1.0f);
  EXPECT_EQ(again, first) << "the pool hands the same puddle back";
  EXPECT_FLOAT_EQ(again->transform()->localScale().x, 3.0f);
  // The new life ends at 1.5 s. A switch-off counted from the old values would come at 0.7 s and
  // be noticed here.
  Seconds(1.4);
  EXPECT_TRUE(again->gameObject()->activeInHierarchy()) << "its old switch-off does not end the new life";
  // Ticks from 0 to 1.3 s make 14; the one at 1.4 s may or may not have fallen yet.
  EXPECT_GE(t.hits, 14);
  EXPECT_FLOAT_EQ(t.lost(), 7.0f * static_cast<float>(t.hits));
}

TEST_F(AreasTest, HellBurnHurtsWhatStandsInsideOnceAFifthOfASecondAfterFireAndEnds) {
  auto& stays = MakeTarget({0.5f, 0, 0});
  auto& leaves = MakeTarget({0, 0.5f, 0});
  auto& arrives = MakeTarget({5, 0, 0});
  GameObject* o = TakeArea("HellBurn", {0, 0, 0});
  auto* burst = o->GetComponent<HellBurn>();
  burst->damager = Damager(30, burst);
  burst->Range = 1.5f;
  burst->Fire();
  // The scale is the range itself here, where a Burn takes twice its range.
  EXPECT_FLOAT_EQ(o->transform().localScale().x, 1.5f);
  Seconds(0.1);
  // Moved out at 0.1 s, after Fire but before the hit, so the targets must be looked up at the
  // moment of the hit and not at Fire.
  leaves.object->transform().position({0, 4, 0});
  EXPECT_EQ(stays.hits, 0) << "nothing before 0.2 s";
  Seconds(0.15);
  EXPECT_EQ(stays.hits, 1);
  // Moved in at 0.25 s, just after the hit; a burst that kept on hurting would catch it.
  arrives.object->transform().position({-0.5f, 0, 0});
  // Brings the clock to 2.05 s, and the next wait to 2.25 s, either side of the end at 2.2 s.
  Seconds(1.8);
  EXPECT_EQ(stays.hits, 1) << "one hit only";
  EXPECT_EQ(leaves.hits, 0);
  EXPECT_EQ(arrives.hits, 0);
  EXPECT_TRUE(o->activeInHierarchy());
  Seconds(0.2);
  EXPECT_FALSE(o->activeInHierarchy()) << "out 2.2 s after Fire";
  EXPECT_FLOAT_EQ(stays.lost(), 30.0f);
}

TEST_F(AreasTest, MeteorHitsAtItsImpactEventShakesTheCameraAndThrowsItsFireBallPastTheOrigin) {
  auto* cameraNode = GameObject::Create("Shake");
  // Gives the meteor a camera shaker to find, with a plain object standing in for the camera.
  GameObject::Create("CameraVibrate")->AddComponent<CameraVibrate>()->cam = cameraNode;
  // 1.5 above the meteor and so within its range of 2; `aside`, at 4, is not.
  auto& under = MakeTarget({10, 1.5f, 0});  // off the fire ball's way
  auto& onTheWay = MakeTarget({0, 0.2f, 0});
  auto& aside = MakeTarget({10, 4, 0});
  GameObject* o = TakeArea("Meteor", {10, 0, 0});
  auto* m = o->GetComponent<Meteor>();
  m->damager = Damager(80, m);
  m->Range = 2;
  // No Fire call follows: the animation's events start everything, so damage, range and layers
  // must be in place before the first frame runs.
  m->layerTarget = kEnemies;
  Frames(3);
  EXPECT_FLOAT_EQ(m->explosiveObj->transform().localScale().x, 2.0f) << "sized by its first event";
  EXPECT_EQ(under.hits, 0) << "nothing before the impact";
  Seconds(0.55);
  EXPECT_EQ(under.hits, 1);
  EXPECT_EQ(aside.hits, 0);
  EXPECT_TRUE(CameraVibrate::Instance()->vibrating);
  FireBall* ball = nullptr;
  // The fire ball is an object of its own, so it is looked up in the scene; inactive ones are
  // skipped.
  for (FireBall* b : eng().FindObjectsOfType<FireBall>())
    if (b->gameObject()->activeInHierarchy()) ball = b;
  ASSERT_NE(ball, nullptr);
  const Vector3 goal = ball->pointerMovement->goal;
  // The way leads from x = 10 through the origin and on to -40, which is 50 units of flight.
  EXPECT_NEAR(goal.x, -40.0f, 1e-3f);
  EXPECT_NEAR(goal.y, 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(ball->damager.damage, 80.0f);
  Seconds(2.5);  // the ball crosses the origin
  EXPECT_EQ(onTheWay.hits, 1);
  // Over three seconds in all, and still the one hit from the impact.
  EXPECT_EQ(under.hits, 1) << "the meteor hits once";
  EXPECT_FALSE(o->activeInHierarchy()) << "its animation puts it away";
}

TEST_F(AreasTest, SuperBoomHitsOnceAtItsAnimationEventAndEnds) {
  // About 1.41 from the centre against a range of 2.5; `out` lies at 3.
  auto& in = MakeTarget({1, 1, 0});
  auto& out = MakeTarget({3, 0, 0});
  GameObject* o = TakeArea("SuperBoom", {0, 0, 0});
  auto* b = o->GetComponent<SuperBoom>();
  b->damager = Damager(300, b);
  b->Range = 2.5f;
  b->Fire();
  // Fire sizes the blast at once, but the damage waits for the animation event, so there is no hit
  // yet on the next check.
  EXPECT_FLOAT_EQ(b->explosiveObj->transform().localScale().x, 2.5f);
  EXPECT_EQ(in.hits, 0);
  Seconds(0.3);
  EXPECT_EQ(in.hits, 1);
  EXPECT_EQ(out.hits, 0);
  Seconds(0.7);
  EXPECT_EQ(in.hits, 1);
  EXPECT_FALSE(o->activeInHierarchy());
  EXPECT_FLOAT_EQ(in.lost(), 300.0f);
}

TEST_F(AreasTest, SoundWavePushesPlainEnemiesAwayAtThreeUnitsASecondAndLeavesBossesAlone) {
  auto& plain = MakeTarget({1, 0, 0});
  auto& diagonal = MakeTarget({-1, -1, 0});
  auto& boss = MakeTarget({0, 2, 0});
  // This component is what tells a boss from a plain enemy here; the target is otherwise like the
  // others and well inside the wave.
  boss.object->AddComponent<Boss_Controller>();
  auto& far = MakeTarget({0, -6, 0});
  GameObject* o = TakeArea("SoundWave", {0, 0, 0});
  // Action is given only a duration, so the reach comes from the scale: 5 units leave the target
  // at 6 outside.
  o->transform().localScale({5, 5, 5});
  o->GetComponent<SoundWave>()->Action(1.0f);
  Seconds(1.0);
  // One second at 3 units a second takes it from 1 to 4.
  EXPECT_NEAR(plain.object->transform().position().x, 4.0f, 0.1f);
  EXPECT_NEAR(plain.object->transform().position().y, 0.0f, 1e-4f);
  const Vector3 d = diagonal.object->transform().position();
  // The same 3 units split evenly over both axes, about 2.12 each, so it ends near -3.12. Equal x
  // and y show that the push points straight away from the centre.
  EXPECT_NEAR(d.x, -1.0f - 3.0f / std::sqrt(2.0f), 0.1f);
  EXPECT_NEAR(d.x, d.y, 1e-3f);
  EXPECT_FLOAT_EQ(boss.object->transform().position().y, 2.0f);
  EXPECT_FLOAT_EQ(far.object->transform().position().y, -6.0f);
  EXPECT_EQ(plain.hits, 0) << "no damage";
  Seconds(0.1);
  EXPECT_FALSE(o->activeInHierarchy());
  const float x = plain.object->transform().position().x;
  // A push that left a speed behind on the body would show as further drift once the wave is gone.
  Seconds(0.5);
  EXPECT_FLOAT_EQ(plain.object->transform().position().x, x);
}

class ImmortalCircleTest : public AreasTest {
 public:
  // Replaces `hero` with a new target on the hero layer, so that each case starts with a count of
  // its own.
  Hero_Immortal* MakeHero(Vector3 at) {
    hero = &MakeTarget(at, 1000, StageLayers::Hero);
    return hero->object->AddComponent<Hero_Immortal>();
  }
  static ImmortalCircle* StartCircle(Vector3 at, float range, float time) {
    auto* c = TakeArea("ImmortalCircle", at)->GetComponent<ImmortalCircle>();
    c->Action(range, time);
    return c;
  }
  gametest::Target* hero = nullptr;
};

TEST_F(ImmortalCircleTest, EnteringCountsOneAndLeavingOneLessWhicheverWayItLeaves) {
  struct Case {
    const char* how;
  } cases[] = {{"walks out"}, {"circle ends"}, {"circle switched off"}, {"hero switched off"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Begins outside the circle, so the count can be seen going from 0 to 1 on entry.
    Hero_Immortal* immortal = MakeHero({5, 0, 0});
    ImmortalCircle* circle = StartCircle({0, 0, 0}, 2, 1.0f);
    EXPECT_FLOAT_EQ(circle->transform()->localScale().x, 2.0f);
    Frames(3);
    EXPECT_EQ(immortal->count, 0);
    hero->object->transform().position({0.5f, 0, 0});
    // Entry and exit are noticed by the physics step, so a few frames go by after each move.
    Frames(3);
    EXPECT_EQ(immortal->count, 1);
    const std::string how = c.how;
    if (how == "walks out") hero->object->transform().position({5, 0, 0});
    // Together with the six frames before it this comes to 1.1 s, past the circle's life of 1 s.
    if (how == "circle ends") Seconds(1.0);
    if (how == "circle switched off") circle->gameObject()->SetActive(false);
    // The harder way out: the count sits on the object being switched off and must still come
    // down.
    if (how == "hero switched off") hero->object->SetActive(false);
    Frames(3);
    EXPECT_EQ(immortal->count, 0);
    if (how == "circle ends") {
      EXPECT_FALSE(circle->gameObject()->activeInHierarchy());
    }
    // Whichever way the case ended, both are put away so that nothing overlaps the next case's
    // circle.
    hero->object->SetActive(false);
    circle->gameObject()->SetActive(false);
    Frames(2);
  }
}

TEST_F(ImmortalCircleTest, AHeroInTwoOverlappingCirclesStaysImmortalUntilItHasLeftBoth) {
  Hero_Immortal* immortal = MakeHero({0, 0, 0});
  StartCircle({-0.5f, 0, 0}, 1, 5.0f);
  StartCircle({0.5f, 0, 0}, 1, 5.0f);
  Frames(3);
  // Both circles, of radius 1 and centred half a unit to either side, hold the hero. With a
  // yes-or-no flag instead of a count, leaving the first would end the immortality.
  EXPECT_EQ(immortal->count, 2);
  // Now 1.7 from the left centre and 0.7 from the right one.
  hero->object->transform().position({1.2f, 0, 0});  // out of the left one
  Frames(3);
  EXPECT_EQ(immortal->count, 1);
  EXPECT_TRUE(immortal->IsImmortal());
  hero->object->transform().position({4, 0, 0});
  Frames(3);
  EXPECT_EQ(immortal->count, 0);
}

TEST_F(ImmortalCircleTest, ItsLoaderShowsTheTimeLeft) {
  ImmortalCircle* circle = StartCircle({0, 0, 0}, 1, 2.0f);
  EXPECT_NEAR(circle->loader->fillAmount(), 1.0f, 1e-3f);
  Seconds(0.5);
  // 1.5 of 2 s left is 0.75; a second later 0.5 of 2 s is 0.25.
  EXPECT_NEAR(circle->loader->fillAmount(), 0.75f, 0.02f);
  Seconds(1.0);
  EXPECT_NEAR(circle->loader->fillAmount(), 0.25f, 0.02f);
  Seconds(0.6);
  EXPECT_FALSE(circle->gameObject()->activeInHierarchy());
}

TEST_F(AreasTest, TornadoFliesTwentyUnitsThroughWallsHurtingAndPushingWhatItMeets) {
  auto& a = MakeTarget({4, 0, 0});
  auto* body = a.object->GetComponent<engine::Rigidbody2D>();
  // A force does not move a kinematic body, so this one is made dynamic to let the push show in
  // its velocity.
  body->isKinematic(false);
  auto& b = MakeTarget({12, 0.3f, 0});
  // Three units past the end of the 20-unit flight.
  auto& beyond = MakeTarget({23, 0, 0});
  MakeWall({8, 0, 0}, {0.5f, 4});
  GameObject* o = TakeArea("TornadoStorm", {0, 0, 0});
  auto* t = o->GetComponent<TornadoStorm>();
  t->damager = Damager(50, t);
  t->layerTarget = kEnemies;
  t->Fire({1, 0, 0});  // a point one unit away: it still flies 20
  Seconds(0.65);
  EXPECT_EQ(a.hits, 1);
  EXPECT_GT(body->velocity().x, 5.0f) << "a force of 500 along the flight";
  EXPECT_NEAR(body->velocity().y, 0.0f, 1e-3f);
  // Stops the pushed body and makes it kinematic again, so it waits in the tornado's path and is
  // met a second time.
  body->velocity({0, 0});
  body->isKinematic(true);
  Seconds(3.0);
  EXPECT_EQ(a.hits, 2) << "pushed out ahead of it, it is met again: a new entry";
  EXPECT_EQ(b.hits, 1) << "beyond the wall";
  EXPECT_EQ(beyond.hits, 0);
  EXPECT_FALSE(o->activeInHierarchy()) << "out at the end of its flight";
  EXPECT_FLOAT_EQ(b.lost(), 50.0f);
}

// Enemies leave poison only in hard normal stages when the remote switch is 2.
class EnemyPoisonTest : public AreasTest {
 public:
  // The enemies may be registered after the pool is set up because they are instantiated straight
  // from the registry. The poison they leave comes with the area templates, which are registered
  // earlier.
  void SetUp() override {
    AreasTest::SetUp();
    templates::RegisterEnemyTemplates();
  }
  // Makes `n` new slimes (the switch is read when an enemy is made) and kills
  // them where they stand; the poison pools live afterwards.
  std::vector<Burn*> KillNewSlimes(int n) {
    for (int i = 0; i < n; ++i) {
      // Ten to a row and 3 units apart, so 60 slimes fill six rows and their pools lie apart.
      GameObject* e = engine::Instantiate(engine::Templates::Find("Enemy_Slime"),
                                          Vector3{static_cast<float>(i % 10) * 3.0f, static_cast<float>(i / 10) * 3.0f, 0},
                                          engine::Quaternion::identity());
      e->GetComponent<ObjectInit>()->InitObject();
      e->GetComponent<Base_TakeDamage>()->KnockedDown();
    }
    Frames(3);
    std::vector<Burn*> pools;
    // Collects every live Burn in the scene, so pools from an earlier call must have been switched
    // off first.
    for (Burn* b : eng().FindObjectsOfType<Burn>())
      if (b->gameObject()->activeInHierarchy()) pools.push_back(b);
    return pools;
  }
};

TEST_F(EnemyPoisonTest, KilledEnemiesLeavePoisonOnlyInHardNormalStagesWhenTheSwitchIsTwo) {
  // The two cases with poison differ in level; each of the others breaks a single condition: the
  // level, the switch or the mode.
  struct Case {
    GameMode mode;
    GameLevel level;
    int remote;
    bool poison;
  } cases[] = {
      {GameMode::normal, GameLevel::hard, 2, true},    {GameMode::normal, GameLevel::veryhard, 2, true},
      {GameMode::normal, GameLevel::normal, 2, false}, {GameMode::normal, GameLevel::hard, 1, false},
      {GameMode::arena, GameLevel::hard, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(static_cast<int>(c.mode)) + " level " +
                 std::to_string(static_cast<int>(c.level)) + " switch " + std::to_string(c.remote));
    // Mode, level, stage and remote value are all set before the slimes are made, since an enemy
    // reads the switch when it is created.
    GameSetup::gameMode = c.mode;
    GameSetup::gameLevel = c.level;
    GameSetup::stageSelected = 6;
    RemoteConfigClient::Use(std::make_shared<gametest::FixedRemoteConfig>(
        std::map<std::string, nlohmann::json>{{"type_hard_mode", c.remote}}));
    // The same seed for each case, so that their draws do not depend on which cases ran before.
    engine::Random::InitState(3);
    std::vector<Burn*> pools = KillNewSlimes(60);  // about one in six leaves a pool
    if (!c.poison) {
      EXPECT_TRUE(pools.empty());
      continue;
    }
    // One in six of 60 is about 10; the bounds of 3 and 20 leave wide room for chance.
    EXPECT_GE(pools.size(), 3u);
    EXPECT_LE(pools.size(), 20u);
    for (Burn* b : pools) {
      EXPECT_EQ(b->gameObject()->name(), "Poison");
      EXPECT_FLOAT_EQ(b->damager.damage, 1000.0f) << "500 at stage 1, twice that at stage 6";
      EXPECT_FLOAT_EQ(b->Range, 0.65f);
      EXPECT_FLOAT_EQ(b->timeLife, 15.0f);
      EXPECT_TRUE(b->layerTarget.Contains(StageLayers::Hero));
      EXPECT_FALSE(b->layerTarget.Contains(StageLayers::Enemy));
      // Left on, these would be counted with the next case's pools.
      b->gameObject()->SetActive(false);
    }
  }
}

TEST_F(EnemyPoisonTest, APoisonPoolHurtsTheHeroStandingInIt) {
  GameSetup::stageSelected = 1;
  auto& hero = MakeTarget({0.3f, 0, 0}, 1e6f, StageLayers::Hero);
  // StartBurn sets no layers, so the hero is hurt because of the layers the Poison template brings
  // along.
  Burn* pool = StartBurn("Poison", {0, 0, 0}, 500.0f * StageRules::PoisonDamageFactor(), 0.65f, 15.0f);
  Seconds(1.0);
  EXPECT_GE(hero.hits, 10);
  // At stage 1 the factor comes to 1, so each hit costs exactly 500.
  EXPECT_FLOAT_EQ(hero.lost(), 500.0f * static_cast<float>(hero.hits));
  // 15.6 s in all, just past the life of 15 s and the extra half second.
  Seconds(14.6);
  EXPECT_FALSE(pool->gameObject()->activeInHierarchy());
}

}  // namespace

// The mini-gun, dropped as its dropper does it.
namespace {

class MiniGunTest : public AreasTest {
 public:
  struct Gun {
    GameObject* object = nullptr;
    MiniGun_Attack* attack = nullptr;
    MiniGun_Life* life = nullptr;
  };
  // The dropper's steps, in order: take, start, life, listener, the two records.
  Gun Drop(Vector3 at, float timeLife, float damage, bool listen = true) {
    Gun g;
    g.object = TakeArea("MiniGun", at);
    g.object->GetComponent<ObjectInit>()->InitObject();
    g.life = g.object->GetComponent<MiniGun_Life>();
    g.life->Action(timeLife);
    if (listen) g.life->onDestroyed = [this](GameObject* gun) { destroyed.push_back(gun); };
    g.attack = g.object->GetComponent<MiniGun_Attack>();
    g.attack->damager = Damager(damage, g.attack);
    auto* drop = g.object->GetComponent<MiniGun_Drop>();
    // The landing blast has its own record at ten times the bullets' damage. It is set after the
    // start but in time, as the blast waits for the landing event.
    drop->damager = Damager(damage * 10.0f, drop);
    return g;
  }
  // Whether a bullet left the muzzle this frame.
  bool Fired(const Gun& g) {
    const Vector3 muzzle = g.attack->posAttack->position();
    for (Bullet* b : eng().FindObjectsOfType<Bullet>()) {
      if (!b->gameObject()->activeInHierarchy()) continue;
      const Vector3 p = b->transform()->position();
      if (engine::Vector2::Distance({p.x, p.y}, {muzzle.x, muzzle.y}) < 0.26f) return true;
    }
    return false;
  }
  // The angle between the gun's body and the way to its target, in degrees.
  static float AimError(const Gun& g) {
    const Vector3 t = g.attack->target.get()->transform().position();
    const Vector3 p = g.object->transform().position();
    const auto want = engine::Quaternion::LookUpAt({t.x - p.x, t.y - p.y});
    return engine::Quaternion::Angle(want, g.attack->bodyRotate->rotation());
  }
  std::vector<GameObject*> destroyed;
};

TEST_F(MiniGunTest, ItsLandingBlastHurtsWhatLiesWithinThreeOnceAtTheLandingEvent) {
  // About 2.24 from the gun and so inside the blast's 3 units; `far`, at 3.5, is just outside.
  auto& near = MakeTarget({2, 1, 0}, 1e6f);
  auto& far = MakeTarget({0, -3.5f, 0}, 1e6f);
  Gun g = Drop({0, 0, 0}, 10, 5);
  EXPECT_EQ(near.hits, 0);
  Seconds(0.6);
  // Checked while the gun is still landing, because its bullets would add to the loss later: 5 *
  // 10 = 50 is the blast alone.
  EXPECT_EQ(near.hits, 1);
  EXPECT_FLOAT_EQ(near.lost(), 50.0f) << "ten times the bullets' damage";
  EXPECT_EQ(far.hits, 0);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(far.lost(), 0.0f);
  (void)g;
}

TEST_F(MiniGunTest, ItWaitsForTheLandingThenFiresEveryTenthOfASecondOnlyWhileAimedWithinTenDegrees) {
  auto& a = MakeTarget({0.5f, 4, 0}, 1e6f);
  Gun g = Drop({0, 0, 0}, 30, 5);
  int early = 0;
  for (int f = 0; f < 70; ++f) {  // 1.17 s
    Frame();
    early += Fired(g) ? 1 : 0;
  }
  EXPECT_EQ(early, 0) << "no shot while it lands";
  // The target is already chosen during the landing; only the firing is held back.
  EXPECT_EQ(g.attack->target.get(), a.object);
  int shots = 0;
  for (int f = 0; f < 60; ++f) {
    Frame();
    shots += Fired(g) ? 1 : 0;
  }
  // Ten shots a second, give or take one for where the first of them falls.
  EXPECT_GE(shots, 9);
  EXPECT_LE(shots, 11);
  // A new target behind it: no shot until the body has turned within 10 degrees.
  auto& b = MakeTarget({0, -4, 0}, 1e6f);
  // Losing the old target forces the choice of the new one, which lies nearly half a turn away.
  a.object->SetActive(false);
  Frame();
  EXPECT_EQ(g.attack->target.get(), b.object) << "the lost target is replaced in the same frame";
  EXPECT_FALSE(g.attack->lookTarget);
  int turned = 0;
  for (int f = 0; f < 60; ++f) {
    Frame();
    if (Fired(g)) {
      // Half a degree of slack over the limit of 10.
      EXPECT_LT(AimError(g), 10.5f) << "frame " << f;
      ++turned;
    }
  }
  EXPECT_GE(turned, 5);
  Seconds(1.5);
  // Bullets do reach the new target, so the shots counted above were really flying its way.
  EXPECT_GT(b.hits, 5);
}

TEST_F(MiniGunTest, ATargetWalkingOutOfRangeIsReplacedAtOnceAndWithNoneLeftItStopsFiring) {
  auto& a = MakeTarget({0, 4, 0}, 1e6f);
  auto& b = MakeTarget({3, 3, 0}, 1e6f);
  Gun g = Drop({0, 0, 0}, 30, 5);
  Seconds(1.5);
  ASSERT_EQ(g.attack->target.get(), a.object);
  // From 4 to 6.5 units, out of the gun's reach, while `b` at about 4.24 is still within it.
  a.object->transform().position({0, 6.5f, 0});
  Frames(2);  // the physics step sees it leave
  EXPECT_EQ(g.attack->target.get(), b.object);
  b.object->transform().position({7, 0, 0});
  Frames(2);
  EXPECT_EQ(g.attack->target.get(), nullptr);
  // Lets the last bullets clear the muzzle, so that the count below sees only new shots.
  Frames(10);
  int shots = 0;
  for (int f = 0; f < 60; ++f) {
    Frame();
    shots += Fired(g) ? 1 : 0;
  }
  EXPECT_EQ(shots, 0);
}

TEST_F(MiniGunTest, AtTheEndOfItsLifeItTellsItsDropperHidesAndGoesBackToThePool) {
  Gun g = Drop({0, 0, 0}, 2.0f, 5);
  Seconds(1.9);
  EXPECT_TRUE(destroyed.empty());
  Seconds(0.2);
  ASSERT_EQ(destroyed.size(), 1u);
  EXPECT_EQ(destroyed.front(), g.object);
  EXPECT_TRUE(g.object->GetComponent<engine::Animator>()->IsInState("Hide"));
  EXPECT_TRUE(g.object->activeInHierarchy()) << "still there while it hides";
  // 2.5 s in all: the life of 2 s, then the hiding animation, whose end puts the gun away.
  Seconds(0.4);
  EXPECT_FALSE(g.object->activeInHierarchy());
  // Cleared early by a dropper that does not listen: it only hides.
  Gun h = Drop({0, 0, 0}, 30.0f, 5, false);
  EXPECT_EQ(h.object, g.object) << "the pool hands the same gun back";
  // The reused gun still has the listener of the first drop, which would add a second entry to
  // `destroyed`.
  h.life->onDestroyed = nullptr;
  Seconds(0.6);
  // Ends the gun long before its 30 s are up; with no listener set, it must still hide and leave.
  h.life->DestroyGun();
  Seconds(0.4);
  EXPECT_FALSE(h.object->activeInHierarchy());
  EXPECT_EQ(destroyed.size(), 1u);
}

TEST_F(MiniGunTest, AGunFiringWhenItsLifeEndsStillHidesAndGoesBackToThePool) {
  auto& a = MakeTarget({0, 4, 0}, 1e6f);
  Gun g = Drop({0, 0, 0}, 2.0f, 5);
  // Long enough for the gun to have landed and been firing for most of a second when its life
  // ends.
  Seconds(2.1);
  ASSERT_EQ(destroyed.size(), 1u);
  auto* anim = g.object->GetComponent<engine::Animator>();
  EXPECT_TRUE(anim->IsInState("Hide"));
  // It fires on while it fades (every tenth of a second), and the recoil
  // does not take it out of its fade.
  int shots = 0;
  // At most a quarter of a second, room for two or three shots, and the loop stops as soon as the
  // gun is gone.
  for (int f = 0; f < 15 && g.object->activeInHierarchy(); ++f) {
    Frame();
    shots += Fired(g) ? 1 : 0;
    // Asked again because the frame just run may have put the gun away, and then its state no
    // longer matters.
    if (g.object->activeInHierarchy()) {
      EXPECT_TRUE(anim->IsInState("Hide")) << "frame " << f;
    }
  }
  EXPECT_GE(shots, 1) << "still firing while it hides";
  Seconds(0.3);
  EXPECT_FALSE(g.object->activeInHierarchy()) << "a firing gun hid for ever";
  EXPECT_GT(a.hits, 0);
}

}  // namespace
