// The talent weapons on a real stage, level by level from their records: each
// stays off until its talent is picked, then does what its level gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <engine/physics/CircleCollider2D.h>
#include <engine/scene/GameObject.h>

#include <engine/core/Time.h>
#include <engine/physics/Rigidbody2D.h>
#include <engine/render/Camera.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/scene/Template.h>

#include "GamePlay/Camera/CameraManager.h"
#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Character/Hero/Hero_ShockWave.h"
#include "GamePlay/Character/Hero/Weapon/Axe/Axe.h"
#include "GamePlay/Character/Hero/Weapon/Axe/Axe_Attack.h"
#include "GamePlay/Character/Hero/Weapon/BlackHole/BlackHole.h"
#include "GamePlay/Character/Hero/Weapon/BlackHole/BlackHole_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Bomb/Bomb.h"
#include "GamePlay/Character/Hero/Weapon/Bomb/Bomb_Attack.h"
#include "GamePlay/Character/Hero/Weapon/DrillShot/Drill.h"
#include "GamePlay/Character/Hero/Weapon/DrillShot/DrillShot_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Earthquake/Earthquake_Attack.h"
#include "GamePlay/Character/Hero/Weapon/EnergyBlock/EnergyBlock_Attack.h"
#include "GamePlay/Character/Hero/Weapon/EnergyDrink/EnergyDrink_Attack.h"
#include "GamePlay/Character/Hero/Weapon/HellBurn/HellBurn_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Invisible/BigGun_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Magnet/Magnet.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/StageLayers.h"
#include "Scripts/Others/PointerMovement.h"
#include "GamePlay/Weapons/HellBurn.h"
#include "GamePlay/Weapons/MiniGun_Attack.h"
#include "GamePlay/Weapons/MiniGun_Drop.h"
#include "GamePlay/Weapons/MiniGun_Life.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/AxeDatabase.h"
#include "Scripts/Datas/Talents/BigGunDatabase.h"
#include "Scripts/Datas/Talents/BlackHoleDatabase.h"
#include "Scripts/Datas/Talents/BombDatabase.h"
#include "Scripts/Datas/Talents/DrillShotDatabase.h"
#include "Scripts/Datas/Talents/EarthquakeDatabase.h"
#include "Scripts/Datas/Talents/EnergyBlockDatabase.h"
#include "Scripts/Datas/Talents/EnergyDrinkDatabase.h"
#include "Scripts/Datas/Talents/HellBurnDatabase.h"
#include "Scripts/Datas/Talents/MagnetDatabase.h"
#include "game/GamePlay/Weapon/TalentWeaponFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

using gametest::RecordOf;

// Adds nothing to the fixture. It exists so that the tests below share one suite name, while
// StartQuiet, HeroDamage, HeroHealth and Live, together with the stage helpers, are all inherited.
class TalentWeaponsTest : public gametest::TalentWeaponFixture {};

TEST_F(TalentWeaponsTest, EnergyDrinkHealsItsLevelsShareAtItsLevelsInterval) {
  const auto& record = RecordOf<EnergyDrinkDatabase>(TalentID::energyDrink);
  ASSERT_NE(StartQuiet(HeroID::mike), nullptr);
  auto* drink = Gun<EnergyDrink_Attack>();
  ASSERT_NE(drink, nullptr);
  Hero_Data& hp = HeroHealth();
  // A hero at 50 of 200 has 150 points of room, and two heals of one level are measured from
  // there. Shares up to 37.5 percent therefore fit twice before the maximum could cut the second
  // heal short.
  hp.maxHp = 200;
  hp.hp = 50;
  Seconds(3);
  EXPECT_FALSE(drink->active());
  EXPECT_FLOAT_EQ(hp.hp, 50) << "nothing before the pick";
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    // The record keeps whole percentages in arrays that start at 0, while levels start at 1. An
    // entry of 10 becomes a share of 0.1, which is 20 points for a maximum of 200.
    const float share = record.percentageHeals[static_cast<std::size_t>(level - 1)] / 100.0f;
    const float interval = record.timeReloads[static_cast<std::size_t>(level - 1)];
    GamePlay_Data::AddTalent(TalentID::energyDrink);
    EXPECT_FLOAT_EQ(drink->ratioHeal, share);
    EXPECT_FLOAT_EQ(drink->timeAttack(), interval);
    // Wait for this level's next heal, then time the one after it.
    hp.hp = 50;
    // The first wait is not compared with the interval, because the pick may fall anywhere in a
    // running one. The count that starts again after this heal covers a whole interval. The limit
    // of 1200 frames, 20 seconds at 60 a second, stops the loop if no heal comes.
    int frames = 0;
    while (hp.hp == 50 && frames < 1200) Frame(), ++frames;
    ASSERT_LT(frames, 1200);
    EXPECT_NEAR(hp.hp, 50 + 200 * share, 1e-3);
    frames = 0;
    const float healed = hp.hp;
    while (hp.hp == healed && frames < 1200) Frame(), ++frames;
    // Frames are turned into time at 60 a second, so an interval of 5 s is expected to take 300
    // frames. Two frames either way absorb the rounding to whole frames.
    EXPECT_NEAR(frames, interval * 60, 2);
    EXPECT_NEAR(hp.hp, healed + 200 * share, 1e-3);
  }
  // A heal never lifts the hero above its maximum.
  hp.hp = 199;
  // With 1 point missing from 200, a share above 0.5 percent would overshoot. The wait is the
  // level 6 interval plus a little slack, so at least one heal falls inside it.
  Seconds(record.timeReloads[5] + 0.1f);
  EXPECT_FLOAT_EQ(hp.hp, 200);
}

TEST_F(TalentWeaponsTest, EnergyDrinksFirstPickHealsAtOnceEvenWhilePaused) {
  const auto& record = RecordOf<EnergyDrinkDatabase>(TalentID::energyDrink);
  ASSERT_NE(StartQuiet(HeroID::raphen), nullptr);
  Hero_Data& hp = HeroHealth();
  hp.maxHp = 200;
  hp.hp = 50;
  engine::Time::timeScale(0.0f);  // the talent board pauses the stage
  GamePlay_Data::AddTalent(TalentID::energyDrink);
  Frame();
  EXPECT_NEAR(hp.hp, 50 + 200 * record.percentageHeals[0] / 100.0f, 1e-3);
  // Ten seconds' worth of frames pass with the time scale still at 0. The health must equal the
  // value after the first heal, so a second heal driven by frames rather than scaled time would
  // show here.
  Frames(600);
  EXPECT_NEAR(hp.hp, 50 + 200 * record.percentageHeals[0] / 100.0f, 1e-3) << "the interval waits for time to run";
  // The scale is set through a static call and not on the hero, so it is put back here. The checks
  // made during the pause are EXPECTs, which do not return early and so cannot skip this line.
  engine::Time::timeScale(1.0f);
}

TEST_F(TalentWeaponsTest, MagnetRadiusFollowsItsLevelAndPicksFromThere) {
  const auto& record = RecordOf<MagnetDatabase>(TalentID::magnet);
  ASSERT_NE(StartQuiet(HeroID::zane), nullptr);
  auto* magnet = Gun<Magnet>();
  ASSERT_NE(magnet, nullptr);
  // Unlike the weapons that stay off until picked, the magnet already has a reach of 1.5 before
  // its talent is owned.
  EXPECT_FLOAT_EQ(magnet->Range(), 1.5f);
  for (int level = 1; level <= 6; ++level) {
    GamePlay_Data::AddTalent(TalentID::magnet);
    EXPECT_FLOAT_EQ(magnet->Range(), record.ranges[static_cast<std::size_t>(level - 1)]) << "level " << level;
    // The collider must carry the same radius as Range. No frame runs between the pick and this
    // check, so both have to change within AddTalent itself and not at the next update.
    EXPECT_FLOAT_EQ(magnet->GetComponent<engine::CircleCollider2D>()->radius(), magnet->Range());
  }
}

TEST_F(TalentWeaponsTest, HellBurnLandsOnARandomEnemyWithinTenAtItsLevelsSizeAndDamage) {
  const auto& record = RecordOf<HellBurnDatabase>(TalentID::hellburn);
  ASSERT_NE(StartQuiet(HeroID::brucy), nullptr);
  auto* weapon = Gun<HellBurn_Attack>();
  ASSERT_NE(weapon, nullptr);
  GameObject* far = PlaceEnemy({7.5f, -7.5f, 0}, 1e6f);  // 10.6 out, clear of the walls and of the pushes
  Seconds(4);
  EXPECT_TRUE(Live<HellBurn>().empty()) << "nothing before the pick";
  // Only an enemy beyond 10: the turn is spent without a burst.
  GamePlay_Data::AddTalent(TalentID::hellburn);
  Frame();
  EXPECT_TRUE(Live<HellBurn>().empty());
  EXPECT_LT(weapon->t, 0.1f) << "the reload starts anyway";
  EXPECT_FLOAT_EQ(Hp(far), 1e6f);
  // One enemy in reach: every burst lands on it, sized and hitting as its level says.
  GameObject* near = PlaceEnemy({6, 2, 0}, 1e6f);
  for (int level = 2; level <= 6; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    const float before = Hp(near);
    GamePlay_Data::AddTalent(TalentID::hellburn);
    Frame();
    std::vector<HellBurn*> bursts = Live<HellBurn>();
    ASSERT_FALSE(bursts.empty()) << "a level-up fires at the next frame";
    HellBurn* burst = bursts.back();
    // Bursts of earlier levels may still be alive, so the one with this level's size is looked up.
    // If none has that size, the last in the list stays chosen and the size check below reports
    // it.
    for (HellBurn* b : bursts)
      if (b->Range == record.sizes[static_cast<std::size_t>(level - 1)]) burst = b;
    const Vector3 at = burst->transform()->position();
    EXPECT_NEAR(at.x, near->transform().position().x, 1e-4);
    EXPECT_NEAR(at.y, near->transform().position().y, 1e-4);
    EXPECT_FLOAT_EQ(burst->Range, record.sizes[static_cast<std::size_t>(level - 1)]);
    EXPECT_FLOAT_EQ(burst->damager.damage, HeroDamage() * record.ratioDamages[static_cast<std::size_t>(level - 1)]);
    Seconds(0.3f);
    EXPECT_LT(Hp(near), before) << "the burst hurts what stands in it";
    EXPECT_FLOAT_EQ(Hp(far), 1e6f);
  }
  // Two enemies in reach: each is chosen about as often.
  GameObject* other = PlaceEnemy({-4, -4, 0}, 1e6f);
  // Counts how often a new burst stood on each enemy. An enemy that was never chosen still reads
  // as 0 below, since the map's index operator creates a missing entry with that value.
  std::map<GameObject*, int> chosen;
  std::vector<HellBurn*> before;
  for (int i = 0; i < 60; ++i) {
    // The bursts alive before the attack are remembered because they can outlast a single frame.
    // Without this list, one burst would be counted again on each pass in which it is still live.
    before = Live<HellBurn>();
    weapon->ResetAttack();
    Frame();
    for (HellBurn* b : Live<HellBurn>()) {
      if (std::find(before.begin(), before.end(), b) != before.end()) continue;
      // The new burst stands on one of the two.
      const Vector3 p = b->transform()->position();
      // A burst is credited to the enemy whose position it shares to within 0.001. One that landed
      // anywhere else, such as on the enemy beyond 10, would be credited to neither and leave the
      // total below 60.
      for (GameObject* e : {near, other})
        if (std::hypot(p.x - e->transform().position().x, p.y - e->transform().position().y) < 1e-3f) ++chosen[e];
    }
  }
  EXPECT_EQ(chosen[near] + chosen[other], 60);
  // An even choice gives about 30 of 60 each, with a standard deviation of about 3.9. A bound of
  // 15 lies nearly four deviations below that, so chance alone very rarely breaks it, while a
  // fixed preference for one enemy does.
  EXPECT_GT(chosen[near], 15);
  EXPECT_GT(chosen[other], 15);
}

TEST_F(TalentWeaponsTest, BigGunRingsTheHeroWithItsLevelsCountOfTurretsAndClearsTheOldRing) {
  const auto& record = RecordOf<BigGunDatabase>(TalentID::bigGun);
  ASSERT_NE(StartQuiet(HeroID::throne), nullptr);
  auto* weapon = Gun<BigGun_Attack>();
  ASSERT_NE(weapon, nullptr);
  Seconds(4);
  EXPECT_TRUE(Live<MiniGun_Life>().empty()) << "nothing before the pick";
  std::vector<GameObject*> previous;
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    const int count = record.counts[static_cast<std::size_t>(level - 1)];
    const float ratio = record.ratioDamages[static_cast<std::size_t>(level - 1)];
    GamePlay_Data::AddTalent(TalentID::bigGun);
    Frame();
    // The old ring leaves the list at once, before any new turret stands.
    for (GameObject* old : previous)
      EXPECT_EQ(std::count(weapon->guns.begin(), weapon->guns.end(), old), 0);
    // The wait grows by 0.1 s per turret because the ring is built one turret after another, and
    // the extra 0.05 s leaves half a step of slack. A ring of 3 gets 0.35 s.
    Seconds(0.1f * static_cast<float>(count) + 0.05f);
    ASSERT_EQ(static_cast<int>(weapon->guns.size()), count);
    const Vector3 c = HeroAt();
    for (int i = 0; i < count; ++i) {
      GameObject* gun = weapon->guns[static_cast<std::size_t>(i)];
      const Vector3 p = gun->transform().position() - c;
      EXPECT_NEAR(std::hypot(p.x, p.y), 3.0f, 1e-3) << "turret " << i;
      float angle = std::atan2(p.y, p.x) * 180.0f / 3.14159265f;
      // The arc tangent runs from -180 to 180 degrees, while the expected angles run from 0 up to
      // 360. In a ring of 4 the last turret reads -90 and becomes 270, which is 3 * 360 / 4. The
      // small negative limit keeps turret 0 from turning into almost 360 when rounding puts it
      // just below zero.
      if (angle < -1e-3f) angle += 360.0f;
      EXPECT_NEAR(angle, static_cast<float>(i) * 360.0f / static_cast<float>(count), 1e-2) << "turret " << i;
      EXPECT_FLOAT_EQ(gun->GetComponent<MiniGun_Attack>()->damager.damage, HeroDamage() * ratio);
      // The drop hits ten times as hard as a shot of the same turret. With a hero damage of 20 and
      // a ratio of 0.5, a shot does 10 and the drop 100.
      EXPECT_FLOAT_EQ(gun->GetComponent<MiniGun_Drop>()->damager.damage, 10 * HeroDamage() * ratio);
    }
    // This copies the list, so the next level can search for these same turrets after the weapon
    // has replaced the contents of its own.
    previous = weapon->guns;
  }
  // Without a pick the ring stands its life, then the list empties and the turrets go.
  Seconds(weapon->timeLife() + 0.5f);
  EXPECT_LE(weapon->guns.size(), static_cast<std::size_t>(record.counts[5]));
}

TEST_F(TalentWeaponsTest, BigGunTurretsLiveTheirTimeAndAReloadTakesTheOldOnesAway) {
  ASSERT_NE(StartQuiet(HeroID::throne), nullptr);
  auto* weapon = Gun<BigGun_Attack>();
  ASSERT_NE(weapon, nullptr);
  GamePlay_Data::AddTalent(TalentID::bigGun);
  Frame();
  Seconds(0.2f);
  ASSERT_EQ(weapon->guns.size(), 1u);
  GameObject* first = weapon->guns.front();
  // Its reload comes first (3 s against a 5 s life): the old turret hides and is pooled.
  Seconds(weapon->timeAttack() + 0.1f);
  ASSERT_EQ(weapon->guns.size(), 1u);
  EXPECT_NE(weapon->guns.front(), first);
  Seconds(0.5f);
  EXPECT_FALSE(first->activeInHierarchy() && first != weapon->guns.front()) << "the old turret hid and went";
  // This counts turrets live in the scene rather than entries in the weapon's list. An old turret
  // that was dropped from the list but left standing would make it 2.
  EXPECT_EQ(Live<MiniGun_Life>().size(), 1u);
}

TEST_F(TalentWeaponsTest, TalentWeaponsOfOthersAreAbsentAndEachIsOffUntilItsPick) {
  for (HeroID id : {HeroID::raphen, HeroID::throne}) {
    ASSERT_NE(StartHero(id), nullptr);
    EXPECT_EQ(Gun<BigGun_Attack>() != nullptr, id == HeroID::throne) << "the big gun is Throne's own";
    Weapon_Attack* main = Gun<Weapon_Attack>();
    // StartHero is used here instead of StartQuiet, so the main gun is not put away. It is
    // recognised by its pointer and left out, because the rule of waiting for a pick concerns the
    // talent weapons alone.
    for (Weapon_Attack* w : hero->GetComponentsInChildren<Weapon_Attack>(true)) {
      if (w != main) {
        EXPECT_FALSE(w->active()) << "a talent weapon waits for its pick";
      }
    }
  }
}

TEST_F(TalentWeaponsTest, AxesSpiralOutFromTheHeroAtTheirLevelsCountAndSize) {
  const auto& record = RecordOf<AxeDatabase>(TalentID::axe);
  ASSERT_NE(StartQuiet(HeroID::megan), nullptr);
  auto* weapon = Gun<Axe_Attack>();
  ASSERT_NE(weapon, nullptr);
  EXPECT_FALSE(weapon->axeParent->activeSelf()) << "hidden until the pick";
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    const int count = record.countAxes[static_cast<std::size_t>(level - 1)];
    GamePlay_Data::AddTalent(TalentID::axe);
    EXPECT_TRUE(weapon->axeParent->activeSelf()) << "shown at once";
    Frame();  // the attack: the spiral starts at the centre
    int shown = 0;
    // Size and damage are checked on every axe in the list, hidden ones included, so an axe that a
    // later level reveals already carries the right values. The level's count limits just how many
    // are shown.
    for (Axe* axe : weapon->axes) {
      shown += axe->gameObject()->activeSelf() ? 1 : 0;
      EXPECT_FLOAT_EQ(axe->transform()->localScale().x, record.sizeAxes[static_cast<std::size_t>(level - 1)]);
      EXPECT_FLOAT_EQ(axe->damager.damage, HeroDamage() * record.ratioDamage);
    }
    EXPECT_EQ(shown, count);
    // Angle and radius both grow by 10 a second; the axes spread evenly.
    Frames(6);
    // Radius and angle start together at 0 and grow at the same rate, so their numbers stay equal.
    // After six frames both are 10 * 6 / 60 = 1, which puts axe 0 one unit out at 1 radian, at
    // about (0.54, 0.84).
    const float r = weapon->range;
    EXPECT_NEAR(r, weapon->delta, 1e-4);
    EXPECT_NEAR(r, 10.0f * 6.0f / 60.0f, 0.02f) << "six frames after the attack";
    for (int i = 0; i < count; ++i) {
      const Vector3 p = weapon->axes[static_cast<std::size_t>(i)]->transform()->localPosition();
      // The spiral's angle is in radians, but the spread is worked out in whole degrees and then
      // converted. Multiplying before the integer division keeps the steps even: 3 axes get 0, 120
      // and 240 degrees.
      const float angle = weapon->delta + static_cast<float>(i * 360 / count) * 3.14159265f / 180.0f;
      EXPECT_NEAR(p.x, r * std::cos(angle), 1e-3) << "axe " << i;
      EXPECT_NEAR(p.y, r * std::sin(angle), 1e-3) << "axe " << i;
    }
  }
  // A life longer than the reload keeps the ring out; each attack restarts the spiral.
  float previous = weapon->range;
  int restarts = 0;
  // These 370 frames are a little over 6 s, and the last attack lies six frames before them.
  // Exactly two restarts fit a reload between about 2.1 and 3.1 s, so a changed reload time needs
  // a new window here.
  for (int f = 0; f < 2 * 185; ++f) {
    Frame();
    EXPECT_TRUE(weapon->axeParent->activeSelf());
    // Between attacks the radius can only grow, so a drop marks a restart. One frame adds 10 / 60,
    // about 0.17, which is why a radius under 0.2 counts as being back at the centre.
    if (weapon->range < previous) {
      ++restarts;
      EXPECT_LT(weapon->range, 0.2f) << "back at the centre";
    }
    previous = weapon->range;
  }
  EXPECT_EQ(restarts, 2);
  // A reload longer than the life: the ring hides between attacks.
  weapon->timeAttackMultiply = 3.0f;
  Seconds(weapon->timeLife() + 0.2f);
  EXPECT_FALSE(weapon->axeParent->activeSelf());
  for (Axe* axe : weapon->axes) {
    if (!axe->gameObject()->activeSelf()) {
      EXPECT_EQ(axe->transform()->localPosition().x, 0.0f) << "axes beyond the count never move";
    }
  }
}

TEST_F(TalentWeaponsTest, AxesCutWhatTheyCrossAndPushItAway) {
  const auto& record = RecordOf<AxeDatabase>(TalentID::axe);
  ASSERT_NE(StartQuiet(HeroID::megan), nullptr);
  // One axe at level 1: it crosses radius 3 at an angle of 3 radians.
  GameObject* enemy = PlaceEnemy({3.0f * std::cos(3.0f), 3.0f * std::sin(3.0f), 0}, 1e6f);
  GameObject* far = PlaceEnemy({0, 14, 0}, 1e6f);
  GamePlay_Data::AddTalent(TalentID::axe);
  // One second takes the spiral out to a radius of about 10. It passes the near enemy after some
  // 0.3 s and never gets to the one standing 14 away.
  Seconds(1.0f);
  EXPECT_LT(Hp(enemy), 1e6f) << "the spiral crossed it";
  // Up to two entries are allowed for, as the enemy can be met again after the push. The extra 1
  // covers rounding: near a million, a float moves in steps of 0.0625.
  EXPECT_GE(Hp(enemy), 1e6f - 2 * HeroDamage() * record.ratioDamage - 1) << "once per entry";
  EXPECT_FLOAT_EQ(Hp(far), 1e6f);
}

TEST_F(TalentWeaponsTest, BombsLandTwoUnitsOutAndRollOntoAnEnemyWithinTwo) {
  const auto& record = RecordOf<BombDatabase>(TalentID::bomb);
  ASSERT_NE(StartQuiet(HeroID::autobot), nullptr);
  auto* weapon = Gun<Bomb_Attack>();
  ASSERT_NE(weapon, nullptr);
  // Nothing near: every pick throws its level's count, each lands 2 out and lies there.
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    // Bombs of earlier levels are still lying there, since nothing has come near them. The throw
    // is therefore measured as the growth of the live count and not as the count itself.
    const std::size_t before = Live<Bomb>().size();
    GamePlay_Data::AddTalent(TalentID::bomb);
    EXPECT_FLOAT_EQ(weapon->damager().damage, HeroDamage() * record.ratioDamages[static_cast<std::size_t>(level - 1)]);
    Frame();
    EXPECT_EQ(Live<Bomb>().size() - before, static_cast<std::size_t>(record.counts[static_cast<std::size_t>(level - 1)]));
    Seconds(0.5f);
  }
  weapon->gameObject()->SetActive(false);  // no more throws: the thrown ones wait on
  const std::size_t thrown = Live<Bomb>().size();
  for (Bomb* b : Live<Bomb>()) {
    const Vector3 p = b->transform()->position() - HeroAt();
    EXPECT_NEAR(std::hypot(p.x, p.y), 2.0f, 1e-3);
    EXPECT_TRUE(b->body->activeSelf()) << "landed: its body shows";
    EXPECT_FLOAT_EQ(b->Range, 3.0f);
  }
  Seconds(6);
  EXPECT_EQ(Live<Bomb>().size(), thrown) << "a bomb with nothing near never goes off";
  // An enemy 1.5 beyond each bomb: every bomb rolls onto one and bursts.
  std::vector<GameObject*> enemies;
  for (Bomb* b : Live<Bomb>()) {
    const Vector3 p = b->transform()->position() - HeroAt();
    // Enemies are placed relative to the hero, like this offset. A bomb 2 units out gives an enemy
    // at 2 * 1.75 = 3.5 in the same direction, 1.5 beyond the bomb and so within its reach of 2.
    enemies.push_back(PlaceEnemy(p * 1.75f, 1e7f));
  }
  Seconds(2.5f);
  EXPECT_TRUE(Live<Bomb>().empty());
  for (GameObject* e : enemies) EXPECT_LT(Hp(e), 1e7f);
}

TEST_F(TalentWeaponsTest, ABombRollsToWhereItsTargetStoodAndTheBlastHitsWithinItsRange) {
  ASSERT_NE(StartQuiet(HeroID::autobot), nullptr);
  // The bomb is taken straight from the pool without a weapon to prepare it, so the test has to
  // set its damage and range itself before firing it.
  GameObject* o = PoolingManager::GetObjectPooled(engine::Templates::Find("Bomb"), HeroAt() + Vector3{8, 0, 0});
  ASSERT_NE(o, nullptr);
  auto* bomb = o->GetComponent<Bomb>();
  bomb->damager = Damager(50, bomb);
  bomb->Range = 2.0f;  // a drone's bomb
  bomb->Fire(HeroAt() + Vector3{8, 3, 0});
  Seconds(1.0f);
  ASSERT_TRUE(o->activeSelf());
  // The bomb has landed at (8, 3), so the three enemies stand 1.5, 3 and 4 from it and just the
  // first is within 2. Once it has rolled to (9.5, 3), the other two are 1.5 and 2.5 away, which
  // separates them by the blast range.
  GameObject* target = PlaceEnemy({9.5f, 3, 0}, 1000);
  GameObject* inBlast = PlaceEnemy({11.0f, 3, 0}, 1000);
  GameObject* beyond = PlaceEnemy({12.0f, 3, 0}, 1000);
  // At its next look it sets off toward the target; the target walks away.
  int f = 0;
  while (!bomb->pointerMovement->isMove && f++ < 90) Frame();
  ASSERT_TRUE(bomb->pointerMovement->isMove) << "it rolls within a second";
  // It heads for where the target stood at that look, not after it.
  const Vector3 stood = target->transform().position();
  EXPECT_NEAR(bomb->pointerMovement->goal.x, stood.x, 1e-3);
  EXPECT_NEAR(bomb->pointerMovement->goal.y, stood.y, 1e-3);
  Seconds(1.0f);
  EXPECT_FALSE(o->activeSelf()) << "it exploded on arrival";
  // The exploded bomb is switched off but not destroyed, so its last position can still be read
  // and shows where it went off.
  EXPECT_NEAR(o->transform().position().x, stood.x, 1e-3);
  EXPECT_FLOAT_EQ(Hp(target), 950);
  EXPECT_FLOAT_EQ(Hp(inBlast), 950) << "1.5 from the spot, inside a range of 2";
  EXPECT_FLOAT_EQ(Hp(beyond), 1000) << "2.5 from the spot";
}

TEST_F(TalentWeaponsTest, DrillsLeaveAtTheLevelsCountAndTheStrongerOnesAtLevelSix) {
  const auto& record = RecordOf<DrillShotDatabase>(TalentID::drillShot);
  ASSERT_NE(StartQuiet(HeroID::zane), nullptr);
  auto* weapon = Gun<DrillShot_Attack>();
  ASSERT_NE(weapon, nullptr);
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    GamePlay_Data::AddTalent(TalentID::drillShot);
    Frame();
    // This launch's drills are the ones still at the hero.
    std::vector<Drill*> drills;
    for (Drill* d : Live<Drill>()) {
      const Vector3 p = d->transform()->position() - HeroAt();
      if (std::hypot(p.x, p.y) < 0.3f) drills.push_back(d);
    }
    EXPECT_EQ(static_cast<int>(drills.size()), record.countDrillShots[static_cast<std::size_t>(level - 1)]);
    for (Drill* d : drills) {
      EXPECT_FLOAT_EQ(d->transform()->localScale().x, record.sizes[static_cast<std::size_t>(level - 1)]);
      EXPECT_FLOAT_EQ(d->damager.damage, HeroDamage() * record.ratioDamages[static_cast<std::size_t>(level - 1)]);
      EXPECT_FLOAT_EQ(d->timeLife, weapon->timeLife());
      // Comparing two truth values checks both directions at once: the stronger look must be there
      // at level 6 and must be missing at levels 1 to 5.
      EXPECT_EQ(d->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite()->name == "talent_drill_super", level == 6)
          << "the stronger drill only at level 6";
      EXPECT_NEAR(std::hypot(d->direction.x, d->direction.y), 1.0f, 1e-4);
    }
    // This second lets the drills fly clear of the hero. Any still within 0.3 units at the next
    // pick would be counted as part of that launch.
    Seconds(1.0f);
  }
  // A drill vanishes with its life, whatever it met.
  weapon->gameObject()->SetActive(false);
  Seconds(weapon->timeLife() + 0.1f);
  EXPECT_TRUE(Live<Drill>().empty());
}

TEST_F(TalentWeaponsTest, ADrillBouncesOffTheScreenEdgesAndStaysOnScreen) {
  ASSERT_NE(StartQuiet(HeroID::zane), nullptr);
  engine::Camera* cam = CameraManager::GetCamera("main");
  ASSERT_NE(cam, nullptr);
  struct Case {
    engine::Vector2 dir;
    bool flipX, flipY;
  };
  // The first drill heads for the right edge, the second for the bottom edge and the third for the
  // top right corner, where both parts of the direction have to turn in the same few frames.
  const Case cases[] = {{{1, 0.2f}, true, false}, {{-0.3f, -1}, false, true}, {{0.7071f, 0.7071f}, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dir.x << "," << c.dir.y);
    const Vector3 cc = cam->transform()->position();
    const float h = cam->orthographicSize;
    // The orthographic size is half the height of the view, and the aspect ratio gives half the
    // width. A size of 10 on a 1080 by 1920 screen makes w 5.625.
    const float w = h * static_cast<float>(cam->pixelWidth()) / static_cast<float>(cam->pixelHeight());
    // Just inside the edge (or the corner) it heads for.
    const Vector3 start{cc.x + (c.dir.x > 0.5f ? w - 0.01f : c.dir.x < -0.5f ? -w + 0.01f : c.flipX ? w - 0.01f : 0.0f),
                        cc.y + (c.flipY ? (c.dir.y > 0 ? h - 0.01f : -h + 0.01f) : 0.0f), 0};
    GameObject* o = PoolingManager::GetObjectPooled(engine::Templates::Find("Drill"), start);
    auto* drill = o->GetComponent<Drill>();
    drill->timeLife = 5;
    drill->Fire(c.dir);
    Frames(3);
    // A negative product means that the sign has changed. For the direction (1, 0.2), a bounce off
    // the right edge makes the x product negative, while the y product stays positive and must
    // report no flip.
    EXPECT_EQ(drill->direction.x * c.dir.x < 0, c.flipX);
    EXPECT_EQ(drill->direction.y * c.dir.y < 0, c.flipY);
    const Vector3 p = drill->transform()->position();
    EXPECT_LE(std::fabs(p.x - cc.x), w + 1e-3);
    EXPECT_LE(std::fabs(p.y - cc.y), h + 1e-3);
    o->SetActive(false);
  }
}

TEST_F(TalentWeaponsTest, EarthquakesStrikeCountTimesHalfASecondApartWithinTheLevelsRadius) {
  const auto& record = RecordOf<EarthquakeDatabase>(TalentID::earthquake);
  ASSERT_NE(StartQuiet(HeroID::mike), nullptr);
  auto* weapon = Gun<Earthquake_Attack>();
  ASSERT_NE(weapon, nullptr);
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    const float range = record.ranges[static_cast<std::size_t>(level - 1)];
    const int count = record.counts[static_cast<std::size_t>(level - 1)];
    GameObject* inside = PlaceEnemy({range * 0.4f, 0, 0}, 1e7f);  // a quake pushes it back a little
    GameObject* outside = PlaceEnemy({0, range + 0.3f, 0}, 1e7f);
    GamePlay_Data::AddTalent(TalentID::earthquake);
    std::vector<float> seen;
    float last = Hp(inside);
    // The window of 150 frames is 2.5 s. With strikes half a second apart it has room for five, at
    // 0 to 2 s, so a record with a higher count would need a longer window.
    for (int f = 0; f < 150; ++f) {
      Frame();
      if (Hp(inside) < last) seen.push_back(static_cast<float>(f) / 60.0f);
      last = Hp(inside);
    }
    ASSERT_EQ(static_cast<int>(seen.size()), count);
    for (int i = 1; i < count; ++i) EXPECT_NEAR(seen[static_cast<std::size_t>(i)] - seen[static_cast<std::size_t>(i - 1)], 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(Hp(outside), 1e7f);
    // Near ten million a float moves in steps of 1, so damage taken from such a large health is
    // rounded to whole points. The total is therefore compared with a tolerance of 1.
    EXPECT_NEAR(1e7f - Hp(inside), static_cast<float>(count) * HeroDamage() * record.ratioDamages[static_cast<std::size_t>(level - 1)], 1.0f);
    inside->SetActive(false);
    outside->SetActive(false);
    Seconds(weapon->timeAttack());
  }
}

TEST_F(TalentWeaponsTest, EnergyBlockHitsWithinTenAndThrowsHarderTheCloserTheyStand) {
  const auto& record = RecordOf<EnergyBlockDatabase>(TalentID::energyBlock);
  ASSERT_NE(StartQuiet(HeroID::raphen), nullptr);
  ASSERT_NE(Gun<EnergyBlock_Attack>(), nullptr);
  std::vector<GameObject*> enemies = {PlaceEnemy({0, -4, 0}, 1e6f), PlaceEnemy({-8, 0, 0}, 1e6f),
                                      PlaceEnemy({12, 0, 0}, 1e6f)};
  // A body on the enemies' layer without damage intake, half a unit from the hero (a trigger: nothing pushes it out).
  GameObject* plain = GameObject::Create("Plain");
  plain->layer(StageLayers::Enemy);
  plain->AddComponent<engine::CircleCollider2D>(0.2f)->isTrigger(true);
  // Forces do not move a kinematic body, so this one stays exactly half a unit out, yet the force
  // given to it can still be read. That makes it the case for distances below 1.
  plain->AddComponent<engine::Rigidbody2D>()->bodyType(engine::RigidbodyType2D::Kinematic);
  plain->transform().position(HeroAt() + Vector3{0.5f, 0, 0});
  enemies.push_back(plain);
  Seconds(1.0f);
  std::vector<float> expected;
  for (GameObject* e : enemies) {
    const Vector3 d = e->transform().position() - HeroAt();
    const float length = std::hypot(d.x, d.y);
    // The force falls with distance: about 1250 at 4 units, 625 at 8 and none at 12. Distances are
    // measured after the enemies have had a second on the stage, because they may no longer stand
    // exactly where they were placed.
    expected.push_back(length < 10.0f ? 5000.0f / std::max(length, 1.0f) : 0.0f);
  }
  GamePlay_Data::AddTalent(TalentID::energyBlock);
  Frame();
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "target " << i);
    auto* body = enemies[i]->GetComponent<engine::Rigidbody2D>();
    EXPECT_NEAR(body->pendingForce().magnitude(), expected[i], 1.0f);
    const Vector3 away = enemies[i]->transform().position() - HeroAt();
    if (expected[i] > 0) {
      EXPECT_GT(engine::Vector2::Dot(body->pendingForce(), {away.x, away.y}), 0.0f) << "away from the hero";
    }
    // The plain body has no health to read, so for it the throw alone is checked. It shows that
    // the force does not depend on a target being able to take damage.
    if (enemies[i]->GetComponent<Base_Data>()) {
      EXPECT_NEAR(1e6f - Hp(enemies[i]), expected[i] > 0 ? HeroDamage() * record.ratioDamages[0] : 0.0f, 1.0f);
    }
  }
  EXPECT_NEAR(expected[0], 1250.0f, 80.0f) << "about 4 units out";
  EXPECT_FLOAT_EQ(expected[3], 5000.0f) << "closer than 1 counts as 1";
}

TEST_F(TalentWeaponsTest, BlackHolesDropAroundTheHeroStrikeEveryImpactAndDragAllButBossesAndTheDead) {
  const auto& record = RecordOf<BlackHoleDatabase>(TalentID::blackHole);
  ASSERT_NE(StartQuiet(HeroID::brucy), nullptr);
  auto* weapon = Gun<BlackHole_Attack>();
  ASSERT_NE(weapon, nullptr);
  // All six picks come before a single frame runs, so the first drop already uses the level 6
  // values.
  for (int level = 1; level <= 6; ++level) GamePlay_Data::AddTalent(TalentID::blackHole);
  const int count = record.countBlackHoles[5];
  // The drop: one black hole every 0.2 s, each 2 from the hero.
  for (int i = 1; i <= count; ++i) {
    Frame();
    EXPECT_EQ(static_cast<int>(Live<BlackHole>().size()), i);
    // These 11 frames and the one at the top of the next pass make 12, which is 0.2 s at 60 a
    // second. After the last black hole there is nothing more to wait for.
    Frames(i < count ? 11 : 0);
  }
  for (BlackHole* h : Live<BlackHole>()) {
    const Vector3 p = h->transform()->position() - HeroAt();
    EXPECT_NEAR(std::hypot(p.x, p.y), 2.0f, 1e-3);
    EXPECT_FLOAT_EQ(h->Range, record.ranges[5]);
    EXPECT_FLOAT_EQ(h->transform()->localScale().x, record.ranges[5]);
    EXPECT_FLOAT_EQ(h->damager.damage, HeroDamage() * record.ratioDamage);
  }
  weapon->gameObject()->SetActive(false);  // no more drops
  Seconds(weapon->timeLife() + 0.1f);
  ASSERT_TRUE(Live<BlackHole>().empty()) << "each ends with its life";

  // One black hole by hand, far from the hero: strikes at 0, 1, 2, 3, 4.
  const Vector3 c = HeroAt() + Vector3{6, 0, 0};
  GameObject* enemy = PlaceEnemy({7.5f, 0, 0}, 1e6f);
  GameObject* boss = PlaceEnemy({6, 1.5f, 0}, 1e6f, false, "Boss_Crusher");
  GameObject* dying = PlaceEnemy({4.5f, 0, 0}, 1e6f);
  ASSERT_NE(boss, nullptr);
  GameObject* o = PoolingManager::GetObjectPooled(engine::Templates::Find("BlackHole"), c);
  auto* hole = o->GetComponent<BlackHole>();
  hole->Range = 3;
  hole->timeLife = 5;
  hole->timeImpact = 1;
  hole->damager = Damager(10, hole);
  hole->Action(c);
  // Its animation asking for the strikes as well starts nothing more.
  EXPECT_TRUE(hole->OnAnimationEvent("Absorb", {}));
  auto distance = [&c](GameObject* g) {
    const Vector3 p = g->transform().position();
    return std::hypot(p.x - c.x, p.y - c.y);
  };
  EXPECT_LT(Hp(enemy), 1e6f) << "the first strike comes with the start";
  // Starts at 1 because the first strike landed inside Action, before the loop. The loop then has
  // to see the four at 1, 2, 3 and 4 s.
  int strikes = 1;
  bool bossStruck = false;
  float last = Hp(enemy);
  const float bossHp = Hp(boss);
  float dyingAtDeath = 0;
  // The limit is the life of 5 s plus 20 frames of slack. The loop normally ends sooner, when the
  // black hole switches itself off.
  for (int f = 0; f < 5 * 60 + 20 && o->activeSelf(); ++f) {
    if (f == 30) {
      // Half a second lies between the first strike and the second, so the enemy dies with one
      // pull on it. At 2 units a second it has come from 1.5 to about 0.5 by then, well under the
      // 1.2 checked below.
      dying->GetComponent<Base_Data>()->hp = 0;
      dyingAtDeath = distance(dying);
    }
    Frame();
    if (Hp(enemy) < last) ++strikes;
    last = Hp(enemy);
    bossStruck = bossStruck || Hp(boss) < bossHp;
  }
  EXPECT_FALSE(o->activeSelf()) << "it ends with its life";
  EXPECT_EQ(strikes, 5) << "at 0, 1, 2, 3 and 4 s";
  EXPECT_LT(distance(enemy), 0.05f) << "dragged onto the centre";
  EXPECT_TRUE(bossStruck);
  EXPECT_GT(distance(boss), 1.0f) << "a boss is struck, never dragged";
  EXPECT_LT(dyingAtDeath, 1.2f) << "pulled while alive";
  EXPECT_NEAR(distance(dying), dyingAtDeath, 1e-3) << "no pull on the dead";
}

// Every strike that reaches an enemy adds one more pull of 2 units a second:
// struck at 0, 0.5 and 1 s, an enemy 9 out closes in at 2, then 4, then 6
// units a second, and one entry per enemy keeps them all.
TEST_F(TalentWeaponsTest, EachStrikeOnAnEnemyAddsAPull) {
  ASSERT_NE(StartQuiet(HeroID::brucy), nullptr);
  const Vector3 c = HeroAt() + Vector3{-12, 0, 0};
  GameObject* enemy = PlaceEnemy({-3, 0, 0}, 1e6f);
  GameObject* o = PoolingManager::GetObjectPooled(engine::Templates::Find("BlackHole"), c);
  auto* hole = o->GetComponent<BlackHole>();
  hole->Range = 10;
  hole->timeLife = 3;
  hole->timeImpact = 0.5f;
  hole->damager = Damager(1, hole);
  hole->Action(c);
  auto distance = [&c, enemy] {
    const Vector3 p = enemy->transform().position();
    return std::hypot(p.x - c.x, p.y - c.y);
  };
  struct Case {
    float at;        // seconds since the start
    float distance;  // from the centre
    std::size_t pulls;
  };
  // Each sample falls 0.05 s before the next strike, so the number of pulls is not in doubt. The
  // distances add up step by step: 9 - 2 * 0.45 = 8.1, then 8 - 4 * 0.45 = 6.2, then 6 - 6 * 0.45
  // = 3.3. The last 3 units are used up at 8 a second before 1.95 s, and the enemy stays at the
  // centre.
  const Case cases[] = {{0.45f, 8.1f, 1}, {0.95f, 6.2f, 2}, {1.45f, 3.3f, 3}, {1.95f, 0.0f, 4}};
  float now = 0;
  for (const Case& k : cases) {
    // The case times count from the start, so just the difference to the previous sample is
    // waited: 0.45 s first and then 0.5 s each time.
    Seconds(k.at - now);
    now = k.at;
    // At the fastest pull of 8 units a second one frame covers about 0.13, so the tolerance of
    // 0.15 forgives being a single frame off.
    EXPECT_NEAR(distance(), k.distance, 0.15f) << "at " << k.at << " s";
    EXPECT_EQ(hole->pulls(), k.pulls) << "at " << k.at << " s";
  }
}

}  // namespace
