// The weapon base: the attack loop's timing (first attack, reload in game
// time, a pause with frame time 0), the energyCube and bracer multipliers,
// and the critical-hit roll.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <engine/core/Random.h>
#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Datas/Equipments/EquipmentValues.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/BracerDatabase.h"
#include "Scripts/Datas/Talents/EnergyCubeDatabase.h"
#include "game/GameFixture.h"

using engine::GameObject;

namespace {

// A weapon that records the frame of every attack.
class ProbeWeapon : public Weapon_Attack {
 public:
  bool on = true;
  std::vector<long long> attacks;
  bool active() const override { return on; }
  Damager Hit(float damage) { return CritDamager(damage); }

 protected:
  void Attack() override { attacks.push_back(engine::Time::frameCount()); }
};

class WeaponAttackTest : public gametest::GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    auto registry = std::make_unique<ResourcesData>();
    auto cube = std::make_unique<EnergyCubeDatabase>();
    cube->talentID = TalentID::energyCube;
    cube->percentageReduceReloads = {10, 20};  // shorter than six levels on purpose
    cubeRecord = cube.get();
    registry->talentDatabases.push_back(std::move(cube));
    auto bracer = std::make_unique<BracerDatabase>();
    bracer->talentID = TalentID::bracer;
    bracer->percentageTimeIncrease = {20, 30, 40, 50, 60, 70};
    registry->talentDatabases.push_back(std::move(bracer));
    auto axe = TalentDatabase::Create(TalentID::axe);
    axe->talentID = TalentID::axe;
    registry->talentDatabases.push_back(std::move(axe));
    ResourcesData::Use(std::move(registry));
    EquipmentValues::current = {};
    GameObject::Create("RunData")->AddComponent<GamePlay_Data>();
    // A hero tree: the data on the root, the weapon on a child.
    GameObject* hero = GameObject::Create("Hero");
    auto* data = hero->AddComponent<Hero_Data>();
    data->currentData = std::make_unique<HeroData>();
    data->currentData->damage = 100;
    weapon = GameObject::Create("Gun", &hero->transform())->AddComponent<ProbeWeapon>();
    weapon->OnObjectInited();  // the hero's start, before its first frame
  }
  void TearDown() override {
    engine::Time::timeScale(1.0f);
    EquipmentValues::current = {};
    ResourcesData::Use(nullptr);
    GameFixture::TearDown();
  }
  // Frames until the next attack (at most `limit`); the number of frames taken.
  int FramesToAttack(int limit = 600) {
    const std::size_t before = weapon->attacks.size();
    for (int i = 1; i <= limit; ++i) {
      Frame();
      if (weapon->attacks.size() > before) return i;
    }
    return -1;
  }
  ProbeWeapon* weapon = nullptr;
  EnergyCubeDatabase* cubeRecord = nullptr;
};

TEST_F(WeaponAttackTest, FirstAttackAtTheFirstFrameThenEveryReloadOfGameTime) {
  EXPECT_TRUE(weapon->attacks.empty()) << "nothing fires inside the start itself";
  EXPECT_EQ(FramesToAttack(), 1) << "a main gun fires at the end of its first frame";
  // The base reload is 1 s: 60 frames of 1/60 s (the frame that fired counts its own time).
  EXPECT_NEAR(FramesToAttack(), 60, 1);
  EXPECT_NEAR(FramesToAttack(), 60, 1);
  // Longer frames: the reload is counted in game time, rounded up to whole frames.
  const std::size_t before = weapon->attacks.size();
  Frames(10, 0.25);
  EXPECT_EQ(weapon->attacks.size() - before, 2u);
}

TEST_F(WeaponAttackTest, AnInactiveWeaponWaitsAndFiresAtTheFirstFrameItIsActive) {
  weapon->on = false;
  Frames(90);
  EXPECT_TRUE(weapon->attacks.empty());
  weapon->on = true;
  EXPECT_EQ(FramesToAttack(), 1);
}

TEST_F(WeaponAttackTest, WhilePausedTheLoopStepsWithFrameTimeZero) {
  ASSERT_EQ(FramesToAttack(), 1);
  engine::Time::timeScale(0.0f);
  Frames(300);
  EXPECT_EQ(weapon->attacks.size(), 1u) << "the reload does not run while paused";
  // Switched on or reset during the pause (a talent pick): it fires at once...
  weapon->ResetAttack();
  EXPECT_EQ(FramesToAttack(), 1);
  // ...and its reload waits for time to run again.
  Frames(300);
  EXPECT_EQ(weapon->attacks.size(), 2u);
  engine::Time::timeScale(1.0f);
  EXPECT_NEAR(FramesToAttack(), 60, 2);
}

TEST_F(WeaponAttackTest, EnergyCubeShortensReloadsAndBracerLengthensLifetimesFromThePickOn) {
  Frame();  // the weapon's first frame: it listens from here on
  ASSERT_EQ(weapon->attacks.size(), 1u);
  Frames(30);
  const float t = weapon->t;
  struct Case {
    TalentID talent;
    float timeAttack, timeLife;
  };
  const Case cases[] = {
      {TalentID::axe, 1.0f, 1.0f},         // another talent changes nothing
      {TalentID::energyCube, 0.9f, 1.0f},  // level 1: 10 %
      {TalentID::bracer, 0.9f, 1.2f},      // level 1: 20 %
      {TalentID::energyCube, 0.8f, 1.2f},  // level 2: 20 %
      {TalentID::bracer, 0.8f, 1.3f},
      // Level 3 of a record with two entries keeps the last good values.
      {TalentID::energyCube, 0.8f, 1.3f},
  };
  for (const Case& c : cases) {
    GamePlay_Data::AddTalent(c.talent);
    EXPECT_FLOAT_EQ(weapon->timeAttack(), c.timeAttack);
    EXPECT_FLOAT_EQ(weapon->timeLife(), c.timeLife);
    EXPECT_FLOAT_EQ(weapon->t, t) << "a pick does not restart the reload";
  }
  EXPECT_EQ(weapon->attacks.size(), 1u) << "no weapon fires early on a pick of another's talent";
  // A new start of the hero resets both until the talents are posted again.
  weapon->OnObjectInited();
  EXPECT_FLOAT_EQ(weapon->timeAttack(), 1.0f);
  EXPECT_FLOAT_EQ(weapon->timeLife(), 1.0f);
  GamePlay_Data::ReloadTalents();
  EXPECT_FLOAT_EQ(weapon->timeLife(), 1.3f);
  EXPECT_FLOAT_EQ(weapon->timeAttack(), 1.0f) << "energyCube is at level 3, which its record lacks";
}

TEST_F(WeaponAttackTest, AReloadOfZeroOrLessStillWaitsOneFrameBetweenAttacks) {
  ASSERT_EQ(FramesToAttack(), 1);
  for (int percentage : {100, 150}) {
    SCOPED_TRACE(testing::Message() << "energy cube " << percentage << " %");
    cubeRecord->percentageReduceReloads = {percentage, percentage};
    GamePlay_Data::AddTalent(TalentID::energyCube);
    EXPECT_LE(weapon->timeAttack(), 0.0f);
    const std::size_t before = weapon->attacks.size();
    Frames(10);
    EXPECT_EQ(weapon->attacks.size() - before, 10u) << "one attack a frame, never a burst inside one";
  }
}

TEST_F(WeaponAttackTest, ACriticalHitDoublesTheDamageAndIsMarked) {
  struct Case {
    float percentageCrit;
    int minCrits, maxCrits;  // of 1000 hits
  };
  const Case cases[] = {{0, 0, 0}, {100, 1000, 1000}, {150, 1000, 1000}, {50, 430, 570}, {1, 1, 30}};
  engine::Random::InitState(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "crit " << c.percentageCrit);
    EquipmentValues::current.percentageCrit = c.percentageCrit;
    int crits = 0;
    for (int i = 0; i < 1000; ++i) {
      const Damager hit = weapon->Hit(30);
      const bool critical = hit.info == DamagerInfo::crit;
      EXPECT_FLOAT_EQ(hit.damage, critical ? 60.0f : 30.0f) << "one roll decides both";
      EXPECT_EQ(hit.taker, weapon);
      crits += critical ? 1 : 0;
    }
    EXPECT_GE(crits, c.minCrits);
    EXPECT_LE(crits, c.maxCrits);
  }
}

}  // namespace
