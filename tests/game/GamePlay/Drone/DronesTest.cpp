// Each drone's attack and skill on a stage, with their values at a table of
// saved levels: what they launch, how many, where to, with what record, for
// how long.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <engine/core/Time.h>
#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Drone/Blum/Blum_Attack.h"
#include "GamePlay/Character/Drone/Blum/Blum_Skill.h"
#include "GamePlay/Character/Drone/Coron/Coron_Attack.h"
#include "GamePlay/Character/Drone/Coron/Coron_Skill.h"
#include "GamePlay/Character/Drone/Craze/Craze_Attack.h"
#include "GamePlay/Character/Drone/Craze/Craze_Skill.h"
#include "GamePlay/Character/Drone/Fronzy/Fronzy_Attack.h"
#include "GamePlay/Character/Drone/Fronzy/Fronzy_Skill.h"
#include "GamePlay/Character/Drone/Satt/Satt_Attack.h"
#include "GamePlay/Character/Drone/Satt/Satt_Skill.h"
#include "GamePlay/Character/Drone/Tornado/Tornado_Attack.h"
#include "GamePlay/Character/Drone/Tornado/Tornado_Skill.h"
#include "GamePlay/Character/Drone/Zagg/ZaggBoom.h"
#include "GamePlay/Character/Drone/Zagg/Zagg_Attack.h"
#include "GamePlay/Character/Drone/Zagg/Zagg_Skill.h"
#include "GamePlay/Character/Drone/Zita/Zita_Attack.h"
#include "GamePlay/Character/Drone/Zita/Zita_Skill.h"
#include "GamePlay/Character/Enemy/Enemy_Affect.h"
#include "GamePlay/Character/Hero/Hero_Immortal.h"
#include "GamePlay/Character/Hero/Weapon/Bomb/Bomb.h"
#include "GamePlay/Weapons/Boomerang.h"
#include "GamePlay/Weapons/Bullet.h"
#include "GamePlay/Weapons/BulletBouncing.h"
#include "GamePlay/Weapons/BulletCurve.h"
#include "GamePlay/Weapons/BulletFreeze.h"
#include "GamePlay/Weapons/ImmortalCircle.h"
#include "GamePlay/Weapons/LightningStrike.h"
#include "GamePlay/Weapons/SuperBoom.h"
#include "GamePlay/Weapons/TornadoStorm.h"
#include "Scripts/Datas/Characters/BlumData.h"
#include "Scripts/Datas/Characters/DroneDatabase.h"
#include "Scripts/Datas/Characters/CoronData.h"
#include "Scripts/Datas/Characters/CrazeData.h"
#include "Scripts/Datas/Characters/FronzyData.h"
#include "Scripts/Datas/Characters/SattData.h"
#include "Scripts/Datas/Characters/TornadoData.h"
#include "Scripts/Datas/Characters/ZaggData.h"
#include "Scripts/Datas/Characters/ZitaData.h"
#include "Scripts/Others/PointerMovement.h"
#include "game/GamePlay/Drone/DroneStageFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Calls each drone's attack and skill by hand and checks the shots that come out: their number,
// aim, damage, targets and duration. A round starts the stage at a saved level, lets the drone
// settle and stops its attack loop, so that the shots Launches collects come from the call under
// test. Expected values are worked out here from base numbers and a step per level, apart from the
// game's own records. Some tests overwrite a skill's time, range or count in the live record
// before the use, to get short runs and round numbers.
class DronesTest : public gametest::DroneStageFixture {
 public:
  // Level 1 is the base and each level above it adds one step: with a step of 0.02, level 11 gives
  // 1.2 and level 60 gives 2.18.
  static float Factor(int level, float step) { return 1.0f + step * static_cast<float>(level - 1); }
  // Leaves z out, so a difference in drawing depth does not count as distance.
  static float Planar(Vector3 a, Vector3 b) { return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}); }
  // The angle in degrees, 0 to 360, of the x-y direction from a to b.
  static float AngleOf(Vector3 a, Vector3 b) {
    float deg = std::atan2(b.y - a.y, b.x - a.x) * engine::Mathf::Rad2Deg;
    // atan2 answers from -180 to 180, so -90 becomes 270. A hair below 0 is left as it is: turned
    // into almost 360 it would fail a comparison with 0.
    return deg < -0.01f ? deg + 360.0f : deg;
  }
  // The attack damage expected at a level: the database's base value plus 2% of it per level above
  // the first. It needs a live drone.
  float Damage(int level) const { return Data()->database->data->damage * Factor(level, 0.02f); }
  engine::LayerMask Enemies() const { return engine::LayerMask::Of(StageLayers::Enemy); }
};

// The first level, one ten steps up where the factors come out round, and a high one where a wrong
// step would show clearly.
constexpr int kLevels[] = {1, 11, 60};

TEST_F(DronesTest, BlumFiresABulletAndItsCircleLastsTheLevelsTime) {
  for (int level : kLevels) {
    SCOPED_TRACE(level);
    ASSERT_NE(StartDrone(DroneID::blum, level), nullptr);
    Settle();
    StopAttacks();
    GameObject* enemy = NearDrone({3.0f, 0.0f, 0.0f});
    auto* attack = drone->GetComponent<Blum_Attack>();
    // With 0 seconds no frame runs, so this counts just what the call itself launches, and the
    // shot has not moved or hit yet.
    auto shots = Launches<Bullet>([&] { attack->Attack(*enemy); }, 0.0f);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR(shots[0]->damager.damage, Damage(level), 1e-3f);
    EXPECT_EQ(shots[0]->layerTarget.value, Enemies().value);
    // 5 s at level 1, 5.75 s at level 11 and 9.425 s at level 60.
    const float timeSkill = 5.0f * Factor(level, 0.015f);
    EXPECT_NEAR(Stats<BlumData>()->timeSkill, timeSkill, 1e-4f);
    hero->transform().position(DroneAt());  // inside the circle
    auto circles = Launches<ImmortalCircle>([&] { drone->GetComponent<Blum_Skill>()->Action(); }, 0.5f);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_FLOAT_EQ(circles[0]->transform()->localScale().x, 4.0f);
    EXPECT_TRUE(hero->GetComponent<Hero_Immortal>()->IsImmortal());
    // Launches has already used 0.5 s, so this stops 0.2 s before the circle's end, and the 0.4 s
    // below lead to 0.2 s after it.
    Seconds(timeSkill - 0.7f);
    EXPECT_TRUE(circles[0]->gameObject()->activeInHierarchy());
    Seconds(0.4f);
    EXPECT_FALSE(circles[0]->gameObject()->activeInHierarchy());
    EXPECT_FALSE(hero->GetComponent<Hero_Immortal>()->IsImmortal());
  }
}

TEST_F(DronesTest, CoronStrikesWithLightningAndHealsOnceASecondWhileTimeIsLeft) {
  // The first heal comes at once and the next ones a second apart while time is left: 5 s and 4.5
  // s both heal at 0, 1, 2, 3 and 4, and 1 s or less heals just once.
  struct Case {
    int level;
    float timeSkill;
    int heals;
  } cases[] = {{1, 5.0f, 5}, {1, 4.5f, 5}, {11, 1.0f, 1}, {60, 0.5f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " / " << c.timeSkill);
    ASSERT_NE(StartDrone(DroneID::coron, c.level), nullptr);
    Settle();
    StopAttacks();
    GameObject* enemy = NearDrone({2.0f, 2.0f, 0.0f});
    auto bolts = Launches<LightningStrike>([&] { drone->GetComponent<Coron_Attack>()->Attack(*enemy); }, 0.0f);
    ASSERT_EQ(bolts.size(), 1u);
    EXPECT_EQ(bolts[0]->target.get(), enemy);
    EXPECT_NEAR(bolts[0]->damager.damage, Damage(c.level), 1e-3f);
    EXPECT_EQ(bolts[0]->layerTarget.value, Enemies().value);
    Seconds(2.0f);
    enemy->SetActive(false);

    // Overwritten after the start, which loads the level's record, and before the use. The heal
    // below still follows the level.
    Stats<CoronData>()->timeSkill = c.timeSkill;
    const float heal = 150.0f * Factor(c.level, 0.02f);
    EXPECT_NEAR(Stats<CoronData>()->damageHeal, heal, 1e-3f);
    auto* data = hero->GetComponent<Base_Data>();
    // Room for all the heals: at a normal maximum the hero could be full before the last one, and
    // the sum would not tell their number.
    data->maxHp = 1e6f;
    data->hp = 100.0f;
    drone->GetComponent<Coron_Skill>()->Action();
    EXPECT_NEAR(data->hp, 100.0f + heal, 1e-2f) << "the first heal comes at once";
    // Waits more than a second past the skill's time, so one heal too many would show in the sum.
    Seconds(c.timeSkill + 1.5f);
    EXPECT_NEAR(data->hp, 100.0f + heal * static_cast<float>(c.heals), 1e-2f);
  }
}

TEST_F(DronesTest, CrazeThrowsFiveBowedShellsAroundTheTargetsPlace) {
  for (int level : kLevels) {
    SCOPED_TRACE(level);
    ASSERT_NE(StartDrone(DroneID::craze, level), nullptr);
    Settle();
    StopAttacks();
    GameObject* enemy = NearDrone({0.0f, 6.5f, 0.0f}, 1e6f);
    // The place at the moment of the attack, which the five landing points are compared with.
    const Vector3 p = enemy->transform().position();
    // The shells do not come all at once, so the frames of the next 0.45 s are scanned as well;
    // launch order is what ties shell i to its curve.
    auto shells = Launches<BulletCurve>([&] { drone->GetComponent<Craze_Attack>()->Attack(*enemy); }, 0.45f);
    ASSERT_EQ(shells.size(), 5u);
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      // The bows run from -2 to 2, so the middle shell flies straight and the others bend in pairs
      // to either side.
      EXPECT_FLOAT_EQ(shells[static_cast<std::size_t>(i)]->curve, static_cast<float>(i) - 2.0f);
      EXPECT_FLOAT_EQ(shells[static_cast<std::size_t>(i)]->Range, 1.0f);
      EXPECT_NEAR(shells[static_cast<std::size_t>(i)]->damager.damage, Damage(level), 1e-3f);
      // The path's last point is the landing place: up to 0.5 from the target on each axis, plus
      // 0.1 of tolerance.
      const Vector3 end = shells[static_cast<std::size_t>(i)]->path().back();
      EXPECT_LE(std::fabs(end.x - p.x), 0.5f + 0.1f);
      EXPECT_LE(std::fabs(end.y - p.y), 0.5f + 0.1f);
    }
  }
}

TEST_F(DronesTest, CrazesSkillThrowsTwoShellsAFrameOnATurningCircleForItsTime) {
  for (int level : kLevels) {
    SCOPED_TRACE(level);
    ASSERT_NE(StartDrone(DroneID::craze, level), nullptr);
    Settle();
    StopAttacks();
    // A short time that still outlasts the counting below: 0.1 s go to the count and 0.05 s to the
    // check after the pause, so the skill is still throwing then.
    Stats<CrazeData>()->timeSkill = 0.5f;
    // The centre of the circle, taken before the use so that the landing points can be measured
    // from it.
    const Vector3 at = DroneAt();
    auto shells = Launches<BulletCurve>([&] { drone->GetComponent<Craze_Skill>()->Action(); }, 0.1f);
    // A pair at the use and one in every frame after it (6 frames; none has landed yet).
    EXPECT_EQ(shells.size(), 14u);
    for (BulletCurve* s : shells) {
      EXPECT_NEAR(s->damager.damage, 120.0f * Factor(level, 0.1f), 1e-2f);
      EXPECT_LE(std::fabs(s->curve), 3.0f);
      EXPECT_FLOAT_EQ(s->Range, 1.0f);
      EXPECT_EQ(s->layerTarget.value, Enemies().value);
    }
    // The first pair aims at opposite points 3 along x, give or take 1.
    ASSERT_GE(shells.size(), 2u);
    const Vector3 a = shells[0]->path().back() - at;
    const Vector3 b = shells[1]->path().back() - at;
    EXPECT_NEAR(a.x, 3.0f, 1.05f);
    EXPECT_NEAR(b.x, -3.0f, 1.05f);
    EXPECT_LE(std::fabs(a.y), 1.05f);
    EXPECT_LE(std::fabs(b.y), 1.05f);
    // While the stage stands still it throws nothing (and its time stands still too).
    engine::Time::timeScale(0.0f);
    // With the clock at 0 the 60 frames still run; a skill that threw by frames alone would launch
    // 120 shells here.
    EXPECT_TRUE((Launches<BulletCurve>([] {}, 1.0f).empty()));
    engine::Time::timeScale(1.0f);
    // Shells come again within three frames, which shows that the pause used up none of the
    // skill's time.
    EXPECT_FALSE((Launches<BulletCurve>([] {}, 0.05f).empty()));
    // It stops at the end of its time.
    Seconds(0.5f);
    // About 0.35 s were left after the resume and 0.5 s have passed, so a shell in this half
    // second would be one too many.
    auto late = Launches<BulletCurve>([] {}, 0.5f);
    EXPECT_TRUE(late.empty());
  }
}

TEST_F(DronesTest, FronzyFreezesWithItsShotAndItsRingHitsEachEnemyOncePerUse) {
  for (int level : kLevels) {
    SCOPED_TRACE(level);
    ASSERT_NE(StartDrone(DroneID::fronzy, level), nullptr);
    Settle();
    StopAttacks();
    GameObject* enemy = NearDrone({3.0f, 0.0f, 0.0f}, 1e6f);
    auto shots = Launches<BulletFreeze>([&] { drone->GetComponent<Fronzy_Attack>()->Attack(*enemy); }, 0.0f);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0]->timeFreeze, 1.5f);
    EXPECT_NEAR(shots[0]->damager.damage, Damage(level), 1e-3f);
    // Lets the shot land and its freeze run out before the enemy is put away, so nothing of the
    // attack reaches into the ring's part.
    Seconds(3.0f);
    enemy->SetActive(false);

    auto* stats = Stats<FronzyData>();
    // A fixed range for all levels, so that the distances 1, 3 and 4.6 below mean inside, inside
    // and outside at each of them.
    stats->rangeFreezeSkill = 4.0f;
    EXPECT_NEAR(stats->timeFreezeSkill, 3.0f + 0.1f * static_cast<float>(level - 1), 1e-4f);
    const float damage = 80.0f * Factor(level, 0.02f);
    EXPECT_NEAR(stats->damageSkill, damage, 1e-3f);
    // Near 1e6 a float moves in steps of 1/16, near 1e4 in steps of about 1/1000, which is finer
    // than the 0.01 allowed below.
    constexpr float kHp = 1e4f;  // small enough for the hits to count exactly
    GameObject* nearOne = NearDrone({1.0f, 0.0f, 0.0f}, kHp);
    GameObject* farOne = NearDrone({0.0f, -3.0f, 0.0f}, kHp);
    GameObject* outside = NearDrone({-4.6f, 0.0f, 0.0f}, kHp);
    GameObject* ring = drone->transform().Find("FreezeRing")->gameObject();
    auto* skill = drone->GetComponent<Fronzy_Skill>();
    skill->Action();
    EXPECT_TRUE(ring->activeSelf());
    // The ring grows over time, so this moment catches it between the two enemies: the near one
    // hurt and frozen, the far one untouched.
    Seconds(0.2f);  // the first ring has passed 1, not yet 3
    EXPECT_NEAR(kHp - Hp(nearOne), damage, 1e-2f);
    EXPECT_FLOAT_EQ(Hp(farOne), kHp);
    EXPECT_TRUE(nearOne->GetComponent<Enemy_Affect>()->IsFreeze());
    // A second ring alongside: each ring hurts each enemy once, the first is not set back.
    skill->Action();
    Seconds(0.6f);
    EXPECT_NEAR(kHp - Hp(nearOne), 2.0f * damage, 1e-2f);
    EXPECT_NEAR(kHp - Hp(farOne), 2.0f * damage, 1e-2f);
    EXPECT_FLOAT_EQ(Hp(outside), kHp);
    EXPECT_NEAR(ring->transform().localScale().x, 4.0f, 0.2f);
    // Hidden 1 s after the first ring reached its size (about 0.4 s after its use).
    EXPECT_TRUE(ring->activeSelf());
    // 0.8 s have passed since the first use and this makes 1.5 s, just past the 1.4 s at which the
    // first ring's end hides it. The second use came 0.2 s later and does not keep it shown
    // longer.
    Seconds(0.7f);
    EXPECT_FALSE(ring->activeSelf());
  }
}

// The expected counts fit a volley at once and another each 0.3 s while time is left: 0.61 s gives
// volleys at 0, 0.3 and 0.6, and 2 s gives seven, the last at 1.8.
TEST_F(DronesTest, SattThrowsABoomerangAndStarsOfSixEveryThirdOfASecond) {
  struct Case {
    int level;
    float timeSkill;
    int volleys;
  } cases[] = {{1, 0.2f, 1}, {11, 2.0f, 7}, {60, 0.61f, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " / " << c.timeSkill);
    ASSERT_NE(StartDrone(DroneID::satt, c.level), nullptr);
    Settle();
    StopAttacks();
    GameObject* enemy = NearDrone({3.0f, 0.0f, 0.0f});
    auto thrown = Launches<Boomerang>([&] { drone->GetComponent<Satt_Attack>()->Attack(*enemy); }, 0.0f);
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_NEAR(thrown[0]->damager.damage, Damage(c.level), 1e-3f);
    // Put away so that the skill is tested with no enemy placed, as its stars do not need a
    // target.
    enemy->SetActive(false);

    Stats<SattData>()->timeSkill = c.timeSkill;
    // Watches 0.4 s past the skill's time, longer than the gap between volleys, so an extra volley
    // would be counted.
    auto star = Launches<Boomerang>([&] { drone->GetComponent<Satt_Skill>()->Action(); }, c.timeSkill + 0.4f);
    ASSERT_EQ(star.size(), static_cast<std::size_t>(6 * c.volleys));
    for (Boomerang* b : star) EXPECT_NEAR(b->damager.damage, 110.0f * Factor(c.level, 0.1f), 1e-2f);
  }
}

TEST_F(DronesTest, TornadoSendsOneAtItsTargetAndItsSkillSpreadsTheCountEvenly) {
  struct Case {
    int level;
    int count;
  } cases[] = {{1, 3}, {11, 4}, {60, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " / " << c.count);
    ASSERT_NE(StartDrone(DroneID::tornado, c.level), nullptr);
    Settle();
    StopAttacks();
    GameObject* enemy = NearDrone({0.0f, 3.0f, 0.0f});
    auto one = Launches<TornadoStorm>([&] { drone->GetComponent<Tornado_Attack>()->Attack(*enemy); }, 0.0f);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_NEAR(one[0]->damager.damage, Damage(c.level), 1e-3f);
    // The enemy stands straight above the drone, so the goal has to lie at 90 degrees.
    EXPECT_NEAR(AngleOf(DroneAt(), one[0]->pointerMovement->goal), 90.0f, 0.5f);
    enemy->SetActive(false);

    // The count is set by hand, so the spread is tested for 3, 4 and 6 whatever the level's own
    // record holds.
    Stats<TornadoData>()->countTornadoSkill = c.count;
    const Vector3 at = DroneAt();
    auto storm = Launches<TornadoStorm>([&] { drone->GetComponent<Tornado_Skill>()->Action(); }, 0.0f);
    ASSERT_EQ(storm.size(), static_cast<std::size_t>(c.count));
    for (int i = 0; i < c.count; ++i) {
      TornadoStorm* t = storm[static_cast<std::size_t>(i)];
      // Launch order goes round the circle from the right: a count of 4 gives 0, 90, 180 and 270
      // degrees.
      EXPECT_NEAR(AngleOf(at, t->pointerMovement->goal), 360.0f * static_cast<float>(i) / static_cast<float>(c.count), 0.5f);
      EXPECT_NEAR(Planar(at, t->pointerMovement->goal), 20.0f, 0.05f);
      EXPECT_NEAR(t->damager.damage, 90.0f * Factor(c.level, 0.02f), 1e-2f);
    }
  }
}

TEST_F(DronesTest, ZaggsShellBreaksIntoSixBombsAroundItsImpact) {
  for (int level : kLevels) {
    SCOPED_TRACE(level);
    ASSERT_NE(StartDrone(DroneID::zagg, level), nullptr);
    Settle();
    StopAttacks();
    GameObject* enemy = NearDrone({3.0f, 0.0f, 0.0f}, 1e6f);
    const Vector3 p = enemy->transform().position();
    // An active enemy at the impact would set the bombs off before they could be counted. The
    // attack still gets the object and aims at its place.
    enemy->SetActive(false);  // the bombs lie in wait
    ZaggBoom* shell = nullptr;
    // One Launches inside another: the inner one catches the shell at the call, the outer one the
    // bombs that it leaves within the next second.
    auto bombs = Launches<Bomb>(
        [&] {
          auto shells = Launches<ZaggBoom>([&] { drone->GetComponent<Zagg_Attack>()->Attack(*enemy); }, 0.0f);
          ASSERT_EQ(shells.size(), 1u);
          shell = shells[0];
        },
        1.0f);
    // An ASSERT inside the lambda leaves only the lambda, so the test itself has to stop here if
    // no shell came.
    ASSERT_NE(shell, nullptr);
    EXPECT_FALSE(shell->gameObject()->activeInHierarchy());
    ASSERT_EQ(bombs.size(), 6u);
    for (int i = 0; i < 6; ++i) {
      Bomb* b = bombs[static_cast<std::size_t>(i)];
      EXPECT_FLOAT_EQ(b->Range, 2.0f);
      EXPECT_NEAR(b->damager.damage, Damage(level), 1e-3f);
      EXPECT_EQ(b->layerTarget.value, Enemies().value);
      EXPECT_NEAR(Planar(b->transform()->position(), p), 1.0f, 0.05f);
      // The bombs come in order round the impact, 60 degrees apart from 0 to 300, each 1 away from
      // it.
      EXPECT_NEAR(AngleOf(p, b->transform()->position()), 60.0f * static_cast<float>(i), 1.0f);
    }
  }
}

TEST_F(DronesTest, ZaggsSkillExplodesOnTheTargetNearestTheHeroOrAtTheDrone) {
  for (int level : kLevels) {
    SCOPED_TRACE(level);
    ASSERT_NE(StartDrone(DroneID::zagg, level), nullptr);
    Settle();
    StopAttacks();
    auto* skill = drone->GetComponent<Zagg_Skill>();
    // None near the hero: at the drone.
    auto alone = Launches<SuperBoom>([&] { skill->Action(); }, 0.0f);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_LT(Planar(alone[0]->transform()->position(), DroneAt()), 1e-3f);
    EXPECT_FLOAT_EQ(alone[0]->Range, 5.0f);
    EXPECT_NEAR(alone[0]->damager.damage, 200.0f * Factor(level, 0.1f), 1e-2f);
    // Lets the first explosion finish, so that it is not around when the enemies are placed.
    Seconds(1.0f);
    // The drone stands up-left of the hero: the one 6.4 away on that side is
    // nearer the drone, the one 5 away on the other side nearer the hero.
    GameObject* nearHero = PlaceEnemy({5.0f, 0.0f, 0.0f}, 1e6f);
    GameObject* nearDrone = PlaceEnemy({-4.0f, 5.0f, 0.0f}, 1e6f);
    // Makes sure that the layout can tell the two rules apart: aiming at the enemy nearest the
    // drone would pick the other one.
    ASSERT_LT(Planar(nearDrone->transform().position(), DroneAt()), Planar(nearHero->transform().position(), DroneAt()));
    auto aimed = Launches<SuperBoom>([&] { skill->Action(); }, 0.0f);
    ASSERT_EQ(aimed.size(), 1u);
    EXPECT_LT(Planar(aimed[0]->transform()->position(), nearHero->transform().position()), 1e-3f);
  }
}

TEST_F(DronesTest, ZitasChainShotAndItsSuperTimeOfFiveTimesTheRate) {
  for (int level : kLevels) {
    SCOPED_TRACE(level);
    ASSERT_NE(StartDrone(DroneID::zita, level), nullptr);
    Settle();
    StopAttacks();
    // Enough health that no enemy dies during the test, since the burst below counts on all three
    // being there as targets.
    std::vector<GameObject*> enemies = {NearDrone({2.0f, 0.0f, 0.0f}, 1e6f), NearDrone({0.0f, 3.0f, 0.0f}, 1e6f),
                                        NearDrone({-3.0f, -1.0f, 0.0f}, 1e6f)};
    auto* attack = drone->GetComponent<Zita_Attack>();
    auto* skill = drone->GetComponent<Zita_Skill>();
    auto single = Launches<BulletBouncing>([&] { attack->Attack(*enemies[0]); }, 0.0f);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0]->spread(), 8);
    EXPECT_FLOAT_EQ(single[0]->Range, 5.0f);
    EXPECT_NEAR(single[0]->damager.damage, Damage(level), 1e-3f);
    // The normal wait between attacks, read before the skill shortens it and compared again after
    // the skill ends.
    const float base = attack->timeAttack();
    EXPECT_FLOAT_EQ(base, Data()->currentData->timeAttack);
    Seconds(2.0f);

    // 6 s at level 1, 12 s at level 11 and 41.4 s at level 60.
    const float timeSkill = 6.0f * Factor(level, 0.1f);
    EXPECT_NEAR(Stats<ZitaData>()->timeSkill, timeSkill, 1e-3f);
    skill->Action();
    EXPECT_TRUE(skill->IsSkill());
    EXPECT_TRUE(skill->superObj->activeSelf());
    // A fifth of the wait means five times the rate.
    EXPECT_FLOAT_EQ(attack->timeAttack(), base * 0.2f);
    // Two at the first target, one at each other.
    auto burst = Launches<BulletBouncing>([&] { attack->Attack(*enemies[0]); }, 0.0f);
    ASSERT_EQ(burst.size(), 4u);
    int atFirst = 0;
    // The other two shots are not checked one by one; the total of four and the two counted here
    // leave two for the other enemies.
    for (BulletBouncing* b : burst) atFirst += b->target() == enemies[0] ? 1 : 0;
    EXPECT_EQ(atFirst, 2);
    // No frame has run since the use, so this ends 0.1 s after the skill's time.
    Seconds(timeSkill + 0.1f);
    EXPECT_FALSE(skill->IsSkill());
    EXPECT_FALSE(skill->superObj->activeSelf());
    EXPECT_FLOAT_EQ(attack->timeAttack(), base);
  }
}

}  // namespace
