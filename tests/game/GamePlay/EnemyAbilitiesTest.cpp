// Enemy abilities on a stage with the hero placed near: the scaled ability
// damage, the shooters' periods and fan angles, the timed shield, the slash,
// the exploder ending itself, the poison trail, the burrower's layer swap and
// the members that act when an enemy falls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <engine/anim/Animator.h>
#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Shield.h"
#include "GamePlay/Character/Base_TakeDamage.h"
#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/Enemy/EnemyScaling.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Burrowed.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_ClusterBullets.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Explosive.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Knots.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_RadianBullets.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Shield.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Slash.h"
#include "GamePlay/Character/Enemy/Enemy_Affect.h"
#include "GamePlay/Character/Knot/Knot_Body.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/StageLayers.h"
#include "GamePlay/Weapons/Bullet.h"
#include "GamePlay/Weapons/Burn.h"
#include "GamePlay/Weapons/Slash.h"
#include "Scripts/Datas/QuestValue.h"
#include "game/GamePlay/AbilityFixture.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Each test starts a stage through the fixture, spawns one enemy at chosen coordinates, steps
// frames and then reads the results from live objects, the hero's lost health and the run and
// quest counters. Waits are derived from the skill's own fields where it has a period, so a
// changed period moves the checks with it. The counters are shared by the whole process, so tests
// read a baseline first and compare against it. Damage to enemies goes through Hit, which takes
// the same entry point as any damage component and so lets shields, segments and death react.
class EnemyAbilitiesTest : public gametest::AbilityFixture {
 public:
  // Filters the live bullets by object name, so bullets with any other name are left out of the
  // counts.
  std::vector<Bullet*> EnemyBullets() {
    std::vector<Bullet*> out;
    for (Bullet* b : Live<Bullet>())
      if (b->gameObject()->name() == "Bullet_Enemy") out.push_back(b);
    return out;
  }
  // The damage carries no taker, so nothing is credited as its source. The enemy must have a
  // Base_TakeDamage, because the component is used without a check.
  static void Hit(GameObject* enemy, float damage) {
    Damager d(damage, nullptr);
    enemy->GetComponent<Base_TakeDamage>()->TakeDamage(d);
  }
};

// The rows fit a factor of 1 + 0.2 * (stage - 1), times 1, 1.2 or 1.5 for normal, hard and
// veryhard. For 1000 at stage 10 on veryhard that is 2.8 * 1.5 = 4.2, hence 4200.
TEST(EnemySkillDamage, ScalesByStageAndDifficultyInEveryMode) {
  struct Case {
    float damage;
    int stage;
    GameLevel level;
    float scaled;
  } cases[] = {
      {1000, 1, GameLevel::normal, 1000}, {1000, 10, GameLevel::veryhard, 4200}, {500, 6, GameLevel::hard, 1200},
      {80, 3, GameLevel::normal, 112},
  };
  for (const Case& c : cases) EXPECT_NEAR(EnemyScaling::SkillDamage(c.damage, c.stage, c.level), c.scaled, 1e-3f);
  // The fractions are cut off, not rounded: the third angle is 2 * 360 / 7 = 102.86 and must come
  // out as 102. With ten bullets the step is an exact 36 degrees and nothing is lost.
  const int seven[] = {0, 51, 102, 154, 205, 257, 308};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Enemy_RadianBullets::Angle(i, 7), seven[i]) << i;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Enemy_RadianBullets::Angle(i, 10), 36 * i);
}

TEST_F(EnemyAbilitiesTest, TheRadiantFanFliesAtTheWholeDegreeAnglesWithTheScaledDamage) {
  Start(3, GameMode::normal, GameLevel::hard);
  // A failed ASSERT inside Start only leaves Start itself, so the test has to look for it and stop
  // here.
  if (HasFatalFailure()) return;
  GameObject* mage = Spawn("Enemy_Mage", {0, 6}, true, [](GameObject& o) { o.GetComponent<Enemy_RadianBullets>()->countFire = 7; });
  ASSERT_NE(mage, nullptr);
  auto* fan = mage->GetComponent<Enemy_RadianBullets>();
  // The angles are measured from this point, read before the wait, so the check also relies on the
  // mage holding its place until it fires.
  const Vector3 at = mage->transform().position();
  // Long enough for one volley and a few frames of flight, which give each bullet a measurable
  // direction from the mage.
  Seconds(fan->timeAttack + 0.2);
  const std::vector<Bullet*> shots = EnemyBullets();
  ASSERT_EQ(shots.size(), 7u);
  // A multiset keeps duplicates, so two bullets sharing an angle cannot pass for a full fan.
  std::multiset<int> angles;
  for (Bullet* b : shots) {
    const Vector3 p = b->transform()->position();
    float a = std::atan2(p.y - at.y, p.x - at.x) * engine::Mathf::Rad2Deg;
    // atan2 gives -180 to 180, so the bullet at 205 degrees reads as -155 and is moved up by 360.
    // The half degree of slack keeps the bullet at 0 from turning into 360 when rounding makes it
    // slightly negative.
    if (a < -0.5f) a += 360.0f;
    angles.insert(static_cast<int>(std::lround(a)));
    // At stage 3 on hard the factor is 1.4 * 1.2 = 1.68, so an unscaled damage would fail here.
    EXPECT_NEAR(b->damager.damage, EnemyScaling::SkillDamage(fan->damage, 3, GameLevel::hard), 1e-3f);
    EXPECT_EQ(b->damager.taker, fan);
  }
  EXPECT_EQ(angles, (std::multiset<int>{0, 51, 102, 154, 205, 257, 308}));
}

// With a period of 60 frames the second shot would be due at frame 120, inside the freeze. It has
// to wait until 70 + 180 = 250, and the third follows at 310. A timer that kept to its old grid
// would fire at 300 instead.
TEST_F(EnemyAbilitiesTest, AFrozenShooterFiresWhenItThawsAndCountsItsNextPeriodFromThatShot) {
  Start();
  if (HasFatalFailure()) return;
  GameObject* shooter =
      Spawn("Enemy_Shooter", {0, 9}, true, [](GameObject& o) { o.GetComponent<Enemy_ClusterBullets>()->timeAttack = 1.0f; });
  auto* affect = shooter->GetComponent<Enemy_Affect>();
  // Shot times: frame numbers at which the count of live shots rises.
  std::vector<int> shots;
  std::size_t before = 0;
  // The loop ends at frame 360, before the fourth shot due near 370, so exactly three are
  // expected.
  for (int f = 1; f <= 360; ++f) {
    if (f == 70) affect->Freeze(3.0f);  // frozen from 1.17 s to 4.17 s
    Frame();
    const std::size_t now = EnemyBullets().size();
    // A volley of several bullets in one frame counts as one shot. The method needs bullets not to
    // vanish in the same frame as a shot, since that could hide the rise.
    if (now > before) shots.push_back(f);
    before = now;
  }
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_NEAR(shots[0], 60, 2);
  EXPECT_NEAR(shots[1], 250, 2) << "at once when the freeze ends";
  EXPECT_NEAR(shots[2], 310, 2) << "one period after the late shot";
  // Aimed at the hero: straight down from above it.
  for (Bullet* b : EnemyBullets()) {
    const Vector3 p = b->transform()->position();
    EXPECT_NEAR(p.x, HeroAt().x, 0.6f) << "from the muzzle, half a unit to its side";
    EXPECT_LT(p.y, shooter->transform().position().y + 0.6f);
  }
}

TEST_F(EnemyAbilitiesTest, TheShieldHoldsForItsTimeAfterEachPeriod) {
  Start();
  if (HasFatalFailure()) return;
  GameObject* tank = Spawn("Enemy_Tank", {0, 8});
  auto* skill = tank->GetComponent<Enemy_Shield>();
  auto* shield = tank->GetComponent<Base_Shield>();
  auto* data = tank->GetComponent<Base_Data>();
  // The two waits stop 0.1 s before and 0.1 s after the end of the period, so the shield's rise is
  // pinned between them.
  Seconds(skill->timeAttack - 0.1);
  EXPECT_FALSE(shield->IsShield());
  Seconds(0.2);
  ASSERT_TRUE(shield->IsShield());
  ASSERT_NE(shield->shieldObj.get(), nullptr);
  EXPECT_TRUE(shield->shieldObj->activeSelf());
  const float hp = data->hp;
  Hit(tank, 10);
  EXPECT_EQ(data->hp, hp) << "shielded";
  // The shield is already about 0.1 s old, so adding its full time lands about 0.1 s past its end.
  Seconds(skill->timeShield);
  EXPECT_FALSE(shield->IsShield());
  EXPECT_FALSE(shield->shieldObj->activeSelf());
  Hit(tank, 10);
  // The same hit that did nothing before now costs its full 10, which shows that the hit itself
  // was valid and the shield was what stopped it.
  EXPECT_EQ(data->hp, hp - 10);
}

// The two distances, 3 and 4.5, lie on either side of the limit. Each case starts a fresh stage,
// so no damage or slash carries over from the case before.
TEST_F(EnemyAbilitiesTest, TheSlasherStrikesOnlyAtAHeroNearerThanFourUnits) {
  struct Case {
    float distance;
    bool strikes;
  } cases[] = {{3.0f, true}, {4.5f, false}};
  // The golem stands to the hero's left, its head (facing +x) toward the hero.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    Start();
    if (HasFatalFailure()) return;
    GameObject* golem = Spawn("Enemy_Golem", {-c.distance, 0});
    auto* skill = golem->GetComponent<Enemy_Slash>();
    // This adds up slashes seen per frame, so one wave alive for ten frames counts ten. Only
    // whether it is above zero has a meaning.
    int slashes = 0;
    for (int f = 0; f < 100; ++f) {
      Frame();
      // Looked up every frame, because a slash may be gone again by the end of the loop. The taker
      // check ties it to this golem's skill.
      for (Slash* s : Live<Slash>())
        if (s->gameObject()->name() == "Slash_Enemy" && s->damager.taker == skill) ++slashes;
    }
    EXPECT_EQ(slashes > 0, c.strikes);
    EXPECT_EQ(HeroLost() > 0.0f, c.strikes) << "the wave reaches the hero";
    if (c.strikes) {
      // One wave along the head within the slasher's period.
      EXPECT_NEAR(HeroLost(), skill->damageCurrent, 1.0f);
    }
  }
}

TEST_F(EnemyAbilitiesTest, TheExploderEndsItselfNextToTheHeroWithoutDying) {
  Start();
  if (HasFatalFailure()) return;
  // Quest kills and run kills are read separately because the two ways of ending differ in them: a
  // self-explosion raises only the run's count.
  const int quests = QuestValue::countKillEnemies();
  const int kills = GamePlay_Data::CountEnemiesKilled();
  // All three diamond kinds are summed, so a drop of any of them would show against the count
  // taken before the spawn.
  auto diamonds = [this] { return LiveNamed("Item_Diamond1") + LiveNamed("Item_Diamond2") + LiveNamed("Item_Diamond3"); };
  const int lying = diamonds();
  GameObject* bomb = Spawn("Enemy_Exploder", {2.5f, 0});
  auto* skill = bomb->GetComponent<Enemy_Explosive>();
  Frames(2);
  EXPECT_TRUE(skill->explosive);
  // Covers the whole fuse: by now the bomb must have blasted and switched itself off.
  Seconds(1.2);
  EXPECT_FALSE(bomb->activeSelf());
  EXPECT_NEAR(HeroLost(), skill->damageCurrent, 1.0f);
  EXPECT_EQ(GamePlay_Data::CountEnemiesKilled(), kills + 1);
  EXPECT_EQ(QuestValue::countKillEnemies(), quests) << "no kill quest";
  EXPECT_EQ(diamonds(), lying);

  // One knocked down during its fuse dies the ordinary way and never blasts.
  Heal();
  GameObject* second = Spawn("Enemy_Exploder", {2.5f, 0});
  // The first exploder had lit its fuse by its second frame, so ten frames put this hit well
  // inside the fuse.
  Frames(10);
  Hit(second, 1e6f);
  // Waits as long as the first blast needed, so a fuse that kept burning after the death would be
  // caught.
  Seconds(1.2);
  EXPECT_FALSE(second->activeSelf());
  EXPECT_EQ(HeroLost(), 0.0f);
  EXPECT_EQ(QuestValue::countKillEnemies(), quests + 1);
}

TEST_F(EnemyAbilitiesTest, ThePoisonTrailDropsAPoolEveryHalfUnitOfTravel) {
  Start();
  if (HasFatalFailure()) return;
  GameObject* spider = Spawn("Enemy_Spider", {6, 0});
  Frame();
  auto pools = [this] {
    int n = 0;
    for (Burn* b : Live<Burn>())
      if (b->gameObject()->name() == "Poison") ++n;
    return n;
  };
  EXPECT_EQ(pools(), 1) << "on its first frame at its spawn point";
  Seconds(0.5);
  EXPECT_EQ(pools(), 1) << "standing still";
  // The travel adds up to 0.3, 0.6, 0.9 and 1.2 units. The second step passes half a unit and
  // drops a pool, the third is only 0.3 beyond that drop, and the fourth is 0.6 beyond it and
  // drops another, which makes 3 with the first one.
  for (int i = 1; i <= 4; ++i) {
    const Vector3 p = spider->transform().position();
    spider->transform().position({p.x + 0.3f, p.y, p.z});
    Frame();
  }
  EXPECT_EQ(pools(), 3) << "after 0.6 and 1.2 units";
}

TEST_F(EnemyAbilitiesTest, TheBurrowerLeavesTheTargetLayersAwayFromTheHero) {
  Start();
  if (HasFatalFailure()) return;
  // Seven units away counts as far from the hero and three units, used below, as near. The exact
  // switching distance between them is not pinned here.
  GameObject* ghost = Spawn("Enemy_Ghost", {7, 0});
  auto* burrow = ghost->GetComponent<Enemy_Burrowed>();
  Frames(2);
  EXPECT_TRUE(burrow->burrowed());
  // Layer 0 differs from StageLayers::Enemy, so anything that picks targets by the enemy layer
  // passes over the ghost while it is burrowed.
  EXPECT_EQ(ghost->layer(), 0);
  EXPECT_TRUE(burrow->landBroken->activeSelf());
  // Moving it by hand avoids waiting for it to walk. The layer, the broken ground and the
  // animation must then all change within two frames.
  ghost->transform().position(HeroAt() + Vector3{3, 0, 0});
  Frames(2);
  EXPECT_FALSE(burrow->burrowed());
  EXPECT_EQ(ghost->layer(), StageLayers::Enemy);
  EXPECT_FALSE(burrow->landBroken->activeSelf());
  EXPECT_TRUE(burrow->anim->IsInState("appear"));
}

TEST_F(EnemyAbilitiesTest, TheDeathMembersActByKindModeAndRemoteSwitch) {
  struct Case {
    const char* enemy;
    GameLevel level;
    // Fed into the type_very_hard_mode setting at the start of the stage. On the same veryhard
    // level the zombie's death hurts the hero with 1 but not with 2, and its poison is left either
    // way.
    int veryHardMode;
    bool heroHurt;
    const char* leaves;  // a template left where it fell
    int count;
  } cases[] = {
      {"Enemy_Tank", GameLevel::normal, 1, true, "ItemBox", 1},
      {"Enemy_Zombie", GameLevel::veryhard, 1, true, "Poison", 1},
      {"Enemy_Zombie", GameLevel::veryhard, 2, false, "Poison", 1},
      {"Enemy_Zombie", GameLevel::hard, 1, false, "Poison", 1},
      {"Enemy_Beetle", GameLevel::normal, 1, false, "Enemy_BeetleSmall", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.enemy) + " remote " + std::to_string(c.veryHardMode));
    // type_hard_mode stays at 1 for all rows, so the hard zombie shows that this value brings no
    // blast at that level.
    Start(2, GameMode::normal, c.level, {{"type_very_hard_mode", c.veryHardMode}, {"type_hard_mode", 1}});
    if (HasFatalFailure()) return;
    GameObject* enemy = Spawn(c.enemy, {1.5f, 0});
    Frame();
    // At 1.5 units the enemy may already have hurt the hero during the frame above. Healing just
    // before the kill leaves only the damage done by the death.
    Heal();
    Hit(enemy, 1e6f);
    Frames(3);
    EXPECT_EQ(HeroLost() > 0.0f, c.heroHurt);
    EXPECT_EQ(LiveNamed(c.leaves), c.count);
  }
}

TEST_F(EnemyAbilitiesTest, ASegmentedEnemyLosesASegmentPerEmptiedBarAndDiesOnTheLast) {
  Start();
  if (HasFatalFailure()) return;
  auto diamonds = [this] { return LiveNamed("Item_Diamond1"); };
  const int quests = QuestValue::countKillEnemies();
  GameObject* worm = Spawn("Enemy_Worm", {0, 7}, false);
  auto* knots = worm->GetComponent<Enemy_Knots>();
  auto* data = worm->GetComponent<Base_Data>();
  // Fatal, because the loop below indexes the segments from this count.
  ASSERT_EQ(knots->knotCount, 3);
  for (Knot_Body* k : knots->knots) {
    EXPECT_TRUE(k->gameObject()->activeSelf());
    EXPECT_EQ(k->transform()->parent(), nullptr) << "the segments ride the trail on their own";
  }
  // The head needs time to lay a trail before the segments can spread out along it.
  Seconds(1.0);
  // The segments follow along the head's trail, each one place further back.
  const Vector2 head(worm->transform().position());
  float last = 0.0f;
  for (Knot_Body* k : knots->knots) {
    const float d = Vector2::Distance(Vector2(k->transform()->position()), head);
    EXPECT_GT(d, last) << "behind the one before";
    last = d;
  }
  int hitFlashes = 0;
  worm->GetComponent<Base_TakeDamage>()->onHitted.Add([&hitFlashes] { ++hitFlashes; });
  for (int bar = 1; bar <= 3; ++bar) {
    SCOPED_TRACE(bar);
    const int lying = diamonds();
    // Half a bar followed by a full one takes the health below zero. The excess must not reach the
    // next bar, which is why the refill is compared with exactly maxHp.
    Hit(worm, data->maxHp * 0.5f);
    EXPECT_EQ(knots->knotCount, 4 - bar) << "half a bar breaks nothing";
    Hit(worm, data->maxHp);
    EXPECT_EQ(knots->knotCount, 3 - bar);
    // With bar 1 the index is 2, the tail, so segments go from the back towards the head.
    EXPECT_FALSE(knots->knots[static_cast<std::size_t>(3 - bar)]->gameObject()->activeSelf()) << "the last one went";
    EXPECT_EQ(diamonds(), lying + 5);
    Hit(worm, 1.0f);
    EXPECT_LE(data->hp, 0.0f) << "hits are ignored until the bar refills";
    // Long enough for the refill. Without the wait the next round's hits would be ignored and no
    // segment would break.
    Seconds(0.25);
    EXPECT_FLOAT_EQ(data->hp, data->maxHp);
    EXPECT_TRUE(worm->activeSelf());
  }
  EXPECT_EQ(hitFlashes, 0) << "no hit flash while segments are left";
  EXPECT_EQ(QuestValue::countKillEnemies(), quests);
  // With no segment left the bar is full, and a hit of exactly that size brings it to zero, which
  // is enough to kill.
  Hit(worm, data->maxHp);
  EXPECT_EQ(hitFlashes, 1);
  Frames(2);
  EXPECT_FALSE(worm->activeSelf()) << "the fourth emptied bar is a death";
  EXPECT_EQ(QuestValue::countKillEnemies(), quests + 1);
  for (Knot_Body* k : knots->knots) EXPECT_FALSE(k->gameObject()->activeSelf());
}

}  // namespace
