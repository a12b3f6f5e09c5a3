// The boss attacks, movements, heals and summons, each started by hand on a
// boss whose brain is held back, with the hero placed near; then the boss
// spawner, the poison trail and a fight of every authored boss.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <engine/anim/Animator.h>
#include <engine/math/Mathf.h>
#include <engine/physics/BoxCollider2D.h>
#include <engine/render/LineRenderer.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_TakeDamage.h"
#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/Enemy/BossSkill/BossAim.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_Action12.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_BossSpawner.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_Bumerang.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_ClusterBullets.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_FollowPlayer.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_Gore.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_GoreReflection.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_Heal.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_Jump.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_Laser.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_LaserReflection.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_Lightning.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_MatrixBullet.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_RadiatingBullets.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_Saw.h"
#include "GamePlay/Character/Enemy/BossSkill/DebrisBoss12.h"
#include "GamePlay/Character/Enemy/Boss_Controller.h"
#include "GamePlay/Character/Enemy/Boss_ScatterPoison.h"
#include "GamePlay/Character/Enemy/Boss_Spawner.h"
#include "GamePlay/Character/Enemy/IBossAction.h"
#include "GamePlay/Managers/StageLayers.h"
#include "GamePlay/Weapons/Bullet.h"
#include "GamePlay/Weapons/Bumerang.h"
#include "GamePlay/Weapons/Burn.h"
#include "GamePlay/Weapons/LaserReflection.h"
#include "GamePlay/Weapons/MatrixBullet.h"
#include "GamePlay/Weapons/PointerConnect.h"
#include "Scripts/Others/PointerMovement.h"
#include "game/GamePlay/AbilityFixture.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The tests put a boss near the hero, call an attack's Action by hand, step the game clock and
// compare what appears, where it goes and what the hero loses with the expected timing and
// geometry. Start has to come first, because spawning and the hero's position depend on it, and
// Heal sets the point from which HeroLost counts. Boss stops the brain's routines so that no other
// action mixes in, while the last test leaves the brain running and records what it picks. Many
// durations are tried just before and just after the moment in question.
float Degrees(Vector2 d) { return std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg; }

class BossActionsTest : public gametest::AbilityFixture {
 public:
  // A boss `offset` from the hero whose brain chooses nothing.
  GameObject* Boss(const std::string& name, Vector2 offset) {
    // Only the controller's routines are stopped. The actions are components of their own, and
    // theirs still run when a test calls Action.
    GameObject* boss = Spawn(name, offset, false);
    if (boss) boss->GetComponent<Boss_Controller>()->StopAllRoutines();
    return boss;
  }
  // This overload returns the components themselves, where the fixture's own gives a count.
  // Declaring the name here hides the inherited one, so the using line below is needed to keep
  // both callable.
  template <class T>
  std::vector<T*> LiveNamed(const std::string& name) {
    std::vector<T*> out;
    for (T* c : Live<T>())
      if (c->gameObject()->name() == name) out.push_back(c);
    return out;
  }
  using gametest::AbilityFixture::LiveNamed;
  static void End(GameObject* actor) { actor->GetComponent<ObjectInit>()->DestroyObject(); }
};

TEST(BossFans, AnglesFromTheUpAxisWithTheHeroToTheRight) {
  const Vector2 right{1, 0};
  EXPECT_FLOAT_EQ(BossAim::Alpha(right), -90.0f);
  EXPECT_FLOAT_EQ(BossAim::Alpha({-1, 0}), 90.0f);
  EXPECT_FLOAT_EQ(BossAim::Alpha({0, 0}), 0.0f);
  // Alpha counts from the up axis, so right is -90, and the offsets are added to it: 0 to 144 in
  // steps of 36 for the boomerangs, 110 down to 70 in steps of 10 for the bullets. Two beams lie
  // atan(1/2), about 26.57 degrees, to either side.
  const float bumerang[] = {-90, -54, -18, 18, 54};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(BossAim::Alpha(right) + Boss_Bumerang::kOffsets[i], bumerang[i], 1e-4f);
  const float fan[] = {20, 10, 0, -10, -20};
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_NEAR(BossAim::Alpha(right) + Boss_RadiatingBullets::kOffsets[i], fan[i], 1e-4f);
  // The bouncing beams: r turned by -45, 0 and 45 degrees for three, +-26.57 for two.
  const struct {
    int n;
    std::vector<float> degrees;
  } beams[] = {{3, {-45, 0, 45}}, {2, {-26.565f, 26.565f}}, {1, {0}}};
  for (const auto& b : beams)
    for (int i = 0; i < b.n; ++i)
      EXPECT_NEAR(Degrees(Boss_LaserReflection::Direction(right, i, b.n)), b.degrees[static_cast<std::size_t>(i)], 0.01f);
}

TEST_F(BossActionsTest, TheBoomerangFanFliesAtTheFanAnglesAfterASecondOfAiming) {
  Start();
  // A fatal check inside Start leaves only Start, not the test, so the test has to ask for it and
  // return before it uses the scene.
  if (HasFatalFailure()) return;
  GameObject* boss = Boss("Boss_Warlord", {-5, 0});
  auto* action = boss->GetComponent<Boss_Bumerang>();
  action->posAttack = nullptr;  // from the centre, so that the angles read plainly
  EXPECT_FLOAT_EQ(action->Action(), 3.5f);
  Seconds(0.9);
  EXPECT_TRUE(LiveNamed<Bumerang>("Bumerang_Boss").empty()) << "aiming";
  Seconds(0.2);
  // Relative to the hero's direction from the boss's centre.
  const Vector3 c = boss->transform().position();
  const float toHero = Degrees(Vector2(HeroAt()) - Vector2(c));
  // A multiset of whole degrees ignores the order in which the boomerangs are found but still
  // counts doubles. The angles come from the goals, not the present positions, so the distance
  // already flown does not matter.
  std::multiset<int> angles;
  for (Bumerang* b : LiveNamed<Bumerang>("Bumerang_Boss")) {
    const Vector3 g = b->GetComponent<PointerMovement>()->goal;
    angles.insert(static_cast<int>(std::lround(Degrees({g.x - c.x, g.y - c.y}) - toHero)));
    EXPECT_FLOAT_EQ(b->damager.damage, action->damage) << "never scaled";
  }
  EXPECT_EQ(angles, (std::multiset<int>{-90, -54, -18, 18, 54}));
}

TEST_F(BossActionsTest, TheClusterStrikeWalksToThreeUnitsWarnsTwoSecondsAndHitsOnce) {
  struct Case {
    float distance;
    bool walks;
  } cases[] = {{8.0f, true}, {2.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    Start();
    if (HasFatalFailure()) return;
    GameObject* boss = Boss("Boss_Warlord", {-c.distance, 0});
    auto* action = boss->GetComponent<Boss_ClusterBullets>();
    const Vector3 from = boss->transform().position();
    EXPECT_FLOAT_EQ(action->Action(), 5.0f);
    // From 8 units away the goal lies 5 units ahead, at 3 from the hero; from 2.5 the boss is near
    // enough and the goal is where it stands. The wait for the warning tells the cases apart: more
    // than 30 frames means it walked.
    const Vector3 goal = Boss_ClusterBullets::Goal(from, HeroAt());
    EXPECT_NEAR(Vector2::Distance(Vector2(goal), Vector2(HeroAt())), c.walks ? 3.0f : c.distance, 1e-3f);
    int framesToWarning = 0;
    while (!action->clusterArea->gameObject()->activeSelf() && framesToWarning < 600) {
      Frame();
      ++framesToWarning;
    }
    EXPECT_EQ(framesToWarning > 30, c.walks);
    EXPECT_NEAR(Vector2::Distance(Vector2(boss->transform().position()), Vector2(goal)), 0.0f, 0.2f);
    // Restores what the hero lost up to here, so that HeroLost counts the strike alone. The next
    // checks come at 1.9 and 2.1 s, on either side of the 2 s warning.
    Heal();
    Seconds(1.9);
    EXPECT_EQ(HeroLost(), 0.0f) << "the warning only";
    Seconds(0.2);
    EXPECT_FALSE(action->clusterArea->gameObject()->activeSelf());
    EXPECT_TRUE(action->clusterBullets->activeSelf());
    EXPECT_FLOAT_EQ(HeroLost(), action->damage) << "one hit on the hero in the area";
  }
}

TEST_F(BossActionsTest, TheCubesComeFiveSecondsApartAndTheLaserBurnsThreeSeconds) {
  Start();
  if (HasFatalFailure()) return;
  GameObject* hive = Boss("Boss_Hive", {-6, 0});
  auto* matrix = hive->GetComponent<Boss_MatrixBullet>();
  auto cubes = [this, matrix] {
    std::size_t n = 0;
    for (MatrixBullet* m : Live<MatrixBullet>()) n += m->damager.taker == matrix ? 1 : 0;
    return n;
  };
  EXPECT_FLOAT_EQ(matrix->Action(), 10.0f);
  EXPECT_EQ(cubes(), 1u);
  EXPECT_TRUE(matrix->anim->IsInState(matrix->stateSpawn));
  std::vector<int> more;
  std::size_t before = cubes();
  // The first cube came with Action; at 60 frames a second the others are due at frames 300 and
  // 600. The loop runs to 960 to get past the last cube's 5 s, which end at 900. Since before also
  // follows the count down, a new cube shows even after an old one has gone.
  for (int f = 1; f <= 16 * 60; ++f) {
    Frame();
    if (cubes() > before) more.push_back(f);
    before = cubes();
  }
  ASSERT_EQ(more.size(), 2u) << "three cubes in all";
  EXPECT_NEAR(more[0], 300, 2);
  EXPECT_NEAR(more[1], 600, 2);
  EXPECT_TRUE(matrix->anim->IsInState(matrix->stateIdle)) << "after the last cube's 5 s";

  GameObject* titan = Boss("Boss_Titan", {6, 0});
  auto* laser = titan->GetComponent<Boss_Laser>();
  EXPECT_FALSE(laser->laserObj->activeSelf());
  EXPECT_FLOAT_EQ(laser->Action(), 4.0f);
  EXPECT_TRUE(laser->loolAtPlayer);
  // The boss turns with the hero for the first second, then holds its direction while the laser
  // burns from 1 to 4 s. The second firing below is cut off at 1.5 s, inside that span.
  Seconds(1.05);
  EXPECT_TRUE(laser->laserObj->activeSelf());
  EXPECT_FALSE(laser->loolAtPlayer);
  Seconds(3.0);
  EXPECT_FALSE(laser->laserObj->activeSelf());
  laser->Action();
  Seconds(1.5);
  End(titan);
  EXPECT_FALSE(laser->laserObj->activeSelf()) << "off with the boss";
}

TEST_F(BossActionsTest, TheBouncingBeamsShowTheirHintsThenFireOnTheClipEvent) {
  Start();
  if (HasFatalFailure()) return;
  GameObject* boss = Boss("Boss_Colossus", {-6, 0});
  auto* action = boss->GetComponent<Boss_LaserReflection>();
  ASSERT_EQ(action->lasers.size(), 3u);
  EXPECT_FLOAT_EQ(action->Action(), 9.0f);
  Seconds(1.1);
  for (LaserReflection* beam : action->lasers) {
    EXPECT_TRUE(beam->lineHint->enabled());
    EXPECT_FALSE(beam->line->enabled());
  }
  Seconds(2.0 + 0.6);
  for (LaserReflection* beam : action->lasers) {
    EXPECT_TRUE(beam->line->enabled()) << "fired";
    EXPECT_EQ(beam->damager.taker, action);
  }
}

TEST_F(BossActionsTest, LightningLinesSplitTheHerosHalfOfTheFence) {
  // The fence is centred on (10, 0), 20 wide and 10 high, so x runs from 0 to 20 and y from -5 to
  // 5. Five lines divide the hero's half: for x = 15 they start at 12 and end at 20, 10 / 5 = 2
  // apart; for x = 5 they go from 8 to 0. A hero exactly on the middle counts as left or below.
  const BossBarrierData fence{{10, 0}, 20, 10};
  struct Case {
    Vector2 hero;
    bool vertical;
    float first;  // x of the first vertical line or y of the first horizontal one
  } cases[] = {{{15, 0}, true, 12}, {{5, 0}, true, 8}, {{10, 0}, true, 8}, {{0, 3}, false, 1}, {{0, 0}, false, -1}};
  for (const Case& c : cases) {
    const Boss_Lightning::Points lines = Boss_Lightning::Lines(fence, c.hero, c.vertical);
    if (c.vertical) {
      EXPECT_FLOAT_EQ(lines[0].first.x, c.first);
      EXPECT_FLOAT_EQ(lines[4].first.x, c.first > 10 ? 20.0f : 0.0f) << "the fifth on the fence's edge";
      EXPECT_FLOAT_EQ(lines[0].first.y, 5.0f);
      EXPECT_FLOAT_EQ(lines[0].second.y, -5.0f);
    } else {
      EXPECT_FLOAT_EQ(lines[0].first.y, c.first);
      EXPECT_FLOAT_EQ(lines[0].first.x, 0.0f);
      EXPECT_FLOAT_EQ(lines[0].second.x, 20.0f);
    }
  }
}

TEST_F(BossActionsTest, TwoQuickLightningAttacksLeaveNoLiveLinesBehind) {
  Start();
  if (HasFatalFailure()) return;
  GameObject* boss = Boss("Boss_Reaper", {-6, 0});
  auto* action = boss->GetComponent<Boss_Lightning>();
  auto lines = [this] { return LiveNamed<PointerConnect>("Lightning_Boss").size(); };
  auto hints = [this] { return LiveNamed<PointerConnect>("Hint_Boss").size(); };
  EXPECT_FLOAT_EQ(action->Action(), 5.0f);
  EXPECT_EQ(hints(), 5u);
  EXPECT_EQ(lines(), 0u);
  Seconds(1.1);  // the clip's event
  EXPECT_EQ(hints(), 0u);
  EXPECT_EQ(lines(), 5u);
  Seconds(2.0);
  action->Action();
  Seconds(1.1);
  EXPECT_EQ(lines(), 10u) << "both attacks burn";
  // Lines burn for ten seconds from their own clip event. The first five are up by 1.1 s and the
  // second five by 4.2 s, so at 11.2 s only the first set is gone and at 14.3 s both are.
  Seconds(7.0);  // the first attack's ten seconds are up
  EXPECT_EQ(lines(), 5u) << "the first attack took down its own lines";
  Seconds(3.1);
  EXPECT_EQ(lines(), 0u);
  EXPECT_TRUE(action->lightningObjs.empty());
  // A boss that ends mid-attack takes its lines and hints with it.
  action->Action();
  Seconds(1.1);
  action->Action();
  EXPECT_EQ(lines() + hints(), 10u);
  End(boss);
  EXPECT_EQ(lines() + hints(), 0u);
}

TEST_F(BossActionsTest, EachSawCrossesTheSpotWhereItsWarningAppeared) {
  Start();
  if (HasFatalFailure()) return;
  GameObject* boss = Boss("Boss_Warlord", {-7, 0});
  auto* action = boss->GetComponent<Boss_Saw>();
  action->layerTarget = engine::LayerMask();  // the hero is not pushed off its spot
  EXPECT_FLOAT_EQ(action->Action(), 5.0f);
  EXPECT_EQ(LiveNamed<PointerConnect>("Hint_Boss").size(), 1u) << "the first warning at once";
  std::vector<int> saws;
  std::size_t sawsBefore = 0;
  // Entry 0 is the place before the first frame and entry f the one after frame f, so f - 60 is a
  // second before a saw. The max below keeps the index from going under 0.
  std::vector<Vector2> heroAt{Vector2(HeroAt())};  // by frame
  for (int f = 1; f <= 6 * 60; ++f) {
    Frame();
    heroAt.push_back(Vector2(HeroAt()));
    const auto flying = LiveNamed<Bullet>("Saw_Boss");
    if (flying.size() > sawsBefore) {
      saws.push_back(f);
      // Its line passes where the hero stood when its warning came, a second before.
      const Vector2 spot = heroAt[static_cast<std::size_t>(std::max(f - 60, 0))];
      bool crosses = false;
      for (Bullet* s : flying) {
        const Vector2 p(s->transform()->position());
        const Vector2 g(s->GetComponent<PointerMovement>()->goal);
        const Vector2 d = (g - p).normalized();
        const Vector2 w = spot - p;
        // As d has length 1, this cross product is the distance of the spot from the saw's line,
        // up to its sign. The list does not tell which saw is new, so one match among those in the
        // air is enough.
        crosses = crosses || std::fabs(w.x * d.y - w.y * d.x) < 0.05f;
      }
      EXPECT_TRUE(crosses) << "saw at frame " << f;
    }
    sawsBefore = flying.size();
  }
  ASSERT_EQ(saws.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(saws[static_cast<std::size_t>(i)], 60 * (i + 1), 2) << i;
}

TEST_F(BossActionsTest, TheGoreChargesThreeTimesOntoTheMarkedSpots) {
  Start();
  if (HasFatalFailure()) return;
  GameObject* boss = Boss("Boss_Crusher", {-8, 0});
  auto* gore = boss->GetComponent<Boss_Gore>();
  EXPECT_FLOAT_EQ(gore->Action(), 10.0f);
  EXPECT_TRUE(gore->lookAtPlayer);
  Seconds(2.05);
  EXPECT_FALSE(gore->lookAtPlayer);
  EXPECT_EQ(LiveNamed("Mark_Gore"), 1);
  const Vector3 mark = HeroAt();
  // The hero steps aside: the dash still ends on the mark, 8 units at 10 per second.
  hero->transform().position(mark + Vector3{0, 4, 0});
  // Half a second passes before the dash, and 8 / 10 = 0.8 s of flight fits into the other 0.85 s.
  // The counter goes up when a charge begins to aim, hence 2 here.
  Seconds(0.5 + 0.85);
  EXPECT_NEAR(Vector2::Distance(Vector2(boss->transform().position()), Vector2(mark)), 0.0f, 0.05f);
  EXPECT_EQ(gore->charges(), 2) << "the next charge aims";
  Seconds(10.0);
  EXPECT_EQ(gore->charges(), 3);
  EXPECT_FALSE(gore->lookAtPlayer);
}

TEST_F(BossActionsTest, TheReflectedGoreTurnsAtAWallAndSlowsToAStop) {
  EXPECT_FLOAT_EQ(Boss_GoreReflection::SpeedFactor(4.0f), 1.0f);
  EXPECT_FLOAT_EQ(Boss_GoreReflection::SpeedFactor(1.0f), 0.5f);
  EXPECT_FLOAT_EQ(Boss_GoreReflection::SpeedFactor(0.0f), 0.0f);
  Start();
  if (HasFatalFailure()) return;
  GameObject* boss = Boss("Boss_Warlord", {-10, 0});
  auto* gore = boss->GetComponent<Boss_GoreReflection>();
  // A wall between the boss and the hero.
  const Vector3 w = boss->transform().position() + Vector3{5, 0, 0};
  auto* wall = engine::GameObject::Create("TestWall");
  wall->layer(StageLayers::Wall);
  wall->transform().position(w);
  wall->AddComponent<engine::BoxCollider2D>(Vector2{0.5f, 8.0f});
  EXPECT_FLOAT_EQ(gore->Action(), 15.0f);
  EXPECT_TRUE(gore->lookAtPlayer);
  Seconds(2.1);
  EXPECT_FALSE(gore->lookAtPlayer) << "the goal is taken";
  // The hero goes behind the boss: at the wall it turns that way.
  hero->transform().position(boss->transform().position() - Vector3{6, 0, 0});
  // maxX keeps the furthest point to the right. The boss has to stay left of the wall's centre
  // and, after 4 s, be more than 2 units back from that point.
  float maxX = -1e9f;
  for (int f = 0; f < 60 * 4; ++f) {
    Frame();
    maxX = std::max(maxX, boss->transform().position().x);
  }
  EXPECT_GE(gore->turns(), 1);
  EXPECT_LT(maxX, w.x) << "it never ran through the wall";
  EXPECT_LT(boss->transform().position().x, maxX - 2.0f) << "it rushes back toward the hero";
  // Its counted time runs out: it stands still for good.
  Seconds(12.0);
  // About 18 s have passed since Action, more than the 15 s it returned, so the position must not
  // change at all from here.
  const Vector3 stopped = boss->transform().position();
  Seconds(0.5);
  EXPECT_EQ(boss->transform().position(), stopped);
}

TEST_F(BossActionsTest, TheJumpLandsOnTheMarkAndHitsWhatStaysThere) {
  struct Case {
    float stepAside;
    bool hit;
  } cases[] = {{0.0f, true}, {6.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stepAside);
    Start();
    if (HasFatalFailure()) return;
    GameObject* boss = Boss("Boss_Titan", {-8, 0});
    auto* jump = boss->GetComponent<Boss_Jump>();
    const Vector3 mark = HeroAt();
    EXPECT_FLOAT_EQ(jump->Action(), 5.0f);
    EXPECT_EQ(LiveNamed("Mark_Jump"), 1);
    // The mark is fixed where the hero stands when Action is called. At 0.6 s the boss is away,
    // and by 2.1 s it is down on the mark, wherever the hero has gone since.
    Seconds(0.6);
    EXPECT_FLOAT_EQ(boss->transform().position().x, Boss_Jump::kAwayX) << "in the air, off the map";
    hero->transform().position(mark + Vector3{c.stepAside, 0, 0});
    Heal();
    Seconds(1.5);
    EXPECT_NEAR(Vector2::Distance(Vector2(boss->transform().position()), Vector2(mark)), 0.0f, 1e-4f);
    // At least the jump's damage, not exactly that much, so other harm in the same time does not
    // upset the case with a hit.
    EXPECT_EQ(HeroLost() >= jump->damage, c.hit);
    EXPECT_TRUE(jump->anim->IsInState("drop") || jump->anim->IsInState("idle"));
  }
}

TEST_F(BossActionsTest, TheHealRestoresItsAmountUpToFullHealth) {
  Start();
  if (HasFatalFailure()) return;
  GameObject* boss = Boss("Boss_Hive", {-6, 0});
  auto* heal = boss->GetComponent<Boss_Heal>();
  auto* data = boss->GetComponent<Base_Data>();
  const struct {
    float missing;
    float healed;
  } cases[] = {{0, 0}, {100, 100}, {3000, 1500}};
  // With 100 missing the heal stops at full health and gives only 100; with 3000 missing the whole
  // amount of 1500 goes in.
  for (const auto& c : cases) {
    data->hp = data->maxHp - c.missing;
    const float before = data->hp;
    EXPECT_FLOAT_EQ(heal->Action(), 3.0f);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(data->hp - before, c.healed) << c.missing;
    EXPECT_TRUE(heal->healObj->activeSelf()) << "the effect shows";
    Seconds(1.0);
  }
}

TEST_F(BossActionsTest, TheSummonerCallsADifferentTemplateEachTimeAndWaitsForItsEnd) {
  Start();
  if (HasFatalFailure()) return;
  GameObject* boss = Boss("Boss_Reaper", {-6, 0});
  auto* summon = boss->GetComponent<Boss_BossSpawner>();
  std::vector<const engine::Template*> candidates;
  // One entry equal to the last one called is taken out and a second copy stays. By index into
  // sources, the list 0, 1, 0 without 0 leaves 1, 0.
  Boss_BossSpawner::Candidates({summon->sources[0], summon->sources[1], summon->sources[0]}, summon->sources[0],
                               candidates);
  EXPECT_EQ(candidates, (std::vector<const engine::Template*>{summon->sources[1], summon->sources[0]}))
      << "only the first equal entry goes";
  std::vector<std::string> summoned;
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(summon->CanAction());
    EXPECT_FLOAT_EQ(summon->Action(), 3.0f);
    EXPECT_EQ(LiveNamed("Mark_Summon"), 1);
    // The mark comes at once and the summoned boss two seconds later, near the hero. The action
    // stays barred until that one has ended, so End has to come before the next round.
    Seconds(2.1);
    GameObject* called = summon->spawner.get();
    ASSERT_NE(called, nullptr);
    EXPECT_NE(called->name(), boss->name()) << "a template other than the summoner";
    EXPECT_NEAR(Vector2::Distance(Vector2(called->transform().position()), Vector2(HeroAt())), 0.0f, 1.0f);
    summoned.push_back(called->name());
    EXPECT_FALSE(summon->CanAction()) << "while the summoned one lives";
    End(called);
    EXPECT_TRUE(summon->CanAction());
    Frame();
  }
  for (std::size_t i = 1; i < summoned.size(); ++i) EXPECT_NE(summoned[i], summoned[i - 1]);
}

TEST_F(BossActionsTest, ThrownTurretsFireThreeBurstsComeBackOnRecallAndEndWithTheirBoss) {
  Start();
  if (HasFatalFailure()) return;
  GameObject* boss = Boss("Boss_Titan", {-4, 0});
  auto* action = boss->GetComponent<Boss_Action12>();
  ASSERT_TRUE(action->CanAction());
  EXPECT_FLOAT_EQ(action->Action(), 5.0f);
  EXPECT_TRUE(action->anim->IsInState("attack"));
  EXPECT_FALSE(action->CanAction());
  Seconds(1.0);
  ASSERT_EQ(action->debrises.size(), action->posThrows.size()) << "every throw point meets a map wall";
  // Each flies near its wall, waits 1 s, and fires three bursts of three 3 s apart.
  Seconds(18.0);
  // Three bursts of three make nine. By now 19 s have gone since Action, still short of the 20 s
  // after which the action is free again.
  for (auto& ref : action->debrises) EXPECT_EQ(ref->shots(), 9);
  EXPECT_FALSE(action->CanAction());
  Seconds(1.1);
  ASSERT_TRUE(action->CanAction()) << "20 s after its start";
  action->Action();
  // The same Action call throws turrets when none are out and calls them back when they are, which
  // the clip shows: attack before, attack2 now.
  EXPECT_TRUE(action->anim->IsInState("attack2"));
  Seconds(0.5 + 0.4 * 4 + 3.5);
  EXPECT_TRUE(action->debrises.empty());
  EXPECT_EQ(Live<DebrisBoss12>().size(), 0u) << "all came back";

  // Thrown and not recalled: they go with the boss.
  Seconds(16.0);
  action->Action();
  Seconds(2.0);
  EXPECT_EQ(Live<DebrisBoss12>().size(), action->posThrows.size());
  End(boss);
  EXPECT_EQ(Live<DebrisBoss12>().size(), 0u);
}

TEST_F(BossActionsTest, MinionsComeEveryPeriodAndEndWithTheirBoss) {
  Start();
  if (HasFatalFailure()) return;
  GameObject* boss = Spawn("Boss_Reaper", {-6, 0}, false);
  boss->GetComponent<Boss_Controller>()->StopAllRoutines();
  auto* spawner = boss->GetComponent<Boss_Spawner>();
  Seconds(spawner->timeSpawn - 0.2);
  EXPECT_TRUE(spawner->childs.empty()) << "the first minions come one period after the start";
  Seconds(0.3);
  ASSERT_EQ(spawner->childs.size(), 3u);
  // A minion that dies leaves the list; a replaced end listener must not hang the clean-up.
  End(spawner->childs[0]);
  EXPECT_EQ(spawner->childs.size(), 2u);
  // With its listener gone, this minion's end no longer reaches the spawner, so a clean-up that
  // waited for each minion to report its end would never finish.
  spawner->childs[0]->GetComponent<ObjectInit>()->onDestroyed = nullptr;
  // A copy, because the list is emptied as the boss ends and the minions have to be looked at
  // afterwards.
  std::vector<GameObject*> left = spawner->childs;
  End(boss);
  EXPECT_TRUE(spawner->childs.empty());
  for (GameObject* m : left) EXPECT_FALSE(m->activeSelf());
}

TEST_F(BossActionsTest, AStandingPoisonerDropsAPoolAtOnceAndThenEveryFifteenSeconds) {
  Start();
  if (HasFatalFailure()) return;
  GameObject* boss = Boss("Boss_Colossus", {-6, 0});
  auto* trail = boss->GetComponent<Boss_ScatterPoison>();
  auto pools = [this, trail] {
    int n = 0;
    for (Burn* b : Live<Burn>()) n += b->damager.taker == trail ? 1 : 0;
    return n;
  };
  Frame();
  EXPECT_EQ(pools(), 1);
  // The waits add up to 14.8, 15.2 and 15.7 s after the first pool. The second has fallen by 15.2
  // s and the first is gone by 15.7 s, so the two overlap only briefly.
  Seconds(14.8);
  EXPECT_EQ(pools(), 1);
  Seconds(0.4);
  EXPECT_EQ(pools(), 2) << "the second fell at 15 s";
  Seconds(0.5);
  EXPECT_EQ(pools(), 1) << "the first has dried up";
  const Vector3 p = boss->transform().position();
  // A move of 1.2 is past the unit of travel that drops a pool without waiting for the 15 s; the
  // new pool joins the one still there.
  boss->transform().position(p + Vector3{1.2f, 0, 0});
  Frame();
  EXPECT_EQ(pools(), 2) << "after a unit of travel";
}

// Every authored boss, fought headless by a hero kept alive, until it has
// used every attack it carries.
TEST_F(BossActionsTest, EveryBossUsesEveryActionItHas) {
  const char* bosses[] = {"Boss_Crusher", "Boss_Hive", "Boss_Warlord", "Boss_Titan", "Boss_Colossus", "Boss_Reaper"};
  for (const char* name : bosses) {
    SCOPED_TRACE(name);
    Start(4);
    if (HasFatalFailure()) return;
    GameObject* boss = Spawn(name, {-6, 0}, false);
    ASSERT_NE(boss, nullptr);
    auto* brain = boss->GetComponent<Boss_Controller>();
    ASSERT_GE(brain->actions.size(), 3u);
    auto* data = boss->GetComponent<Base_Data>();
    std::set<IBossAction*> used;
    // A round is 15 frames, a quarter of a second, so 240 rounds give each boss at most a minute.
    // The set counts an action once however often it is used, and the loop ends as soon as it
    // holds as many as the brain has.
    for (int s = 0; s < 240 && used.size() < brain->actions.size(); ++s) {
      for (int f = 0; f < 15; ++f) {
        Frame();
        // Read on each frame, so that a short action is not missed between two rounds; it can be
        // null, and then nothing is recorded.
        if (brain->actionCurrent) used.insert(brain->actionCurrent);
      }
      Heal();
      data->hp = data->maxHp;  // kept alive too
      if (!boss->activeSelf()) break;
    }
    EXPECT_EQ(used.size(), brain->actions.size());
  }
}

}  // namespace
