// The shared shots: straight, freezing, exploding, curved, chained, returning
// and thrown; the fire ball and the boss's growing cube. Each flies, hits and
// ends by itself, back in the pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <engine/anim/Animator.h>
#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>

#include <engine/core/Random.h>

#include "GamePlay/Character/Enemy/IFreeze.h"
#include "GamePlay/Character/Hero/Hero_Slowdown.h"
#include "GamePlay/Character/IDamageable.h"
#include "Scripts/Others/PointerMovement.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "GamePlay/Weapons/Boomerang.h"
#include "GamePlay/Weapons/BubbleAttacker.h"
#include "GamePlay/Weapons/Bullet.h"
#include "GamePlay/Weapons/BulletAOE.h"
#include "GamePlay/Weapons/BulletBouncing.h"
#include "GamePlay/Weapons/BulletCurve.h"
#include "GamePlay/Weapons/BulletFreeze.h"
#include "GamePlay/Weapons/Bumerang.h"
#include "GamePlay/Weapons/FireBall.h"
#include "GamePlay/Weapons/MatrixBullet.h"
#include "GamePlay/Weapons/Slash.h"
#include "Scenes/StageLauncher.h"
#include "game/GamePlay/ShotFixture.h"
#include "game/GameSceneFixture.h"

using engine::GameObject;
using engine::LayerMask;
using engine::Vector3;

namespace {

// Nearly every test here follows one path: place targets and walls, take a shot from the pool by
// its template name, arm it with a damage record and, where it has one, a target mask, fire it,
// then step frames at 60 a second and read hit counts, lost health, position and active state.
// Arming comes before firing, and an inactive object is the sign that a shot has ended. Tests that
// loop over cases share one scene, so they switch off the targets or walls of each case before the
// next. The last test leaves the bare scene for a real stage with its live hero.
const LayerMask kEnemies = LayerMask::Of(StageLayers::Enemy);

class ShotsTest : public gametest::ShotFixture {
 public:
  // Takes a straight-flying shot, arms it against the enemies and fires it at `aim`.
  GameObject* FireStraight(const std::string& name, Vector3 at, Vector3 aim, float damage = 10) {
    return FireStraight(Take(name, at), aim, damage);
  }
  // Picks the first of the four shot types found on the object, arms it and fires it. An object
  // with none of them, such as a Slash, comes back unarmed and unfired, so its caller must do
  // both. BulletAOE gets a range of 2 instead of a target mask, and the exploding-shot tests place
  // their targets around that number.
  static GameObject* FireStraight(GameObject* o, Vector3 aim, float damage = 10) {
    if (auto* s = o->GetComponent<Bullet>()) {
      s->damager = Damager(damage, s);
      s->layerTarget = kEnemies;
      s->Fire(aim);
    } else if (auto* f = o->GetComponent<BulletFreeze>()) {
      f->damager = Damager(damage, f);
      f->layerTarget = kEnemies;
      f->Fire(aim);
    } else if (auto* a = o->GetComponent<BulletAOE>()) {
      a->damager = Damager(damage, a);
      a->Range = 2;
      a->Fire(aim);
    } else if (auto* b = o->GetComponent<Bumerang>()) {
      b->damager = Damager(damage, b);
      b->layerTarget = kEnemies;
      b->Fire(aim);
    }
    return o;
  }
};

TEST_F(ShotsTest, BulletFliesTwentyUnitsThroughEveryTargetHurtingEachOnceThenGoesBackToThePool) {
  auto& near = MakeTarget({2, 0, 0});
  // Its centre lies 0.3 off the line of flight, inside the 0.4 radius, so the bullet still crosses
  // it.
  auto& far = MakeTarget({5, 0.3f, 0});
  // The near edge is at 20.6, just past the end of a flight of 20 units, so a hit here would mean
  // the bullet flew too far.
  auto& beyond = MakeTarget({21, 0, 0});
  GameObject* shot = FireStraight("Bullet", {0, 0, 0}, {3, 0, 0}, 25);  // aimed 3 units away
  Seconds(0.5);
  EXPECT_TRUE(shot->activeInHierarchy());
  Seconds(1.5);
  EXPECT_EQ(near.hits, 1);
  EXPECT_FLOAT_EQ(near.lost(), 25);
  EXPECT_EQ(far.hits, 1);
  EXPECT_EQ(beyond.hits, 0);
  EXPECT_FALSE(shot->activeInHierarchy());
  // Switching the shot off leaves its transform alone, so the end point can still be read. The aim
  // was 3 units away, so reaching 20 shows that the aim gives only the direction.
  EXPECT_NEAR(shot->transform().position().x, 20, 1e-3);
  EXPECT_EQ(Take("Bullet", {0, 0, 0}), shot);  // reused by the next launch
}

TEST_F(ShotsTest, ASlowShotInsideATargetForManyStepsHurtsItOnce) {
  auto& t = MakeTarget({1, 0, 0});
  GameObject* shot = FireStraight("BulletFreeze", {0, 0, 0}, {1, 0, 0});
  // Set after firing, so the test relies on the mover reading its speed during the flight. In 4 s
  // the shot covers 2 units, which takes it past the target's far edge at 1.4, so the whole
  // overlap is tested.
  shot->GetComponent<PointerMovement>()->speed = 0.5f;  // about 2 s inside the target
  Seconds(4);
  EXPECT_EQ(t.hits, 1);
}

TEST_F(ShotsTest, WallsOfTheBlockingLayerEndTheShotsThatStopThere) {
  struct Case {
    const char* name;
    bool useBlock;
    bool endsAtWall;
  };
  const Case cases[] = {
      {"Bullet", true, true},         {"Bullet", false, false},  // the bullet stops at walls only when its mover cuts there
      {"BulletFreeze", false, true},  {"BulletAOE", false, true}, {"Bumerang", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.useBlock ? " cutting" : ""));
    // The wall spans x from 5.5 to 6.5. A shot that ends before 6 was stopped by it, and one found
    // beyond 7 has gone right through.
    GameObject* wall = MakeWall({6, 0, 0}, {1, 10});
    GameObject* shot = Take(c.name, {0, 0, 0});
    // Written for every case, true or false, because the pool may hand back the Bullet of the case
    // before with its old setting.
    shot->GetComponent<PointerMovement>()->useBlock = c.useBlock;
    FireStraight(shot, {1, 0, 0});
    Seconds(1.2);
    if (c.endsAtWall) {
      EXPECT_FALSE(shot->activeInHierarchy());
      EXPECT_LT(shot->transform().position().x, 6.0f);
    } else {
      EXPECT_TRUE(shot->activeInHierarchy());
      EXPECT_GT(shot->transform().position().x, 7.0f);
    }
    // Long enough for a shot that passed the wall to reach the end of its own flight, so both
    // kinds finish inactive.
    Seconds(1.5);
    EXPECT_FALSE(shot->activeInHierarchy());
    wall->SetActive(false);
    Frame();
  }
}

TEST_F(ShotsTest, ShotsThatCanBeShotDownEndAtOnceWhateverTheDamage) {
  struct Case {
    const char* name;
    const char* effect;
  };
  for (const Case& c : {Case{"Bullet", "Explosive_Shot"}, Case{"BulletFreeze", "Explosive_Freeze"},
                        Case{"Bumerang", nullptr}, Case{"Slash", nullptr}}) {
    SCOPED_TRACE(c.name);
    GameObject* shot = FireStraight(c.name, {0, 0, 0}, {1, 0, 0});
    // FireStraight does nothing for a Slash, so it is fired here, with a direction rather than an
    // aim point.
    if (auto* slash = shot->GetComponent<Slash>()) slash->Fire({1, 0});
    // Effects of earlier cases may still be alive, so the check is for one more than before, not
    // for a total of one.
    const int effectsBefore = c.effect ? Live(c.effect) : 0;
    Frame();
    Damager none(0, nullptr);
    shot->GetComponent<IDamageable>()->TakeDamage(none);
    EXPECT_FALSE(shot->activeInHierarchy());
    if (c.effect) {
      EXPECT_EQ(Live(c.effect), effectsBefore + 1);
    }
  }
}

TEST_F(ShotsTest, HitsPushTheTargetsBodyAlongTheFlight) {
  struct Case {
    const char* name;
    float push;  // the force of one hit, held for one physics step
  };
  // A force held for one step changes speed by force x step / mass: 200 x 0.02 / 10 = 0.4 units
  // per second at 50 steps a second.
  for (const Case& c : {Case{"Bullet", 2 * 100}, Case{"BulletFreeze", 200}, Case{"Slash", 200}}) {
    SCOPED_TRACE(c.name);
    auto& t = MakeTarget({0, 2, 0});
    auto* body = t.object->GetComponent<engine::Rigidbody2D>();
    // The fixture gives targets a kinematic body, which forces do not move. It has to be dynamic
    // for the push to show as velocity.
    body->bodyType(engine::RigidbodyType2D::Dynamic);
    body->mass(10);
    GameObject* o = Take(c.name, {0, 0, 0});
    if (auto* slash = o->GetComponent<Slash>()) {
      slash->damager = Damager(1, slash);
      slash->layerTarget = kEnemies;
      slash->Range = 4;
      slash->Fire({0, 1});
    } else {
      FireStraight(o, {0, 1, 0});
    }
    // Stops at the frame of the hit, since the shots need not arrive at the same time.
    for (int i = 0; i < 60 && t.hits == 0; ++i) Frame();
    ASSERT_EQ(t.hits, 1);
    // Two frames last about 33 ms, longer than one physics step of 20 ms, so the force has been
    // turned into velocity by the time it is read.
    Frames(2);
    EXPECT_NEAR(body->velocity().x, 0, 1e-4);
    EXPECT_NEAR(body->velocity().y, c.push * engine::Time::fixedDeltaTime() / 10, 1e-3);
    t.object->SetActive(false);
    // Gives the shot time to finish its flight before the next case puts a new target in the same
    // place.
    Seconds(2);
  }
}

// Stands in for an enemy that can be frozen. It keeps every duration it receives, so comparing the
// list with a single 1.5 checks both the value and that the freeze came exactly once.
struct FreezeProbe : engine::Component, IFreeze {
  std::vector<float> times;
  void Freeze(float time) override { times.push_back(time); }
};

TEST_F(ShotsTest, FreezingShotHurtsAndFreezesEveryTargetItPassesWithoutExploding) {
  auto& a = MakeTarget({2, 0, 0});
  auto& b = MakeTarget({4, 0, 0});
  auto* probeA = a.object->AddComponent<FreezeProbe>();
  auto* probeB = b.object->AddComponent<FreezeProbe>();
  GameObject* shot = Take("BulletFreeze", {0, 0, 0});
  shot->GetComponent<BulletFreeze>()->timeFreeze = 1.5f;
  FireStraight(shot, {1, 0, 0});
  Seconds(0.6);
  EXPECT_EQ(Live("Explosive_Freeze"), 0);  // no effect on a target hit
  EXPECT_EQ(a.hits, 1);
  EXPECT_EQ(b.hits, 1);
  EXPECT_EQ(probeA->times, std::vector<float>{1.5f});
  EXPECT_EQ(probeB->times, std::vector<float>{1.5f});
}

TEST_F(ShotsTest, ExplodingShotHurtsOnlyWhatIsWithinRangeOfTheWallItHits) {
  auto& passed = MakeTarget({1.5f, 0, 0});  // touched on the way: ignored
  // The wall's near face is at x = 4.5. Measured from there this target's centre is about 1.4
  // away, within the range of 2, while the outside one is about 2.8 away and, even less its 0.4
  // radius, stays beyond it.
  auto& inside = MakeTarget({4.2f, 1.4f, 0});
  auto& outside = MakeTarget({4.2f, 2.8f, 0});
  MakeWall({5, 0, 0}, {1, 10});
  GameObject* shot = FireStraight("BulletAOE", {0, 0, 0}, {1, 0, 0}, 40);
  // Leaves the loop as soon as the shot ends, so the explosion effect is still alive when it is
  // counted below.
  for (int i = 0; i < 60 && shot->activeInHierarchy(); ++i) Frame();
  EXPECT_FALSE(shot->activeInHierarchy());
  EXPECT_EQ(passed.hits, 0);
  EXPECT_EQ(inside.hits, 1);
  EXPECT_FLOAT_EQ(inside.lost(), 40);
  EXPECT_EQ(outside.hits, 0);
  ASSERT_EQ(Live("Explosive_Area"), 1);
  for (GameObject* o : eng().ActiveScene()->GetRootGameObjects())
    if (o->name() == "Explosive_Area" && o->activeInHierarchy()) {
      // The effect is scaled to the shot's Range, which FireStraight set to 2.
      EXPECT_EQ(o->transform().localScale().x, 2.0f);
    }
}

TEST_F(ShotsTest, ExplodingShotGoesOutSilentlyAtTheEndOfItsFlight) {
  // About 1.1 from the end point at x = 20, so an explosion of range 2 there would hurt it, yet 1
  // unit off the line, so the flight itself does not touch it. No hits therefore means no
  // explosion.
  auto& t = MakeTarget({20.5f, 1.0f, 0});  // near the end point
  GameObject* shot = FireStraight("BulletAOE", {0, 0, 0}, {1, 0, 0});
  Seconds(2.5);
  EXPECT_FALSE(shot->activeInHierarchy());
  EXPECT_EQ(t.hits, 0);
  EXPECT_EQ(Live("Explosive_Area"), 0);
}

TEST_F(ShotsTest, CurvedShellBowsByItsCurveAndExplodesAtItsAimPoint) {
  struct Case {
    float curve;
    float bow;  // the furthest sideways point of a flight along +x
  };
  // The expected bow is half the curve, and its sign chooses the side: 2 bows to +1, -2 to -1.
  for (const Case& c : {Case{0, 0}, Case{2, 1}, Case{-2, -1}}) {
    SCOPED_TRACE(c.curve);
    auto& atAim = MakeTarget({6, 0.5f, 0});
    auto& aside = MakeTarget({6, 2.5f, 0});
    GameObject* o = Take("BulletCurve", {0, 0, 0});
    auto* shell = o->GetComponent<BulletCurve>();
    shell->damager = Damager(30, shell);
    shell->layerTarget = kEnemies;
    shell->Range = 1.5f;
    shell->curve = c.curve;
    shell->Fire({6, 0, 0});
    float bow = 0;
    // Keeps the signed y of the point furthest from the straight line, so a bow to the wrong side
    // fails too.
    for (const Vector3& p : shell->path()) bow = std::abs(p.y) > std::abs(bow) ? p.y : bow;
    EXPECT_NEAR(bow, c.bow, 0.02f);
    Frames(10);
    const Vector3 before = o->transform().position();
    Frame();
    const Vector3 step = o->transform().position() - before;
    // The dot product of two unit vectors is 1 only when they point the same way, so the shell's
    // up axis must follow its latest step along the curve.
    EXPECT_NEAR(engine::Vector2::Dot(engine::Vector2(o->transform().up()), engine::Vector2(step).normalized()), 1, 1e-3);
    Seconds(2);
    EXPECT_FALSE(o->activeInHierarchy());
    EXPECT_NEAR(o->transform().position().x, 6, 0.1f);
    EXPECT_NEAR(o->transform().position().y, 0, 0.1f);
    EXPECT_EQ(atAim.hits, 1);
    EXPECT_EQ(aside.hits, 0);
    atAim.object->SetActive(false);
    aside.object->SetActive(false);
  }
}

TEST_F(ShotsTest, ChainShotNeverHitsItsLastTargetTwiceInARow) {
  // The spread is the largest number of hits. Each hit adds its target's letter to the order, so
  // with two targets and a spread of 3 the shot goes A, B, then back to A.
  struct Case {
    int spread;
    int targets;
    std::string order;
  };
  const Case cases[] = {
      {1, 2, "A"},         // one hit and out
      {3, 2, "ABA"},       // back to the first for the third hit
      {3, 1, "A"},         // nothing else near: out after the first
      {8, 2, "ABABABAB"},  // eight hits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    std::string order;
    std::vector<GameObject*> made;
    for (int i = 0; i < c.targets; ++i) {
      auto& t = MakeTarget({2.0f + static_cast<float>(i), 0, 0});
      const char name = static_cast<char>('A' + i);
      // The handler refers to this pass's own string, so the target must take no hit once the pass
      // is over. Switching the targets off at the end of the pass sees to that.
      t.object->GetComponent<Base_TakeDamage>()->onHitted.Add([&order, name] { order += name; });
      made.push_back(t.object);
    }
    GameObject* o = Take("BulletBouncing", {0, 0, 0});
    auto* shot = o->GetComponent<BulletBouncing>();
    shot->damager = Damager(5, shot);
    shot->layerTarget = kEnemies;
    shot->Range = 4;
    shot->Fire(made[0], c.spread);
    Seconds(3);
    EXPECT_EQ(order, c.order);
    EXPECT_FALSE(o->activeInHierarchy());
    for (GameObject* m : made) m->SetActive(false);
  }
}

TEST_F(ShotsTest, BoomerangHurtsATargetOnTheWayOutAndAgainOnTheWayBack) {
  auto& t = MakeTarget({3, 0, 0});
  auto* thrower = GameObject::Create("Thrower");
  GameObject* o = Take("Boomerang", {0, 0, 0});
  auto* boomerang = o->GetComponent<Boomerang>();
  boomerang->damager = Damager(10, boomerang);
  boomerang->layerTarget = kEnemies;
  // The thrower stands still at the origin, so the way back leads through the same target at x =
  // 3.
  boomerang->Fire(&thrower->transform(), {1, 0, 0});
  Seconds(1);
  EXPECT_EQ(t.hits, 1);
  EXPECT_TRUE(o->activeInHierarchy());
  Seconds(6);
  EXPECT_EQ(t.hits, 2);
  EXPECT_FALSE(o->activeInHierarchy());
}

TEST_F(ShotsTest, ThrownBladeHurtsThroughItsHitterWithItsThrowersRecord) {
  auto& t = MakeTarget({3, 0, 0});
  GameObject* o = FireStraight("Bumerang", {0, 0, 0}, {0.5f, 0.5f, 0}, 33);  // does not turn toward its aim
  EXPECT_EQ(o->transform().eulerAngles().z, 0.0f);
  auto* blade = o->GetComponent<Bumerang>();
  // No frame has run since the first launch, so the blade is still at the origin. This second
  // launch sends it straight at the target with the damage record it already carries.
  blade->Fire({1, 0, 0});
  Seconds(1);
  EXPECT_EQ(t.hits, 1);  // the blade's own trigger overlaps too but deals nothing
  EXPECT_FLOAT_EQ(t.lost(), 33);
  Seconds(2);
  EXPECT_FALSE(o->activeInHierarchy());
}

TEST_F(ShotsTest, FireBallHurtsOnTheWayThenDisappearsThroughItsAnimation) {
  auto& t = MakeTarget({2, 0, 0});
  GameObject* o = Take("FireBall", {0, 0, 0});
  o->layer(StageLayers::ImmunityEnemy);
  auto* ball = o->GetComponent<FireBall>();
  ball->damager = Damager(10, ball);
  ball->layerTarget = kEnemies;
  ball->Fire({4, 0, 0});
  // At 6 units a second the ball is at x = 3 by now, past the target but short of its aim at 4.
  Seconds(0.5);
  EXPECT_EQ(t.hits, 1);
  Seconds(0.35);  // arrived after 4 / 6 s
  ASSERT_TRUE(o->activeInHierarchy());
  EXPECT_TRUE(o->GetComponent<engine::Animator>()->IsInState("disappear"));
  Seconds(0.4);
  EXPECT_FALSE(o->activeInHierarchy());
}

TEST_F(ShotsTest, GrowingCubeHurtsOncePerPhysicsStepNotWhilePausedAndFadesPastSizeSix) {
  auto& t = MakeTarget({0.2f, 0, 0});
  GameObject* o = Take("MatrixBullet", {0, 0, 0});
  auto* cube = o->GetComponent<MatrixBullet>();
  cube->damager = Damager(1, cube);
  cube->layerTarget = kEnemies;
  cube->Fire();
  EXPECT_EQ(cube->size, 0.2f);
  Seconds(1);
  EXPECT_GE(t.hits, 47);  // 50 steps a second, the first of them the entry
  EXPECT_LE(t.hits, 50);
  EXPECT_NEAR(cube->size, 0.2f + cube->speed, 0.05f);
  const int hits = t.hits;
  // Frames go on while game time stands still, so a hit count that does not move shows the damage
  // follows physics steps and not frames.
  engine::Time::timeScale(0);
  Seconds(1);
  // The time scale is global, so it must be restored or the cube would never grow on to its fade.
  engine::Time::timeScale(1);
  EXPECT_EQ(t.hits, hits);
  // The size grows by speed each second, so this is the time left to reach 6, plus a tenth of a
  // second to be in the fade.
  Seconds((6.0 - cube->size) / cube->speed + 0.1);
  EXPECT_TRUE(o->GetComponent<engine::Animator>()->IsInState("fade"));
  Seconds(0.2);
  EXPECT_TRUE(o->GetComponent<engine::Animator>()->IsInState("fade"));  // not restarted every frame
  Seconds(0.4);
  EXPECT_FALSE(o->activeInHierarchy());
}

}  // namespace

// The bubble on a real stage, against the live hero.
class BubbleTest : public gametest::GameSceneFixture {};

TEST_F(BubbleTest, BubbleClosesOnTheHeroAndBurstsSlowingAndHurtingItByTheStage) {
  engine::Random::InitState(5);
  ASSERT_TRUE(scenes::StartStage(eng(), 3));
  Frame();
  HideMapProps();
  // With no enemies being sent in, the health the hero loses can be put down to the bubble alone.
  if (auto* director = GamePlay_SpawnEnemies::Instance()) director->enabled(false);
  GameObject* hero = GamePlay_LoadCharacter::Instance()->hero();
  ASSERT_NE(hero, nullptr);
  auto* data = hero->GetComponent<Base_Data>();
  // Enough health that the hero outlives the burst and its slowdown can be watched to the end.
  data->maxHp = data->hp = 1e6f;
  const Vector3 h = hero->transform().position();
  GameObject* o = PoolingManager::GetObjectPooled(std::string("BubbleAttacker"), h + Vector3{6, 0, 0});
  ASSERT_NE(o, nullptr);
  auto* bubble = o->GetComponent<BubbleAttacker>();
  EXPECT_FALSE(bubble->attacking);
  Frames(2);  // aims at the hero on its second frame
  EXPECT_NEAR(bubble->dir.x, -1, 1e-3);
  const float before = data->hp;
  // Waits up to 10 s for the burst, which is seen by the bubble going inactive.
  for (int i = 0; i < 600 && o->activeInHierarchy(); ++i) Frame();
  ASSERT_FALSE(o->activeInHierarchy());
  // On stage 3 the bubble's base damage is expected to arrive multiplied by 1.4.
  EXPECT_FLOAT_EQ(before - data->hp, bubble->damage * 1.4f);
  auto* slow = hero->GetComponent<Hero_Slowdown>();
  EXPECT_EQ(slow->intensity(), 35.0f);
  // The two waits straddle the end of the slowdown: 290 frames are about 4.8 s, and 20 more make
  // about 5.2 s.
  Frames(290);  // not quite 5 s
  EXPECT_EQ(slow->intensity(), 35.0f);
  Frames(20);
  EXPECT_EQ(slow->intensity(), 0.0f);
}
